#pragma once

#include <cstdint>
#include <string>

namespace Lanmere::Corvane::Core {

// Why the game counts as paused: a set of flags, one per cause. Unknown (also named User) is the
// operating system's pause (the user left); the others are screens the SDK itself opens.
enum class PauseReason : std::int32_t {
    None = 0,
    Unknown = 1,               // the operating system paused the app
    Interstitial = 2,          // an interstitial ad is showing
    RewardedVideo = 4,         // a rewarded ad is showing
    Purchase = 8,              // a store purchase is in progress
    NativeConsent = 16,        // no current notifier
    InAppRating = 32,          // the in-app rating dialog
    NotificationConsent = 64,  // the notification permission request
    Share = 128,               // no current notifier
    SettingsOpened = 256,      // the system settings, opened for tracking consent
    Internal = 510,            // every SDK-caused reason (2 to 256)
    User = 1,                  // the same as Unknown
    All = 0x7FFFFFFF,          // every bit
};

constexpr PauseReason operator|(PauseReason a, PauseReason b) {
    return static_cast<PauseReason>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr PauseReason operator&(PauseReason a, PauseReason b) {
    return static_cast<PauseReason>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr PauseReason operator~(PauseReason a) { return static_cast<PauseReason>(~static_cast<std::int32_t>(a)); }
// Whether the two share a flag.
constexpr bool SharesFlag(PauseReason a, PauseReason b) { return (a & b) != PauseReason::None; }

// The name of a value: "None"; the name of a single flag or of Internal or All (1 is "Unknown");
// otherwise the names of the set flags joined by ", " in increasing order ("Unknown, Purchase").
std::string ToString(PauseReason reason);

}  // namespace Lanmere::Corvane::Core
