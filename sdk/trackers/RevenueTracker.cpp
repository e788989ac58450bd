/*
 * Turns ad impressions and purchases into US-dollar amounts, adds them to persistent totals and
 * reports the milestones they pass. An addition runs in a fixed order: scale by today's factors,
 * write the store and the memory copy, compare the totals before and after with the configured
 * levels, then tell the listeners. The level checks find the earlier total by subtraction, so they
 * must run once per addition and after the totals are updated. The plain total getters read the
 * memory copy that Loaded fills, while the Recorded ones read the store.
 */
#include "sdk/trackers/RevenueTracker.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/NumberText.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/analytics/FacebookSDK.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/core/user/UserData.h"

namespace Lanmere::Corvane::GameData {
namespace {

using Core::CorvaneData;

// These sizes and the order of the two name tables below fix the meaning of the array indexes. A
// new type or kind has to be added to the tables, to Sum and to the getters with literal indexes
// together.
constexpr std::size_t kCalcTypes = 3;  // raw, day 0, day 3
constexpr std::size_t kAdKinds = 3;    // Banner, Inter, Rewarded

// The stored keys, built once: [calculation type][ad kind], and the purchase totals per type.
struct Keys {
    std::array<std::array<std::string, kAdKinds>, kCalcTypes> ad;
    std::array<std::string, kCalcTypes> purchase;
};

constexpr std::array<std::string_view, kCalcTypes> kCalcTypeNames = {
    RevenueTracker::DEFAULT_REVENUE_TYPE, RevenueTracker::EQUALIZED_ZEROTH_DAY_REVENUE_TYPE,
    RevenueTracker::EQUALIZED_THIRD_DAY_REVENUE_TYPE};
// AddAdRevenue uses the integer value of an AdType as an index into this order, so Banner, Inter
// and Rewarded have to keep the values 0, 1 and 2.
constexpr std::array<std::string_view, kAdKinds> kAdKindNames = {"Banner", "Inter", "Rewarded"};

// Builds the keys at the first call and returns the same object afterwards. For example, c = 1 and
// a = 2 give "CRV.AdRevenue.Rewarded_Eq0", and c = 2 gives the purchase key
// "CRV.TotalMoneySpent_Eq3". Changing any part of a key would leave the totals already stored
// under the old one unread.
const Keys& TheKeys() {
    static const Keys keys = [] {
        Keys k;
        for (std::size_t c = 0; c < kCalcTypes; ++c) {
            for (std::size_t a = 0; a < kAdKinds; ++a) {
                k.ad[c][a] = std::string(RevenueTracker::AD_REVENUE_PREFIX) + std::string(kAdKindNames[a]) +
                             std::string(kCalcTypeNames[c]);
            }
            k.purchase[c] = std::string(RevenueTracker::TOTAL_MONEY_SPENT_KEY) + std::string(kCalcTypeNames[c]);
        }
        return k;
    }();
    return keys;
}

using Platform::Engine::Prefs;

// The totals are meaningful only after Loaded has run; the listener lists can be used without it,
// which is why adding a listener does not touch the store.
struct RevenueTrackerState {
    ListenerList<void(RevenueType, float, float)> onRevenueChanged;
    ListenerList<void(RevenueType, float)> onRevenueAdded;
    bool loaded = false;
    // [calculation type][ad kind] and [calculation type]
    std::array<std::array<float, kAdKinds>, kCalcTypes> ad{};
    std::array<float, kCalcTypes> purchase{};
};

RevenueTrackerState& TheRevenueTrackerState() {
    static RevenueTrackerState state;
    return state;
}

// Reads the store at the first access only, with 0 for an absent key. Code that changes a stored
// total must update this copy too, as the two Add methods do with the result of AddToStored, or
// the getters would go on returning the old value.
RevenueTrackerState& Loaded() {
    RevenueTrackerState& state = TheRevenueTrackerState();
    if (!state.loaded) {
        state.loaded = true;
        const auto& prefs = Prefs();
        const Keys& keys = TheKeys();
        for (std::size_t c = 0; c < kCalcTypes; ++c) {
            for (std::size_t a = 0; a < kAdKinds; ++a) state.ad[c][a] = prefs.GetFloat(keys.ad[c][a], 0);
            state.purchase[c] = prefs.GetFloat(keys.purchase[c], 0);
        }
    }
    return state;
}

// Adds to a stored total: an absent (-1) or negative stored value counts as 0.
float AddToStored(const std::string& key, float amount) {
    auto& prefs = Prefs();
    float stored = prefs.GetFloat(key, -1);
    if (stored < 0) stored = 0;
    const float sum = stored + amount;
    prefs.SetFloat(key, sum);
    return sum;
}

// A day past the end of the list, an empty list or a missing configuration gives 1, which leaves
// the amount unchanged. With the factors 1.5 and 1.2, day 0 gives 1.5, day 1 gives 1.2 and day 2
// gives 1.
float FactorOfToday(const std::vector<float>* factors) {
    // A negative day count is treated as day 0; cast without the clamp it would become a huge
    // index and get the factor 1 instead.
    const std::int32_t day = std::max(0, Core::SessionTracker::DaysSinceFirstOpen());
    if (factors == nullptr || static_cast<std::size_t>(day) >= factors->size()) return 1;
    return (*factors)[static_cast<std::size_t>(day)];
}

const CorvaneData* RevenueTrackerConfig() { return CorvaneData::Instance(); }

// The lower end is excluded and the upper one included, so a total that lands on the level counts
// at once and not again at the next addition. Level 10 is crossed by going from 9.5 to 10, but not
// from 10 to 10.5. A level of 0 is not crossed by a total that starts at 0.
bool Crossed(float level, float oldTotal, float newTotal) { return oldTotal < level && level <= newTotal; }

// newTotal must already contain added. One addition can pass several levels and raises an event
// for each: going from 4 to 12 with the levels 5 and 10 raises both.
void CheckRevenueEvents(float newTotal, float added) {
    const CorvaneData* config = RevenueTrackerConfig();
    if (config == nullptr) return;
    const float oldTotal = newTotal - added;
    auto reached = [](float level) { return "Revenue_Reached_" + RevenueTracker::CentsText(level); };
    for (float level : config->FirebaseRevenueEventLevels) {
        if (Crossed(level, oldTotal, newTotal)) Analytics::LogEvent(reached(level));
    }
    for (float level : config->FacebookRevenueEventLevels) {
        if (Crossed(level, oldTotal, newTotal)) FacebookSDK::LogEvent(reached(level));
    }
    for (float level : config->AppsflyerRevenueEventLevels) {
        if (Crossed(level, oldTotal, newTotal)) AppsFlyer::LogEvent(reached(level));
    }
    // Compares how many whole steps fit into the total before and after. With a step of 5, going
    // from 9 to 16 moves the count from 1 to 3 and raises one event, not two. The test for a
    // positive step comes first and keeps a zero step out of the division.
    auto stepPassed = [&](float step) {
        return step > 0 && std::trunc(oldTotal / step) < std::trunc(newTotal / step);
    };
    for (float step : config->FirebaseRecurringRevenueEventLevels) {
        if (stepPassed(step)) {
            Analytics::LogEvent("Revenue_Recurred_" + RevenueTracker::CentsText(step), {EventParam("revenue", newTotal)});
        }
    }
    for (float step : config->AppsflyerRecurringRevenueEventLevels) {
        if (stepPassed(step)) AppsFlyer::LogEvent("Revenue_Recurred_" + RevenueTracker::CentsText(step));
    }
    // The current impression is already included here, as the totals are updated first. A level
    // crossed while there is no rewarded revenue is not made up for later, because its crossing
    // has passed by then.
    if (RevenueTracker::GetRewardedRevenue() > 0) {
        for (float level : config->FirebaseRevenueWithRewardedEventLevels) {
            if (Crossed(level, oldTotal, newTotal)) Analytics::LogEvent(reached(level) + "_Rwd");
        }
        for (float level : config->AppsflyerRevenueWithRewardedEventLevels) {
            if (Crossed(level, oldTotal, newTotal)) AppsFlyer::LogEvent(reached(level) + "_Rwd");
        }
    }
}

// The event carries the configured name instead of an amount: the name "tier" with the suffix
// "_Eq0" gives "Revenue_Reached_tier_Eq0". newTotal and added must belong to the same calculation
// type, or the subtraction gives an earlier total that never existed.
void CheckNamedLevels(const CorvaneData::StrFloatDict& analyticsLevels,
                      const CorvaneData::StrFloatDict& attributionLevels, std::string_view suffix, float newTotal,
                      float added) {
    const float oldTotal = newTotal - added;
    for (const auto& [name, level] : analyticsLevels) {
        if (Crossed(level, oldTotal, newTotal)) Analytics::LogEvent("Revenue_Reached_" + name + std::string(suffix));
    }
    for (const auto& [name, level] : attributionLevels) {
        if (Crossed(level, oldTotal, newTotal)) AppsFlyer::LogEvent("Revenue_Reached_" + name + std::string(suffix));
    }
}

// Each total is paired with the amount scaled in the same way. An addition of 2 with a day-0
// factor of 1.5 is checked as 2 against the raw levels and as 3 against the "_Eq0" ones.
void CheckAllRevenueEvents(float added, float eq0, float eq3) {
    CheckRevenueEvents(RevenueTracker::GetTotalRevenue(), added);
    const CorvaneData* config = RevenueTrackerConfig();
    if (config == nullptr) return;
    CheckNamedLevels(config->FirebaseEqualizedRevenueEventLevels, config->AppsflyerEqualizedRevenueEventLevels,
                     RevenueTracker::EQUALIZED_ZEROTH_DAY_REVENUE_TYPE,
                     RevenueTracker::GetTotalRevenueZerothDayEqualized(), eq0);
    CheckNamedLevels(config->FirebaseEqualizedFilteredRevenueEventLevels,
                     config->AppsflyerEqualizedFilteredRevenueEventLevels,
                     RevenueTracker::EQUALIZED_THIRD_DAY_REVENUE_TYPE,
                     RevenueTracker::GetTotalRevenueThirdDayEqualized(), eq3);
}

// Called after the totals are updated, so a listener that asks a getter sees the new value. The
// onRevenueChanged listeners are invoked before the onRevenueAdded ones.
void Notify(RevenueType type, float newTotal, float revenue) {
    RevenueTrackerState& state = TheRevenueTrackerState();
    Tools::Internal::SafeInvoke(state.onRevenueChanged, type, newTotal, revenue);
    Tools::Internal::SafeInvoke(state.onRevenueAdded, type, revenue);
}

// An unknown name gives kCalcTypes, one past the last valid index, and callers must test for it
// before indexing.
std::size_t CalcIndex(std::string_view calcType) {
    for (std::size_t c = 0; c < kCalcTypes; ++c) {
        if (kCalcTypeNames[c] == calcType) return c;
    }
    return kCalcTypes;
}

// An adKind equal to kAdKinds selects the purchase total, which lets this one function serve the
// four Recorded getters. An unknown calculation type gives 0.
float Recorded(std::string_view calcType, std::size_t adKind) {
    const std::size_t c = CalcIndex(calcType);
    if (c == kCalcTypes) return 0;
    const Keys& keys = TheKeys();
    return Prefs().GetFloat(adKind < kAdKinds ? keys.ad[c][adKind] : keys.purchase[c], 0);
}

float Sum(const std::array<float, kAdKinds>& ad, float purchase) { return ad[0] + ad[1] + ad[2] + purchase; }

}  // namespace

void RevenueTracker::Init() {
    // The flag stays in the store for later starts. Where it was never set it reads as 0, so a
    // user who is not new gets no first-purchase event even with nothing spent so far.
    if (Core::UserData::IsNewUser()) SetFirstPurchaseEligibility(true);
}

void RevenueTracker::AddAdRevenue(float ecpm, AdType adType) {
    if (ecpm < 0) return;
    RevenueTrackerState& state = Loaded();
    // The eCPM covers a thousand impressions, so an eCPM of 5 adds 0.005 for this one.
    const float revenue = ecpm / 1000;
    const CorvaneData* config = RevenueTrackerConfig();
    const float eq0 = revenue * FactorOfToday(config != nullptr ? &config->RevenueEqualizerFactors : nullptr);
    const float eq3 = revenue * FactorOfToday(config != nullptr ? &config->FilteredRevenueEqualizerFactors : nullptr);
    const auto kind = static_cast<std::size_t>(adType);
    // Also guards the array index: another ad kind may have a value outside the three columns.
    const bool counted = adType == AdType::Banner || adType == AdType::Inter || adType == AdType::Rewarded;
    if (counted) {
        const Keys& keys = TheKeys();
        state.ad[0][kind] = AddToStored(keys.ad[0][kind], revenue);
        state.ad[1][kind] = AddToStored(keys.ad[1][kind], eq0);
        state.ad[2][kind] = AddToStored(keys.ad[2][kind], eq3);
    }
    // A kind that the totals leave out changed no total: the milestones are not looked at again, or
    // the last impression's revenue would count as crossing a level a second time.
    if (counted) CheckAllRevenueEvents(revenue, eq0, eq3);
    const float newTotal = counted ? state.ad[0][kind] : 0;
    // Listeners hear of an uncounted kind too, with a total of 0 and its real revenue. The type
    // they get is then just the number of adType, which need not be a named RevenueType, so a
    // switch over it needs a default case.
    Notify(static_cast<RevenueType>(adType), newTotal, revenue);
}

void RevenueTracker::AddIAPRevenue(float revenue) {
    RevenueTrackerState& state = Loaded();
    // Has to run before the totals are written: IsFirstPurchase reads the stored raw total, which
    // this purchase is about to raise.
    if (IsFirstPurchase() && GetFirstPurchaseEligibility()) {
        Analytics::LogEvent("time_to_first_purchase",
                            {EventParam("SinceFirstOpen", Core::SessionTracker::DaysSinceFirstOpen()),
                             EventParam("SinceFirstOpenActive",
                                        Platform::NumberText::Fixed(Core::SessionTracker::TotalTimeSpent() / 3600, 2))});
    }
    const CorvaneData* config = RevenueTrackerConfig();
    const float eq0 = revenue * FactorOfToday(config != nullptr ? &config->RevenueEqualizerFactors : nullptr);
    const float eq3 = revenue * FactorOfToday(config != nullptr ? &config->FilteredRevenueEqualizerFactors : nullptr);
    const Keys& keys = TheKeys();
    state.purchase[0] = AddToStored(keys.purchase[0], revenue);
    state.purchase[1] = AddToStored(keys.purchase[1], eq0);
    state.purchase[2] = AddToStored(keys.purchase[2], eq3);
    CheckAllRevenueEvents(revenue, eq0, eq3);
    Analytics::SetUserProperty("totalPurchased", Platform::NumberText::ToString(state.purchase[0]));
    Notify(RevenueType::IAP, state.purchase[0], revenue);
}

void RevenueTracker::AddRevenueChangedListener(const RevenueChangedListener& listener) {
    TheRevenueTrackerState().onRevenueChanged += listener;
}
void RevenueTracker::RemoveRevenueChangedListener(const RevenueChangedListener& listener) {
    TheRevenueTrackerState().onRevenueChanged -= listener;
}
void RevenueTracker::AddRevenueAddedListener(const RevenueAddedListener& listener) {
    TheRevenueTrackerState().onRevenueAdded += listener;
}
void RevenueTracker::RemoveRevenueAddedListener(const RevenueAddedListener& listener) {
    TheRevenueTrackerState().onRevenueAdded -= listener;
}

// The sum is formed at each call from the four parts, so there is no separate grand total to keep
// in step.
float RevenueTracker::GetTotalRevenue() { return Sum(Loaded().ad[0], Loaded().purchase[0]); }
float RevenueTracker::GetTotalAdRevenue() { return Sum(Loaded().ad[0], 0); }
float RevenueTracker::GetTotalPurchased() { return Loaded().purchase[0]; }
float RevenueTracker::GetBannerRevenue() { return Loaded().ad[0][0]; }
float RevenueTracker::GetInterRevenue() { return Loaded().ad[0][1]; }
float RevenueTracker::GetRewardedRevenue() { return Loaded().ad[0][2]; }
float RevenueTracker::GetTotalRevenueZerothDayEqualized() { return Sum(Loaded().ad[1], Loaded().purchase[1]); }
float RevenueTracker::GetTotalRevenueThirdDayEqualized() { return Sum(Loaded().ad[2], Loaded().purchase[2]); }

float RevenueTracker::GetBannerRevenueRecorded(std::string_view calcType) { return Recorded(calcType, 0); }
float RevenueTracker::GetInterRevenueRecorded(std::string_view calcType) { return Recorded(calcType, 1); }
float RevenueTracker::GetRewardedRevenueRecorded(std::string_view calcType) { return Recorded(calcType, 2); }
float RevenueTracker::GetTotalPurchasedRecorded(std::string_view calcType) { return Recorded(calcType, kAdKinds); }

float RevenueTracker::GetZerothDayEqualizedRevenue(float revenue) {
    const CorvaneData* config = RevenueTrackerConfig();
    return revenue * FactorOfToday(config != nullptr ? &config->RevenueEqualizerFactors : nullptr);
}

float RevenueTracker::GetThirdDayEqualizedRevenue(float revenue) {
    const CorvaneData* config = RevenueTrackerConfig();
    return revenue * FactorOfToday(config != nullptr ? &config->FilteredRevenueEqualizerFactors : nullptr);
}

// Compares with a few of the smallest float steps instead of exactly zero; a past purchase of even
// 0.01 makes this false. The value comes from the store, not from the memory copy.
bool RevenueTracker::IsFirstPurchase() {
    return std::fabs(GetTotalPurchasedRecorded(DEFAULT_REVENUE_TYPE)) <
           8 * std::numeric_limits<float>::denorm_min();
}

bool RevenueTracker::GetFirstPurchaseEligibility() { return Prefs().GetInt(FIRST_PURCHASE_ELIGIBILITY_KEY, 0) == 1; }

void RevenueTracker::SetFirstPurchaseEligibility(bool value) {
    Prefs().SetInt(FIRST_PURCHASE_ELIGIBILITY_KEY, value ? 1 : 0);
}

// An amount of 1 is passed for the two current factors, so the result is the factor itself.
std::string RevenueTracker::GetServiceLog() {
    using Platform::NumberText::ToString;
    return "total revenue: " + ToString(GetTotalRevenue()) + "\nad revenue: " + ToString(GetTotalAdRevenue()) +
           "\niap revenue: " + ToString(GetTotalPurchased()) + "\nbanner revenue: " + ToString(GetBannerRevenue()) +
           "\ninter revenue: " + ToString(GetInterRevenue()) + "\nrewarded revenue: " + ToString(GetRewardedRevenue()) +
           "\nfirst purchase eligibility: " + (GetFirstPurchaseEligibility() ? "True" : "False") +
           "\nzeroth day equalized revenue: " + ToString(GetTotalRevenueZerothDayEqualized()) +
           "\nthird day equalized revenue: " + ToString(GetTotalRevenueThirdDayEqualized()) +
           "\ncurrent zeroth day factor: " + ToString(GetZerothDayEqualizedRevenue(1)) +
           "\ncurrent third day factor: " + ToString(GetThirdDayEqualizedRevenue(1));
}

std::string RevenueTracker::CentsText(float level) {
    // A level of 4.99 gives "499". For ties, 0.125 becomes 12.5 and gives "12", while 0.375
    // becomes 37.5 and gives "38".
    const float cents = std::nearbyint(level * 100.0f);  // the default rounding: ties to even
    return std::to_string(static_cast<long long>(cents));
}

void RevenueTracker::ResetForTests() {
    // The fresh state has loaded set to false, so the next getter reads the totals from the store
    // again.
    TheRevenueTrackerState() = RevenueTrackerState{};
}

}  // namespace Lanmere::Corvane::GameData
