#include "sdk/core/lifecycle/PauseReason.h"

#include <string_view>
#include <utility>

#include "platform/runtime/NumberText.h"

namespace Lanmere::Corvane::Core {

std::string ToString(PauseReason reason) {
    static constexpr std::pair<PauseReason, std::string_view> flags[] = {
        {PauseReason::Unknown, "Unknown"},
        {PauseReason::Interstitial, "Interstitial"},
        {PauseReason::RewardedVideo, "RewardedVideo"},
        {PauseReason::Purchase, "Purchase"},
        {PauseReason::NativeConsent, "NativeConsent"},
        {PauseReason::InAppRating, "InAppRating"},
        {PauseReason::NotificationConsent, "NotificationConsent"},
        {PauseReason::Share, "Share"},
        {PauseReason::SettingsOpened, "SettingsOpened"},
    };
    if (reason == PauseReason::None) return "None";
    if (reason == PauseReason::Internal) return "Internal";
    if (reason == PauseReason::All) return "All";
    std::string text;
    PauseReason rest = reason;
    for (const auto& [flag, name] : flags) {
        if (!SharesFlag(reason, flag)) continue;
        if (!text.empty()) text += ", ";
        text += name;
        rest = rest & ~flag;
    }
    // Bits without a name of their own are written as their number, as the system writes them.
    if (rest != PauseReason::None) {
        if (!text.empty()) text += ", ";
        text += Platform::NumberText::ToString(static_cast<std::int32_t>(rest));
    }
    return text;
}

}  // namespace Lanmere::Corvane::Core
