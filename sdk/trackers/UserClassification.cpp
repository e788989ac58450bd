#include "sdk/trackers/UserClassification.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/NumberText.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/device/GeoLocation.h"
#include "sdk/device/PreciseLocale.h"
#include "sdk/monetization/ads/AdCallbacks.h"
#include "sdk/monetization/purchases/Purchaser.h"
#include "sdk/trackers/StoredList.h"

namespace Lanmere::Corvane::GameData {
namespace {

using Monetization::AdCallbacks;

struct UserClassificationState {
    EarlyUserClass earlyClass = EarlyUserClass::None;
    UserEcpmClass ecpmClass = UserEcpmClass::Low;
    std::vector<float> revenues;
    std::vector<std::int32_t> days;
    bool rewardedListening = false;
    bool interListening = false;
    bool following = false;       // revenue and pause listeners
    bool sessionListening = false;  // session starts and attribution campaigns
};

UserClassificationState& TheUserClassificationState() {
    static UserClassificationState state;
    return state;
}

using Platform::Engine::Prefs;

constexpr float kAbsentFill = std::numeric_limits<float>::lowest();

void SetEarlyClass(EarlyUserClass value) {
    UserClassificationState& state = TheUserClassificationState();
    if (state.earlyClass == value) return;
    state.earlyClass = value;
    Prefs().SetInt(UserClassification::EARLY_CLASS_KEY, static_cast<std::int32_t>(value));
    Analytics::SetUserProperty("e_class", static_cast<std::int64_t>(value));
}

void SetEcpmClass(UserEcpmClass value) {
    UserClassificationState& state = TheUserClassificationState();
    if (state.ecpmClass == value) return;
    state.ecpmClass = value;
    Analytics::SetUserProperty("ecpm_class", static_cast<std::int64_t>(value));
}

EarlyUserClass PurchaseClass() {
    return IAP::Purchaser::IsSubscribed() ? EarlyUserClass::Subscriber : EarlyUserClass::Buyer;
}

void LogFirstFill(std::string_view type, float ecpm) {
    Analytics::LogEvent("first_ad_fill", {EventParam("value", ecpm), EventParam("type", type)});
}

void EvaluateFirstRewardedFill(float ecpm);
void EvaluateFirstInterFill(float ecpm);
void AddRevenue(RevenueType type, float revenue);
void SaveDataOrEvaluateNewDay(bool paused);
void CheckSessionLimit();

AdCallbacks::EcpmListener RewardedHook() {
    return Platform::MakeListener(&EvaluateFirstRewardedFill, "EvaluateFirstRewardedFill");
}
AdCallbacks::EcpmListener InterHook() { return Platform::MakeListener(&EvaluateFirstInterFill, "EvaluateFirstInterFill"); }
RevenueTracker::RevenueAddedListener UserClassificationRevenueHook() { return Platform::MakeListener(&AddRevenue, "AddRevenue"); }
Listener<void(bool)> UserClassificationPauseHook() { return Platform::MakeListener(&SaveDataOrEvaluateNewDay, "SaveDataOrEvaluateNewDay"); }
Core::SessionTracker::Action UserClassificationSessionHook() { return Platform::MakeListener(&CheckSessionLimit, "CheckSessionLimit"); }
void OnConversionData(const ConversionData& data) { UserClassification::CheckCampaign(data.CampaignName); }
AppsFlyer::ConversionListener CampaignHook() { return Platform::MakeListener(&OnConversionData, "CheckCampaign"); }

std::string CountryCode() {
    const std::string code = Tools::GeoLocation::IsFresh() ? Tools::GeoLocation::GetLocationData().CountryCode
                                                           : Tools::PreciseLocale::GetRegion();
    std::string lower = code;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

void EvaluateFirstRewardedFill(float ecpm) {
    const auto* config = Core::CorvaneData::Instance();
    std::optional<std::vector<float>> levels;
    if (config != nullptr) levels = config->GetEarlyClassRewardedLevels(CountryCode());
    const float threshold = UserClassification::GetThreshold(ecpm, levels ? &*levels : nullptr);
    const EarlyUserClass current = TheUserClassificationState().earlyClass;
    if (ecpm > threshold) {
        if (current == EarlyUserClass::None || current == EarlyUserClass::Normal) SetEarlyClass(EarlyUserClass::Potential);
    } else if (current == EarlyUserClass::None) {
        SetEarlyClass(EarlyUserClass::Normal);
    }
    Prefs().SetFloat(UserClassification::FIRST_REWARDED_FILL_KEY, ecpm);
    LogFirstFill("Rewarded", ecpm);
    AdCallbacks::RemovePersistentRewardedAdLoadListener(RewardedHook());
    TheUserClassificationState().rewardedListening = false;
}

void EvaluateFirstInterFill(float ecpm) {
    Prefs().SetFloat(UserClassification::FIRST_INTER_FILL_KEY, ecpm);
    LogFirstFill("Inter", ecpm);
    AdCallbacks::RemovePersistentInterstitialAdLoadListener(InterHook());
    TheUserClassificationState().interListening = false;
}

void AddRevenue(RevenueType type, float revenue) {
    UserClassificationState& state = TheUserClassificationState();
    if (type == RevenueType::IAP) {
        SetEarlyClass(PurchaseClass());
    } else if (!state.revenues.empty()) {
        state.revenues.back() += revenue;
    }
}

void EvaluateNewDay() {
    UserClassificationState& state = TheUserClassificationState();
    const std::int32_t today = Core::SessionTracker::DaysSinceFirstOpen();
    if (state.days.empty()) {
        state.days.push_back(today);
        state.revenues.push_back(0);
        return;
    }
    if (state.days.back() >= today) return;
    state.days.push_back(today);
    state.revenues.push_back(0);
    std::vector<std::int32_t> days;
    std::vector<float> revenues;
    for (std::size_t i = 0; i < state.days.size(); ++i) {
        if (state.days[i] < today - UserClassification::KEPT_DAYS) continue;
        days.push_back(state.days[i]);
        revenues.push_back(i < state.revenues.size() ? state.revenues[i] : 0);
    }
    state.days = std::move(days);
    state.revenues = std::move(revenues);
}

void SaveDataOrEvaluateNewDay(bool paused) {
    if (!paused) {
        EvaluateNewDay();
        return;
    }
    const UserClassificationState& state = TheUserClassificationState();
    auto& prefs = Prefs();
    prefs.SetString(UserClassification::DAYS_KEY, Tools::CorvaneJson::Serialize(state.days));
    prefs.SetString(UserClassification::REVENUE_KEY, Tools::CorvaneJson::Serialize(state.revenues));
}

void CheckSessionLimit() {
    if (Core::SessionTracker::GetSessionCount() > UserClassification::SESSION_LIMIT) SetEarlyClass(EarlyUserClass::Normal);
}

}  // namespace

void UserClassification::Init() {
    UserClassificationState& state = TheUserClassificationState();
    if (GetFirstRewardedRevenue() < 0 && !state.rewardedListening) {
        state.rewardedListening = true;
        AdCallbacks::AddPersistentRewardedAdLoadListener(RewardedHook());
    }
    if (GetFirstInterRevenue() < 0 && !state.interListening) {
        state.interListening = true;
        AdCallbacks::AddPersistentInterstitialAdLoadListener(InterHook());
    }
    if (RevenueTracker::GetTotalPurchased() > 0) {
        // A buyer keeps the class for the process; it is not stored and no daily tracking runs.
        state.earlyClass = PurchaseClass();
        Analytics::SetUserProperty("e_class", static_cast<std::int64_t>(state.earlyClass));
        return;
    }
    state.days = Internal::LoadStoredList<std::int32_t>(DAYS_KEY);
    state.revenues = Internal::LoadStoredList<float>(REVENUE_KEY);
    state.earlyClass = static_cast<EarlyUserClass>(Prefs().GetInt(EARLY_CLASS_KEY, 0));
    if (!state.following) {
        state.following = true;
        RevenueTracker::AddRevenueAddedListener(UserClassificationRevenueHook());
        Core::AppPauseTracker::AddPersistentPauseStateChangedListener(UserClassificationPauseHook());
    }
    if (Core::SessionTracker::GetSessionCount() < SESSION_LIMIT) {
        if (!state.sessionListening) {
            state.sessionListening = true;
            AppsFlyer::AddConversionListener(CampaignHook());
            Core::SessionTracker::AddSessionStartListener(UserClassificationSessionHook());
        }
    } else {
        SetEarlyClass(EarlyUserClass::Normal);
    }
    EvaluateNewDay();
}

EarlyUserClass UserClassification::EarlyClass() { return TheUserClassificationState().earlyClass; }
UserEcpmClass UserClassification::EcpmClass() { return TheUserClassificationState().ecpmClass; }

float UserClassification::GetFirstRewardedRevenue() { return Prefs().GetFloat(FIRST_REWARDED_FILL_KEY, kAbsentFill); }
float UserClassification::GetFirstInterRevenue() { return Prefs().GetFloat(FIRST_INTER_FILL_KEY, kAbsentFill); }

std::string UserClassification::GetServiceLog() {
    using Platform::NumberText::ToString;
    return "early class: " + std::string(ToString(EarlyClass())) + "\nfirst rewarded fill: " +
           ToString(GetFirstRewardedRevenue()) + "\nfirst interstitial fill: " + ToString(GetFirstInterRevenue()) +
           "\ndaily revenues: " + Tools::CorvaneJson::Serialize(TheUserClassificationState().revenues);
}

void UserClassification::CheckCampaign(std::string_view campaignName) {
    if (!campaignName.empty() && campaignName.find("purchase") != std::string_view::npos) {
        SetEarlyClass(EarlyUserClass::Potential);
    }
}

float UserClassification::GetThreshold(float ecpm, const std::vector<float>* thresholds) {
    if (thresholds == nullptr || thresholds->empty()) return DEFAULT_THRESHOLD;
    if (thresholds->size() == 1) return (*thresholds)[0];
    const float low = (*thresholds)[0];
    const float high = (*thresholds)[1];
    if (ecpm >= high) {
        SetEcpmClass(UserEcpmClass::High);
        return high;
    }
    SetEcpmClass(ecpm >= low ? UserEcpmClass::Mid : UserEcpmClass::Low);
    return low;
}

void UserClassification::ResetForTests() {
    UserClassificationState& state = TheUserClassificationState();
    if (state.rewardedListening) AdCallbacks::RemovePersistentRewardedAdLoadListener(RewardedHook());
    if (state.interListening) AdCallbacks::RemovePersistentInterstitialAdLoadListener(InterHook());
    if (state.following) {
        RevenueTracker::RemoveRevenueAddedListener(UserClassificationRevenueHook());
        Core::AppPauseTracker::RemovePersistentPauseStateChangedListener(UserClassificationPauseHook());
    }
    // The attribution service's own reset drops its conversion listeners.
    if (state.sessionListening) Core::SessionTracker::RemoveSessionStartListener(UserClassificationSessionHook());
    state = UserClassificationState{};
}

std::string_view ToString(EarlyUserClass value) {
    switch (value) {
        case EarlyUserClass::None: return "None";
        case EarlyUserClass::Normal: return "Normal";
        case EarlyUserClass::Potential: return "Potential";
        case EarlyUserClass::Buyer: return "Buyer";
        case EarlyUserClass::Subscriber: return "Subscriber";
    }
    return "Unknown";
}

}  // namespace Lanmere::Corvane::GameData
