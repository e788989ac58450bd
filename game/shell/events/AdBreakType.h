#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Game {

// The kind of ad an ad break shows.
enum class AdBreakType : std::int32_t {
    Interstitial = 0,
    Rewarded = 1,
    RewardedInter = 2,
};

// The names the JSON reader accepts and analytics sends.
constexpr auto EnumMembers(AdBreakType) {
    return std::array{
        std::pair{AdBreakType::Interstitial, std::string_view("Interstitial")},
        std::pair{AdBreakType::Rewarded, std::string_view("Rewarded")},
        std::pair{AdBreakType::RewardedInter, std::string_view("RewardedInter")}};
}

}  // namespace Game
