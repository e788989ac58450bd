/*
 * Answers ad requests without showing an ad. The base placeholders do the work: they log, and for
 * a Show they also report the attempt and call back before returning. They take text and code from
 * the virtual Message, ShowMessage and Code, so most variants override only those. Banner requests
 * are additionally recorded in two static flags shared by all banner placeholders.
 */
#include "sdk/monetization/ads/AdPlaceholders.h"

#include "platform/engine/Application.h"
#include "platform/runtime/NumberText.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/monetization/ads/Ads.h"

namespace Lanmere::Corvane::Monetization::Internal {
namespace {

using Platform::NumberText::ToString;

// Unscaled seconds since the app started; 0 without a running application.
float SinceStart() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? static_cast<float>(app->UnscaledTime()) : 0.0f;
}

// Converts by number, not by name, so the attempt enums and the analytics enum must keep equal
// values: an interstitial NotReady, -100, is reported as -100.
GameData::AdAttemptResult Reported(std::int32_t code) { return static_cast<GameData::AdAttemptResult>(code); }

}  // namespace

// Static because placeholders are replaced: the game's last request must outlive the object that
// received it.
bool BannerPlaceholder::ManualDestroy = false;
bool BannerPlaceholder::ManualHide = true;

void BannerPlaceholder::Activate() { Core::Log::Info("BNR", "Banner component can not be activated"); }
void BannerPlaceholder::Deactivate() { Core::Log::Info("BNR", "Banner component is already inactive"); }

// Create and Destroy leave ManualHide alone, just as Show and Hide leave ManualDestroy alone.
// After Show, Destroy, Create both flags are false: the banner is wanted and visible.
void BannerPlaceholder::Create() {
    ManualDestroy = false;
    Core::Log::Info("BNR", Message());
}

void BannerPlaceholder::Destroy() {
    ManualDestroy = true;
    Core::Log::Info("BNR", Message());
}

void BannerPlaceholder::Show() {
    ManualHide = false;
    Core::Log::Info("BNR", Message());
}

void BannerPlaceholder::Hide() {
    ManualHide = true;
    Core::Log::Info("BNR", Message());
}

void BannerPlaceholder::ResetForTests() {
    ManualDestroy = false;
    ManualHide = true;
}

std::string BannerInsufficientDaysPlaceholder::Message() const {
    // The number logged as "Required Days" is what is left, not the configured minimum: with a
    // minimum of 3 and 1 day since first open it is 2. It is computed at each call, so it shrinks
    // as days pass.
    const std::int32_t missing = Ads::BannerMinimumDays() - Core::SessionTracker::DaysSinceFirstOpen();
    return "Banner component is not initialized. (Insufficient days since first open, Required Days: " + ToString(missing) +
           ", Required Level: " + ToString(Ads::BannerMinimumLevel()) + ")";
}

std::string BannerLLPlaceholder::Message() const {
    return "Banner component is not initialized. (Low Level, Required Level: " + ToString(Ads::BannerMinimumLevel()) + ")";
}

void InterstitialPlaceholder::Activate() { Core::Log::Info("INT", "Component can not be activated"); }
void InterstitialPlaceholder::Deactivate() { Core::Log::Info("INT", "Component is already inactive"); }

// Has no side effects: nothing is logged, reported or counted, unlike Show.
AdAttemptResult InterstitialPlaceholder::CanShow(const AdConditionModifier&) { return Code(); }

void InterstitialPlaceholder::Show(const GameData::ScreenInternal& screen, std::string_view reason, Callback callback,
                                   const AdConditionModifier&) {
    Core::Log::Info("INT", ShowMessage());
    // Read once, so that the analytics event and the callback carry the same code.
    const AdAttemptResult code = Code();
    GameData::Analytics::LogInterAdAttemptEvent(AdType::Inter, screen.ToString(), reason,
                                                Reported(static_cast<std::int32_t>(code)));
    // Comes last, after the log and the report, and no member is used after it. An empty
    // std::function would throw if called, hence the test.
    if (callback) callback(code);
}

// Logs Message, not ShowMessage, so the insufficient-days variant gives no remaining day count
// here. The argument is dropped: nothing is remembered for a later controller.
void InterstitialPlaceholder::SkipNextBgInter(bool) { Core::Log::Info("INT", Message()); }
void InterstitialPlaceholder::SetBGInterScreenActive(bool) { Core::Log::Info("INT", Message()); }
// With no impression to measure from, the app's start serves as the reference point; without a
// running application the result is 0.
float InterstitialPlaceholder::TimeSinceLastImpression() const { return SinceStart(); }

std::string InterstitialInsufficientDaysPlaceholder::ShowMessage() const {
    const std::int32_t missing = Ads::InterstitialMinimumDays() - Core::SessionTracker::DaysSinceFirstOpen();
    return "Component is not initialized. (Insufficient days since first open, Required Days: " + ToString(missing) + ")";
}

std::string InterstitialLLPlaceholder::Message() const {
    return "Component is not initialized. (Low Level, Required Level: " + ToString(Ads::InterstitialMinimumLevel()) + ")";
}

void InterstitialLLPlaceholder::Show(const GameData::ScreenInternal& screen, std::string_view reason, Callback callback,
                                     const AdConditionModifier& modifier) {
    // Counts Show calls only; a CanShow that answers LowLevel leaves the statistic unchanged.
    ++Admin::SuperUser::InterStats().LowLevelCount;
    // The qualified call runs the base's steps, but Code and ShowMessage inside it still dispatch
    // to this class, so LowLevel is reported and passed to the callback.
    InterstitialPlaceholder::Show(screen, reason, std::move(callback), modifier);
}

void RewardedPlaceholder::Activate() { Core::Log::Info("RWD", "Component can not be activated"); }
void RewardedPlaceholder::Deactivate() { Core::Log::Info("RWD", "Component is already inactive"); }

// Callers can get here after IsReady answered true on the plain placeholder, so they must rely on
// the callback's code and not on readiness to tell whether an ad was shown.
void RewardedPlaceholder::Show(const GameData::ScreenInternal& screen, std::string_view reason, Callback callback) {
    Core::Log::Info("RWD", Message());
    const RewardedAttemptResult code = Code();
    GameData::Analytics::LogRewardedAdAttemptEvent(AdType::Rewarded, screen.ToString(), reason,
                                                   Reported(static_cast<std::int32_t>(code)));
    if (callback) callback(code);
}

float RewardedPlaceholder::TimeSinceLastImpression() const { return SinceStart(); }

}  // namespace Lanmere::Corvane::Monetization::Internal
