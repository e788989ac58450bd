#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Lanmere::Corvane::Monetization {

// The answer of a rewarded or rewarded-interstitial show: 1 means rewarded, Aborted that the ad
// closed without a reward; the other codes mean what they mean in AdAttemptResult.
enum class RewardedAttemptResult : std::int32_t {
    Success = 1,
    Aborted = -1,
    FailedToPlay = -80,
    NoAds = -91,
    PlayPass = -911,
    Cooldown = -92,
    NoConnection = -93,
    NoConnectionWithFill = -931,
    NoFill = -99,
    NoFillFirstRequest = -991,
    NotReady = -100,
};

// The names the JSON reader accepts and analytics sends.
constexpr auto EnumMembers(RewardedAttemptResult) {
    return std::array{
        std::pair{RewardedAttemptResult::Success, std::string_view("Success")},
        std::pair{RewardedAttemptResult::Aborted, std::string_view("Aborted")},
        std::pair{RewardedAttemptResult::FailedToPlay, std::string_view("FailedToPlay")},
        std::pair{RewardedAttemptResult::NoAds, std::string_view("NoAds")},
        std::pair{RewardedAttemptResult::PlayPass, std::string_view("PlayPass")},
        std::pair{RewardedAttemptResult::Cooldown, std::string_view("Cooldown")},
        std::pair{RewardedAttemptResult::NoConnection, std::string_view("NoConnection")},
        std::pair{RewardedAttemptResult::NoConnectionWithFill, std::string_view("NoConnectionWithFill")},
        std::pair{RewardedAttemptResult::NoFill, std::string_view("NoFill")},
        std::pair{RewardedAttemptResult::NoFillFirstRequest, std::string_view("NoFillFirstRequest")},
        std::pair{RewardedAttemptResult::NotReady, std::string_view("NotReady")}};
}

}  // namespace Lanmere::Corvane::Monetization
