#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "sdk/analytics/AnalyticsTypes.h"

namespace Lanmere::Corvane::Monetization {

// The answer of an interstitial check or show: 1 means shown (or, for a check, that one may show);
// every negative value names the gate that refused. Sent to analytics as its number, where its twin
// Lanmere::Corvane::GameData::AdAttemptResult carries the same codes, pinned below.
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

namespace detail {
constexpr bool SameCode(AdAttemptResult result, GameData::AdAttemptResult sent) {
    return static_cast<std::int32_t>(result) == static_cast<std::int32_t>(sent);
}
}  // namespace detail

// Analytics sends the number: each code has the same number in both.
static_assert(detail::SameCode(AdAttemptResult::Success, GameData::AdAttemptResult::Success));
static_assert(detail::SameCode(AdAttemptResult::FailedToPlay, GameData::AdAttemptResult::FailedToPlay));
static_assert(detail::SameCode(AdAttemptResult::SceneRestriction, GameData::AdAttemptResult::SceneRestriction));
static_assert(detail::SameCode(AdAttemptResult::LowLevel, GameData::AdAttemptResult::LowLevel));
static_assert(detail::SameCode(AdAttemptResult::NoAds, GameData::AdAttemptResult::NoAds));
static_assert(detail::SameCode(AdAttemptResult::PlayPass, GameData::AdAttemptResult::PlayPass));
static_assert(detail::SameCode(AdAttemptResult::Cooldown, GameData::AdAttemptResult::Cooldown));
static_assert(detail::SameCode(AdAttemptResult::LevelCooldown, GameData::AdAttemptResult::LevelCooldown));
static_assert(detail::SameCode(AdAttemptResult::BGTimeout, GameData::AdAttemptResult::BGTimeout));
static_assert(detail::SameCode(AdAttemptResult::NoConnection, GameData::AdAttemptResult::NoConnection));
static_assert(detail::SameCode(AdAttemptResult::NoConnectionWithFill, GameData::AdAttemptResult::NoConnectionWithFill));
static_assert(detail::SameCode(AdAttemptResult::LowEcpm, GameData::AdAttemptResult::LowEcpm));
static_assert(detail::SameCode(AdAttemptResult::InsufficientDays, GameData::AdAttemptResult::InsufficientDays));
static_assert(detail::SameCode(AdAttemptResult::SessionLimit, GameData::AdAttemptResult::SessionLimit));
static_assert(detail::SameCode(AdAttemptResult::NoAdFirstSession, GameData::AdAttemptResult::NoAdFirstSession));
static_assert(detail::SameCode(AdAttemptResult::NoFill, GameData::AdAttemptResult::NoFill));
static_assert(detail::SameCode(AdAttemptResult::NoFillFirstRequest, GameData::AdAttemptResult::NoFillFirstRequest));
static_assert(detail::SameCode(AdAttemptResult::NotReady, GameData::AdAttemptResult::NotReady));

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
