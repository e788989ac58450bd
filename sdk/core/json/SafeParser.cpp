#include "sdk/core/json/SafeParser.h"

#include "sdk/core/json/detail/JsonReader.h"

namespace Lanmere::Corvane::Tools {

static_assert(SafeParser::MaxDepth == detail::JsonReader::MaxDepth);

JsonObject SafeParser::Execute(std::string_view text) {
    if (text.empty()) return JsonObject();
    return detail::JsonReader(text).ParseValue();
}

}  // namespace Lanmere::Corvane::Tools
