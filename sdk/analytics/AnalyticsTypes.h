#pragma once

#include <cstdint>
#include <string_view>

namespace Lanmere::Corvane::GameData {

// The kinds of advertisement; event names built from one start with its name ("Rewarded_Loaded").
enum class AdType : std::int32_t { Unknown = -1, Banner = 0, Inter = 1, Rewarded = 2, RewardedInter = 3 };

// The result of an ad show attempt, sent as the integer "status" of ad attempt events. Its twin is
// the ads' own answer, Lanmere::Corvane::Monetization::AdAttemptResult, pinned to these numbers there.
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

// The result of a purchase attempt, sent as the integer "status" of "IAP_Attempt".
enum class IAPAttemptResult : std::int32_t {
    Succeeded = 1,
    Unknown = -1,
    NotInitialized = -10,
    NotFoundOrNotAvailable = -20,
    Unregistered = -30,
    ValidationNotReady = -40,
    PurchasingUnavailable = -100,
    ExistingPurchasePending = -101,
    ProductUnavailable = -102,
    SignatureInvalid = -103,
    UserCancelled = -104,
    PaymentDeclined = -105,
    DuplicateTransaction = -106,
};

// The ad mediation networks, as the attribution service's ad-revenue records name them.
enum class Mediations : std::int32_t { Max = 0, LevelPlay = 1, Admob = 2 };

// "Rewarded", "Inter" …; "Unknown" for a number that names no type.
constexpr std::string_view AdTypeName(AdType type) {
    switch (type) {
        case AdType::Banner: return "Banner";
        case AdType::Inter: return "Inter";
        case AdType::Rewarded: return "Rewarded";
        case AdType::RewardedInter: return "RewardedInter";
        case AdType::Unknown: break;
    }
    return "Unknown";
}

}  // namespace Lanmere::Corvane::GameData
