/*
 * Forwards each interpreter call to the static mediation SDK interface and keeps no state of its
 * own, so ids, readiness and settings live in the SDK. Banners have their own SDK calls, while
 * interstitial and rewarded ads share the same load, show and readiness calls and differ only in
 * the format constant passed. Results do not come back through this class except for the direct
 * answers of the readiness and initialisation queries; load and display outcomes reach the
 * controllers through their own SDK subscriptions.
 */
#include "sdk/monetization/mediation/MaxInterpreterAndroid.h"

#include <utility>

#include "platform/services/MediationSdk.h"

namespace Lanmere::Corvane::Monetization::Internal::Max {
namespace {

using Sdk = Platform::Services::MediationSdk;
using Format = Platform::Services::MediationFormat;

}  // namespace

void MaxInterpreterAndroid::SetHasUserConsent(bool consent) { Sdk::SetHasUserConsent(consent); }
void MaxInterpreterAndroid::SetSdkKey(std::string_view sdkKey) { Sdk::SetSdkKey(sdkKey); }
void MaxInterpreterAndroid::SetMuted(bool muted) { Sdk::SetMuted(muted); }
// The whole list of ids goes over in one call. Completion is not reported here: IsInitialized can
// be polled, or the SDK's initialisation event subscribed to.
void MaxInterpreterAndroid::InitializeSdk(const std::vector<std::string>& adUnitIds) { Sdk::InitializeSdk(adUnitIds); }
bool MaxInterpreterAndroid::IsInitialized() { return Sdk::IsInitialized(); }
void MaxInterpreterAndroid::SetCreativeDebuggerEnabled(bool enabled) { Sdk::SetCreativeDebuggerEnabled(enabled); }
void MaxInterpreterAndroid::SetVerboseLogging(bool enabled) { Sdk::SetVerboseLogging(enabled); }
void MaxInterpreterAndroid::OpenTestPanel() { Sdk::ShowMediationDebugger(); }
// This parameter has no ad unit or format, unlike the per-unit setters below, which the
// controllers use for values such as the price floor.
void MaxInterpreterAndroid::SetExtraParameter(std::string_view key, std::string_view value) {
    Sdk::SetExtraParameter(key, value);
}

void MaxInterpreterAndroid::CreateBanner(std::string_view adUnitId, BannerPosition position, std::string_view placement) {
    // Translates the interpreter's own enum into the SDK's. Only TopCenter is tested, so every
    // other position, including one added later, ends up at the bottom centre.
    Sdk::CreateBanner(adUnitId, position == BannerPosition::TopCenter ? Platform::Services::MediationBannerPosition::TopCenter
                                                                      : Platform::Services::MediationBannerPosition::BottomCenter);
    // The placement is a separate SDK call made after the creation. Empty text skips it, so an
    // empty placement does not clear one set earlier.
    if (!placement.empty()) Sdk::SetBannerPlacement(adUnitId, placement);
}

// Places the banner by point instead of by anchor. The coordinates pass through unscaled, so the
// caller must already have them in the units the SDK expects.
void MaxInterpreterAndroid::CreateBanner(std::string_view adUnitId, float x, float y, std::string_view placement) {
    Sdk::CreateBanner(adUnitId, x, y);
    if (!placement.empty()) Sdk::SetBannerPlacement(adUnitId, placement);
}

void MaxInterpreterAndroid::DestroyBanner(std::string_view adUnitId) { Sdk::DestroyBanner(adUnitId); }
void MaxInterpreterAndroid::LoadBanner(std::string_view adUnitId) { Sdk::LoadBanner(adUnitId); }
void MaxInterpreterAndroid::ShowBanner(std::string_view adUnitId) { Sdk::ShowBanner(adUnitId); }
void MaxInterpreterAndroid::HideBanner(std::string_view adUnitId) { Sdk::HideBanner(adUnitId); }
void MaxInterpreterAndroid::SetBannerWidth(std::string_view adUnitId, int width) { Sdk::SetBannerWidth(adUnitId, width); }

// The SDK has separate start and stop calls instead of a flag, so the switch is split here. It
// acts on one ad unit and leaves the others as they are.
void MaxInterpreterAndroid::SetBannerAutoRefresh(std::string_view adUnitId, bool enabled) {
    if (enabled) {
        Sdk::StartBannerAutoRefresh(adUnitId);
    } else {
        Sdk::StopBannerAutoRefresh(adUnitId);
    }
}

// The format constant must match the kind of the ad unit; it is the one thing that separates this
// setter from its interstitial and rewarded counterparts.
void MaxInterpreterAndroid::SetBannerExtraParameter(std::string_view adUnitId, std::string_view key, std::string_view value) {
    Sdk::SetAdUnitExtraParameter(Format::Banner, adUnitId, key, value);
}
void MaxInterpreterAndroid::SetBannerLocalExtraParameter(std::string_view adUnitId, std::string_view key, std::any value) {
    // The value can hold any object, such as a header-bidding answer, and is moved on because the
    // by-value parameter is not needed again.
    Sdk::SetAdUnitLocalExtraParameter(Format::Banner, adUnitId, key, std::move(value));
}

bool MaxInterpreterAndroid::IsInterstitialReady(std::string_view adUnitId) { return Sdk::IsAdReady(Format::Interstitial, adUnitId); }
// Returns without a result. The outcome arrives as a Loaded or LoadFailed event of the same
// format, which MaxFullscreenController subscribes to.
void MaxInterpreterAndroid::LoadInterstitial(std::string_view adUnitId) { Sdk::LoadAd(Format::Interstitial, adUnitId); }
void MaxInterpreterAndroid::ShowInterstitial(std::string_view adUnitId, std::string_view placement,
                                             std::string_view customData) {
    // Placement and custom data are passed on even when empty, unlike the banner placement, which
    // is skipped.
    Sdk::ShowAd(Format::Interstitial, adUnitId, placement, customData);
}
void MaxInterpreterAndroid::SetInterstitialExtraParameter(std::string_view adUnitId, std::string_view key,
                                                          std::string_view value) {
    Sdk::SetAdUnitExtraParameter(Format::Interstitial, adUnitId, key, value);
}
void MaxInterpreterAndroid::SetInterstitialLocalExtraParameter(std::string_view adUnitId, std::string_view key,
                                                               std::any value) {
    // Takes objects where the setter above takes only text, which is why the header-bidding relay
    // for interstitials is pointed at a local setter.
    Sdk::SetAdUnitLocalExtraParameter(Format::Interstitial, adUnitId, key, std::move(value));
}

bool MaxInterpreterAndroid::IsRewardedAdReady(std::string_view adUnitId) { return Sdk::IsAdReady(Format::Rewarded, adUnitId); }
// Uses the same SDK call as interstitials, so a wrong format constant here would compile and
// simply address the other kind of ad.
void MaxInterpreterAndroid::LoadRewardedAd(std::string_view adUnitId) { Sdk::LoadAd(Format::Rewarded, adUnitId); }
void MaxInterpreterAndroid::ShowRewardedAd(std::string_view adUnitId, std::string_view placement, std::string_view customData) {
    Sdk::ShowAd(Format::Rewarded, adUnitId, placement, customData);
}
void MaxInterpreterAndroid::SetRewardedAdExtraParameter(std::string_view adUnitId, std::string_view key,
                                                        std::string_view value) {
    Sdk::SetAdUnitExtraParameter(Format::Rewarded, adUnitId, key, value);
}
void MaxInterpreterAndroid::SetRewardedAdLocalExtraParameter(std::string_view adUnitId, std::string_view key,
                                                             std::any value) {
    Sdk::SetAdUnitLocalExtraParameter(Format::Rewarded, adUnitId, key, std::move(value));
}

// Ignores its argument and makes no SDK call, so a caller must not count on an ad being closed by
// it on this platform.
void MaxInterpreterAndroid::DelayedCloseFullscreenAd(int) {}

}  // namespace Lanmere::Corvane::Monetization::Internal::Max
