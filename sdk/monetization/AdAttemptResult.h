#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Lanmere::Corvane::Monetization {

// The answer of an interstitial check or show: 1 means shown (or, for a check, that one may show);
// every negative value names the gate that refused. Sent to analytics as its number.
enum class AdAttemptResult : std::int32_t {
    Success = 1,
    FailedToPlay = -80,
    SceneRestriction = -81,
    LowLevel = -90,
    NoAds = -91,
    PlayPass = -911,
    Cooldown = -92,
    LevelCooldown = -921,
    BGTimeout = -922,
    NoConnection = -93,
    NoConnectionWithFill = -931,
    LowEcpm = -95,
    InsufficientDays = -96,
    SessionLimit = -97,
    NoAdFirstSession = -98,
    NoFill = -99,
    NoFillFirstRequest = -991,
    NotReady = -100,
};

// The names the JSON reader accepts and analytics sends.
constexpr auto EnumMembers(AdAttemptResult) {
    return std::array{
        std::pair{AdAttemptResult::Success, std::string_view("Success")},
        std::pair{AdAttemptResult::FailedToPlay, std::string_view("FailedToPlay")},
        std::pair{AdAttemptResult::SceneRestriction, std::string_view("SceneRestriction")},
        std::pair{AdAttemptResult::LowLevel, std::string_view("LowLevel")},
        std::pair{AdAttemptResult::NoAds, std::string_view("NoAds")},
        std::pair{AdAttemptResult::PlayPass, std::string_view("PlayPass")},
        std::pair{AdAttemptResult::Cooldown, std::string_view("Cooldown")},
        std::pair{AdAttemptResult::LevelCooldown, std::string_view("LevelCooldown")},
        std::pair{AdAttemptResult::BGTimeout, std::string_view("BGTimeout")},
        std::pair{AdAttemptResult::NoConnection, std::string_view("NoConnection")},
        std::pair{AdAttemptResult::NoConnectionWithFill, std::string_view("NoConnectionWithFill")},
        std::pair{AdAttemptResult::LowEcpm, std::string_view("LowEcpm")},
        std::pair{AdAttemptResult::InsufficientDays, std::string_view("InsufficientDays")},
        std::pair{AdAttemptResult::SessionLimit, std::string_view("SessionLimit")},
        std::pair{AdAttemptResult::NoAdFirstSession, std::string_view("NoAdFirstSession")},
        std::pair{AdAttemptResult::NoFill, std::string_view("NoFill")},
        std::pair{AdAttemptResult::NoFillFirstRequest, std::string_view("NoFillFirstRequest")},
        std::pair{AdAttemptResult::NotReady, std::string_view("NotReady")}};
}

}  // namespace Lanmere::Corvane::Monetization
