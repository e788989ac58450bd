/*
 * Turns player progress and revenue into a stored conversion value and a one-time purchase event.
 * Init fixes each threshold in the preference store, then adds a listener for each goal not yet
 * reached. When a goal is met, its callback raises the value through AddConversionValue and
 * removes its own listener. Progress adds 1, the purchase goal 2 and each revenue level 4, so
 * progress, purchase and two levels make 1 + 2 + 8 = 11.
 */
#include "sdk/trackers/FastConversionTracker.h"

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/analytics/FacebookSDK.h"
#include "sdk/trackers/RevenueTracker.h"
#include "sdk/trackers/StoredList.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/user/UserData.h"
#include "sdk/monetization/privacy/NativeConsentManager.h"

namespace Lanmere::Corvane::GameData {
namespace {

using Platform::Engine::Application;

// Each flag mirrors one registered listener: set just before adding it and cleared on removal, so
// that a repeated Init does not add it twice.
struct FastConversionTrackerState {
    std::vector<float> totalRevenueThresholds;
    float iapRevenueThreshold = 0;
    std::int32_t progressLevel = 0;
    bool progressListening = false;
    bool totalRevenueListening = false;
    bool iapListening = false;
};

FastConversionTrackerState& TheFastConversionTrackerState() {
    static FastConversionTrackerState state;
    return state;
}

using Platform::Engine::Prefs;

// The configuration asset, or its defaults while it is missing.
const Core::CorvaneData& Config() {
    static const Core::CorvaneData defaults;
    const auto* config = Core::CorvaneData::Instance();
    return config != nullptr ? *config : defaults;
}

bool IsSkanActive() { return Config().IsSKANActive; }

bool IsIOS() {
    const auto* app = Application::TryCurrent();
    return app != nullptr && app->Settings().PlatformKind == Platform::Engine::RuntimePlatform::IPhonePlayer;
}

void AddConversionValue(std::int32_t addition) {
    if (!IsSkanActive()) return;
    // Starts from the stored value, so additions build up across restarts. The new sum goes to the
    // consent manager first and is then stored for the next addition.
    const std::int32_t value = FastConversionTracker::GetConversionValue() + addition;
    Privacy::NativeConsentManager::UpdateConversionValue(value);
    FastConversionTracker::SetConversionValue(value);
    Core::Log::Info("DATA", "New SKAN value is: " + std::to_string(value));
}

// Declared ahead because the hooks need these functions' addresses while the functions call the
// hooks to remove themselves.
void CheckProgress(std::int32_t progress);
void CheckTotalRevenue(RevenueType type, float newTotal, float added);
void CheckIAPPurchase(RevenueType type, float newTotal, float added);

Core::UserData::ProgressListener ProgressHook() { return Platform::MakeListener(&CheckProgress, "CheckProgress"); }
RevenueTracker::RevenueChangedListener TotalRevenueHook() {
    return Platform::MakeListener(&CheckTotalRevenue, "CheckTotalRevenue");
}
RevenueTracker::RevenueChangedListener IAPHook() { return Platform::MakeListener(&CheckIAPPurchase, "CheckIAPPurchase"); }

void CheckProgress(std::int32_t progress) {
    FastConversionTrackerState& state = TheFastConversionTrackerState();
    if (progress != state.progressLevel) return;
    AddConversionValue(1);
    // Progress counts once, so the listener goes as soon as its point has been added.
    Core::UserData::RemoveProgressListener(ProgressHook());
    state.progressListening = false;
}

// Finds the levels passed by this change alone, rebuilding the old total from the new one. With
// levels 1, 5 and 10, going from 4 to 12 passes 5 and 10 and adds 4 twice.
void CheckTotalRevenue(RevenueType, float newTotal, float added) {
    FastConversionTrackerState& state = TheFastConversionTrackerState();
    const float oldTotal = newTotal - added;
    for (float level : state.totalRevenueThresholds) {
        // A total that lands exactly on a level has not passed it yet. Going from 3 to 5 leaves
        // level 5 uncounted, and the next change from 5 to 6 counts it, so no level counts twice.
        if (oldTotal <= level && level < newTotal) AddConversionValue(4);
    }
    // The empty check must come first, as back() on an empty vector is undefined. Using the last
    // entry as the finish relies on the levels being in ascending order.
    if (state.totalRevenueThresholds.empty() || newTotal > state.totalRevenueThresholds.back()) {
        RevenueTracker::RemoveRevenueChangedListener(TotalRevenueHook());
        state.totalRevenueListening = false;
    }
}

void CheckIAPPurchase(RevenueType type, float, float) {
    FastConversionTrackerState& state = TheFastConversionTrackerState();
    // Compares the purchase total held by RevenueTracker, not the callback's amounts; reaching the
    // threshold exactly is enough.
    if (type != RevenueType::IAP || RevenueTracker::GetTotalPurchased() < state.iapRevenueThreshold) return;
    Analytics::LogEvent("first_iap_completed");
    FacebookSDK::LogEvent("first_iap_completed");
    AppsFlyer::LogEvent("first_iap_completed");
    // The three events above go out on every platform, but the conversion value changes only on
    // iOS.
    if (IsIOS() && IsSkanActive()) AddConversionValue(2);
    RevenueTracker::RemoveRevenueChangedListener(IAPHook());
    state.iapListening = false;
}

void InitProgressTracking() {
    FastConversionTrackerState& state = TheFastConversionTrackerState();
    auto& prefs = Prefs();
    // The configured threshold is stored on the first run and read back from then on, so a later
    // configuration change does not move the goal for an existing install.
    if (!prefs.HasKey(FastConversionTracker::PROGRESS_KEY)) {
        prefs.SetInt(FastConversionTracker::PROGRESS_KEY, Config().SKAdNetworkProgressThreshold);
    }
    state.progressLevel = prefs.GetInt(FastConversionTracker::PROGRESS_KEY, 0);
    if (Core::UserData::GetProgress() < state.progressLevel && !state.progressListening) {
        state.progressListening = true;
        Core::UserData::AddProgressListener(ProgressHook());
    }
}

void InitTotalRevenueTracking() {
    FastConversionTrackerState& state = TheFastConversionTrackerState();
    auto& prefs = Prefs();
    // The serialized levels serve twice: as the first stored value and as the fallback for
    // LoadStoredList.
    const std::string configured = Tools::CorvaneJson::Serialize(Config().SKAdNetworkRevenueLevels);
    if (!prefs.HasKey(FastConversionTracker::TOTAL_REVENUE_KEY)) prefs.SetString(FastConversionTracker::TOTAL_REVENUE_KEY, configured);
    // A stored list that does not read starts again from the configured levels.
    state.totalRevenueThresholds = Internal::LoadStoredList<float>(FastConversionTracker::TOTAL_REVENUE_KEY, configured);
    // No levels: nothing to pass, so no listener (the purchase tracking still starts).
    if (state.totalRevenueThresholds.empty()) return;
    if (RevenueTracker::GetTotalRevenue() < state.totalRevenueThresholds.back() && !state.totalRevenueListening) {
        state.totalRevenueListening = true;
        RevenueTracker::AddRevenueChangedListener(TotalRevenueHook());
    }
}

void InitIAPTracking() {
    FastConversionTrackerState& state = TheFastConversionTrackerState();
    auto& prefs = Prefs();
    if (!prefs.HasKey(FastConversionTracker::IAP_REVENUE_KEY)) {
        prefs.SetFloat(FastConversionTracker::IAP_REVENUE_KEY, Config().SKAdNetworkIAPRevenueThreshold);
    }
    state.iapRevenueThreshold = prefs.GetFloat(FastConversionTracker::IAP_REVENUE_KEY, 0);
    // Uses the same comparison as CheckIAPPurchase, so a goal already met at start-up adds no
    // listener and sends no second event.
    if (RevenueTracker::GetTotalPurchased() < state.iapRevenueThreshold && !state.iapListening) {
        state.iapListening = true;
        RevenueTracker::AddRevenueChangedListener(IAPHook());
    }
}

}  // namespace

void FastConversionTracker::Init() {
    if (IsIOS() && IsSkanActive()) {
        InitProgressTracking();
        InitTotalRevenueTracking();
    }
    // Runs outside the platform check because the purchase goal also logs analytics events, while
    // the other two goals only feed the conversion value.
    InitIAPTracking();
}

std::int32_t FastConversionTracker::GetConversionValue() { return Prefs().GetInt(CONVERSION_VALUE_KEY, 0); }

void FastConversionTracker::SetConversionValue(std::int32_t value) { Prefs().SetInt(CONVERSION_VALUE_KEY, value); }

void FastConversionTracker::ResetForTests() {
    FastConversionTrackerState& state = TheFastConversionTrackerState();
    // Listeners are removed while the flags still tell which exist; the stored thresholds and
    // conversion value stay.
    if (state.progressListening) Core::UserData::RemoveProgressListener(ProgressHook());
    if (state.totalRevenueListening) RevenueTracker::RemoveRevenueChangedListener(TotalRevenueHook());
    if (state.iapListening) RevenueTracker::RemoveRevenueChangedListener(IAPHook());
    state = FastConversionTrackerState{};
}

}  // namespace Lanmere::Corvane::GameData
