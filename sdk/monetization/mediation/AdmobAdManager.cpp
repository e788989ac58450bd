/*
 * Starts the second mediation SDK and turns its answers into load info and revenue reports for the
 * controllers. Initialisation runs from InitializeSDK through the SDK's thread to the main-thread
 * queue, where the shared state is marked initialised and the waiting callbacks run. Controllers
 * register through AddOnSdkInitialized and take their tokens out again when they go. The load info
 * parsed on a fill later supplies the network name, and the estimate when a paid event carries no
 * value.
 */
#include "sdk/monetization/mediation/AdmobAdManager.h"

#include <map>
#include <memory>
#include <utility>

#include "platform/runtime/NumberText.h"
#include "platform/services/SecondMediationSdk.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/device/GeoLocation.h"
#include "sdk/monetization/mediation/AdmobBannerController.h"
#include "sdk/monetization/mediation/AdmobInterstitialController.h"
#include "sdk/monetization/mediation/AdmobRewardedController.h"

namespace Lanmere::Corvane::Monetization::Internal::Admob {
namespace {

constexpr std::string_view kTag = "ADS";
using Sdk = Platform::Services::SecondMediationSdk;

// One state for the process, reached from the static methods. It has no lock, so it may be touched
// on the main thread only; that is why the SDK's completion is queued before it gets here.
struct AdmobState {
    bool initialized = false;
    // Keyed by rising token, so the callbacks run in the order they were registered.
    std::map<int, std::function<void()>> waiting;
    // Starts at 1 because 0 is the answer for a callback that has already run.
    int nextToken = 1;
};

AdmobState& TheAdmobState() {
    static AdmobState state;
    return state;
}

void RunSafely(const std::function<void()>& callback) {
    if (!callback) return;
    Tools::Internal::SafeInvoke(Listener<void()>::FromCallable(callback, "OnSdkInitialized"));
}

// The end of the SDK's initialisation, on the main thread.
void OnSdkInitializedOnMainThread(const Sdk::AdapterStates& states) {
    AdmobState& state = TheAdmobState();
    // Set before the callbacks run, so one that registers a further callback has it run at once
    // instead of left waiting.
    state.initialized = true;
    // The map is emptied into a local first, so callbacks that add or remove entries cannot
    // invalidate the loop.
    std::map<int, std::function<void()>> waiting = std::exchange(state.waiting, {});
    for (const auto& [token, callback] : waiting) RunSafely(callback);
    for (const auto& [adapter, adapterState] : states) {
        Core::Log::InfoSilent(kTag, "AdMob adapter " + adapter + ": " + adapterState);
    }
}

// Gives a filled ad without usable response data a named placeholder with zero revenue, so that
// reporting goes on.
AdmobLoadInfo UnknownLoadInfo(std::string_view missing) {
    Core::Log::Error(kTag, "AdMob " + std::string(missing) + " is null, cannot extract load info.");
    return {"unknown", "unknown", 0, 0, ""};
}

}  // namespace

void AdmobAdManager::InitializeSDK() {
    // The flag is raised before the SDK is called, so a repeated call neither configures nor
    // initialises again.
    if (initInvoked_) return;
    initInvoked_ = true;
    Sdk::SetRequestConfigurationUnspecified();
    Core::Log::InfoSilent(kTag, "AdMob SDK initialization invoked.");
    Sdk::Initialize([](const Sdk::AdapterStates& states) {
        // Arrives on the SDK's thread: what follows starts controllers and reads preferences.
        Tools::Misc::Internal::MainThreadDispatcher::Enqueue([states] { OnSdkInitializedOnMainThread(states); });
    });
}

bool AdmobAdManager::ActivateBannerComponent() {
    SetBannerComponent(std::make_unique<AdmobBannerController>());
    return true;
}

bool AdmobAdManager::ActivateInterstitialComponent() {
    SetInterstitialComponent(std::make_unique<AdmobInterstitialController>());
    return true;
}

bool AdmobAdManager::ActivateRewardedVideoComponent() {
    SetRewardedVideoComponent(std::make_unique<AdmobRewardedController>());
    return true;
}

void AdmobAdManager::OpenTestPanel() {
    Sdk::OpenAdInspector([](std::optional<Platform::Services::SecondMediationError> error) {
        if (!error) return;
        // Copied out because the queued task runs after this callback has returned.
        const std::string message = error->message;
        Tools::Misc::Internal::MainThreadDispatcher::Enqueue(
            [message] { Core::Log::Error(kTag, "Failed to open AdMob Ad Inspector: " + message); });
    });
}

bool AdmobAdManager::IsInitialized() { return TheAdmobState().initialized; }

int AdmobAdManager::AddOnSdkInitialized(std::function<void()> callback) {
    AdmobState& state = TheAdmobState();
    // A late caller gets its callback inside this call, before it has a return value; code after
    // the call must not assume the callback is still to come.
    if (state.initialized) {
        RunSafely(callback);
        return 0;
    }
    const int token = state.nextToken++;
    state.waiting.emplace(token, std::move(callback));
    return token;
}

// An unknown or already used token, 0 included, erases nothing, so owners may hand back every
// token they kept.
void AdmobAdManager::RemoveOnSdkInitialized(int token) { TheAdmobState().waiting.erase(token); }

// The revenue is for one impression, not per thousand: an eCPM of 2.5 must come in as 0.0025. A
// missing network name is reported as "unknown", while an empty one is passed on as it is.
void AdmobAdManager::LogRevenueEvents(double revenue, std::string_view currency, std::string_view precision,
                                      std::string_view adUnitId, std::optional<std::string> networkName,
                                      std::string_view adFormat, std::optional<std::string> screen,
                                      std::string_view reason) {
    const std::string network = networkName.value_or("unknown");
    GameData::Analytics::Parameters parameters{
        {"ad_platform", "AdMob"},     {"ad_source", network},   {"ad_unit_name", adUnitId},
        {"ad_format", adFormat},      {"value", revenue},       {"currency", currency},
        {"precision", precision},
    };
    if (screen) {
        parameters.emplace_back("screen", *screen);
        parameters.emplace_back("reason", reason);
    }
    GameData::Analytics::LogEvent("Ad_Revenue", parameters);
    GameData::Analytics::LogAdImpressionEvent("AdMob", network, adUnitId, adFormat, revenue, currency);
    std::map<std::string, std::string> extra;
    const Tools::LocationData location = Tools::GeoLocation::GetLocationData();
    // The country goes to the attribution service only when the location was derived from the IP
    // address.
    if (location.IsIPBased) extra.emplace("Country", location.CountryCode);
    GameData::AppsFlyer::LogAdRevenue(network, Mediations::Admob, revenue, currency, extra);
}

AdmobLoadInfo AdmobAdManager::GetLoadInfoFromResponse(
    const std::optional<Platform::Services::SecondMediationResponseInfo>& info) {
    if (!info) return UnknownLoadInfo("ResponseInfo");
    if (!info->loadedAdapter) return UnknownLoadInfo("AdapterResponseInfo");
    AdmobLoadInfo load;
    load.NetworkName = info->loadedAdapter->adSourceName;
    load.CreativeId = info->loadedAdapter->adSourceInstanceId;
    load.LatencyMillis = info->loadedAdapter->latencyMillis;
    // Searched from the back, so the last entry with a numeric suffix wins. "inter_high_12.5"
    // gives 12.5, stored as 0.0125 per impression; "inter_default" is passed over. When no name
    // parses, the revenue stays 0 and the placement name empty.
    for (auto entry = info->adapterResponses.rbegin(); entry != info->adapterResponses.rend(); ++entry) {
        const std::string& name = entry->adSourceInstanceName;
        const auto underscore = name.rfind('_');
        if (underscore == std::string::npos) continue;
        const std::optional<double> number = Platform::NumberText::TryParseDouble(std::string_view(name).substr(underscore + 1));
        if (!number) continue;
        load.Revenue = *number / 1000.0;
        load.PlacementName = name;
        break;
    }
    // Checked first so that the text is built only when it will be logged.
    if (Core::Log::CompareLevel(Core::LogLevel::Verbose)) {
        Core::Log::Info(kTag, "AdMob ad revenue parsed from placement name: " + load.PlacementName +
                                  " | Revenue: " + Platform::NumberText::ToString(load.Revenue));
    }
    return load;
}

// Also drops the waiting callbacks and starts the tokens at 1 again.
void AdmobAdManager::ResetForTests() { TheAdmobState() = {}; }

}  // namespace Lanmere::Corvane::Monetization::Internal::Admob
