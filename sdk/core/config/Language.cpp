/*
 * Converts between Language and text by searching the EnumMembers table, with decimal numbers as
 * the way in and out for values the table does not name.
 */
#include "sdk/core/config/Language.h"

#include <charconv>
#include <string>

namespace Lanmere::Corvane::GameData {

std::string LanguageName(Language language) {
    for (const auto& [member, name] : EnumMembers(language)) {
        if (member == language) return std::string(name);
    }
    return std::to_string(static_cast<std::int32_t>(language));
}

std::optional<Language> ParseLanguage(std::string_view text) {
    for (const auto& [member, name] : EnumMembers(Language{})) {
        if (name == text) return member;
    }
    std::int32_t number = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars accepts a minus but no plus, so one leading plus is skipped: "+14" reads as
    // French, while "+-14" keeps its plus and gives none.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') ++begin;
    const auto [last, error] = std::from_chars(begin, end, number);
    if (begin == end || error != std::errc() || last != end) return std::nullopt;
    return static_cast<Language>(number);
}

}  // namespace Lanmere::Corvane::GameData
