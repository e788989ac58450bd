#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

// The reports web service's answer to a redeem code: "101" or "102" for a code that is not valid,
// otherwise at least eight fields joined by "_", each "N" (nothing of that kind) or a 32-bit decimal
// integer: level, coins, hints, multiple hints, no-ads, koi, daily progress, streak. Fields after the
// eighth are read for their form and otherwise ignored.
struct RedeemCodeReply {
    static constexpr std::size_t FIELD_COUNT = 8;
    static constexpr std::size_t LEVEL = 0;
    static constexpr std::size_t COINS = 1;
    static constexpr std::size_t HINTS = 2;
    static constexpr std::size_t MULTIPLE_HINTS = 3;
    static constexpr std::size_t NO_ADS = 4;
    static constexpr std::size_t KOI = 5;
    static constexpr std::size_t DAILY_PROGRESS = 6;
    static constexpr std::size_t STREAK = 7;

    // The grants by field; none where the field is "N".
    std::array<std::optional<std::int32_t>, FIELD_COUNT> Fields{};

    // Whether the body says the code is not valid ("101" or "102").
    static bool IsInvalidCode(std::string_view body);
    // The grants of a well-formed body; none when the body breaks the form (fewer than eight fields,
    // a field that is neither "N" nor a decimal of 32 bits), so that nothing of it is applied.
    static std::optional<RedeemCodeReply> Parse(std::string_view body);
};

}  // namespace Game
