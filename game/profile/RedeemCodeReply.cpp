/*
 * Splits a reply on underscores and turns it into optional grants, refusing the whole body at the
 * first malformed field.
 */
#include "game/profile/RedeemCodeReply.h"

#include <charconv>
#include <vector>

namespace Game {

bool RedeemCodeReply::IsInvalidCode(std::string_view body) { return body == "101" || body == "102"; }

std::optional<RedeemCodeReply> RedeemCodeReply::Parse(std::string_view body) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = body.find('_', start);
        parts.push_back(body.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // "N_100_N_N_N_N_N_N" gives eight parts and sets just Fields[COINS] to 100; an empty body
    // gives one empty part and ends here.
    if (parts.size() < FIELD_COUNT) return std::nullopt;
    RedeemCodeReply reply;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        if (part == "N") continue;
        std::string_view digits = part;
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        std::int32_t value = 0;
        // from_chars takes a leading minus but no plus, so a plus is skipped. 2147483648 passes
        // the digit test above but is refused below as out of range.
        const char* first = part.data() + (part.front() == '+' ? 1 : 0);
        const auto [end, error] = std::from_chars(first, part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        if (i < FIELD_COUNT) reply.Fields[i] = value;
    }
    return reply;
}

}  // namespace Game
