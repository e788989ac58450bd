/*
 * Turns mediation rules into one list of wrappers per ad type and picks from those lists the
 * controller that each accessor returns. All state sits in one function-local AdsState, reached
 * through TheAdsState, which also makes sure a placeholder manager exists. EarlyInit fills the
 * lists with placeholder rules; Init refreshes the configurations, runs InitAdManagers and
 * attaches listeners. InitAdManagers filters the rules, adds missing defaults, checks ad units,
 * rebuilds the lists and reloads the components. Progress, new-day and status listeners later
 * trigger further reloads, and Shutdown empties the state and detaches those listeners.
 */
#include "sdk/monetization/ads/Ads.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/TypeRegistry.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/base/EntryPoints.h"
#include "sdk/core/base/Reporting.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/core/user/UserData.h"
#include "sdk/device/PlayPassManager.h"
#include "sdk/monetization/ads/AdManagerPlaceholder.h"
#include "sdk/monetization/ads/AdTypeWrapper.h"
#include "sdk/monetization/ads/BannerConfig.h"
#include "sdk/monetization/ads/FullscreenAdConfig.h"
#include "sdk/monetization/ads/MediationRule.h"
#include "sdk/monetization/ads/RewardedInterController.h"

namespace Lanmere::Corvane::Monetization {
namespace {

using Internal::IAdManager;

// The fallback mediations, in order.
constexpr std::string_view kMediationOrder[] = {"max", "admob"};

// The lists own their wrappers and managers through unique_ptr, so a manager's address stays the
// same when its vector grows and GetAdManager can hand out references.
struct AdsState {
    std::vector<std::unique_ptr<BannerWrapper>> banners;
    std::vector<std::unique_ptr<InterstitialWrapper>> interstitials;
    std::vector<std::unique_ptr<RewardedWrapper>> rewarded;
    // Mediation key → manager, in insertion order; the placeholder first; never removed.
    std::vector<std::pair<std::string, std::unique_ptr<IAdManager>>> managers;
    // Not owned: whoever sets it must keep it alive until it is replaced or Shutdown clears it.
    // Null selects the built-in controller.
    Internal::IRewardedInter* rewardedInter = nullptr;
    AdType lastShownFullscreenAdType = AdType::Unknown;
    // Set by PrepareForLowLevelInterstitial and cleared only when Shutdown replaces the whole
    // state.
    bool lowLevelInterstitialPreparation = false;
    bool bannerMultipleMediation = false;
    bool interstitialMultipleMediation = false;
    bool rewardedMultipleMediation = false;
};

AdsState& TheAdsState() {
    static AdsState state;
    // Tested on every call and not just at construction, because Shutdown leaves the list empty;
    // the next access then seeds it again. GetAdManager relies on this when it takes front().
    if (state.managers.empty()) {
        state.managers.emplace_back(std::string(Ads::DEFAULT_MEDIATION), std::make_unique<Internal::AdManagerPlaceholder>());
    }
    return state;
}

// "max" → "Max", "ADMOB" → "Admob": the first letter upper-cased, the rest lower-cased.
std::string ManagerKey(std::string_view name) {
    std::string key = LowerAscii(name);
    // After lower-casing, only a first character from a to z is raised. An empty name stays empty
    // and a leading digit is kept. "Placeholder" comes out unchanged, so it matches the seeded
    // entry.
    if (!key.empty() && key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 'a' + 'A');
    return key;
}

// The manager under the key, made from its adapter class when the build has one; none otherwise.
IAdManager* FindOrCreateManager(const std::string& key) {
    // Looks through the managers already made before asking the registry, so each key gets at most
    // one entry. A failed lookup is not remembered, and the next call for that key asks the
    // registry again.
    AdsState& state = TheAdsState();
    for (auto& [existing, manager] : state.managers) {
        if (existing == key) return manager.get();
    }
    // An empty key would build a class name with blank parts, so it ends here, and GetAdManager
    // goes on to its fallbacks.
    if (key.empty()) return nullptr;
    // The key appears as namespace, class prefix and module part. "Admob" gives
    // "Lanmere.Corvane.Monetization.Internal.Admob.AdmobAdManager, Corvane.Mediation.Admob.Core",
    // so the letter case made by ManagerKey is part of the lookup.
    const std::string className = std::string(Ads::MANAGER_NAMESPACE) + "." + key + "." + key + "AdManager";
    const Platform::TypeInfo* type =
        Platform::TypeRegistry::Global().Find(className + ", Corvane.Mediation." + key + ".Core");
    if (type == nullptr) return nullptr;
    std::unique_ptr<IAdManager> manager = Platform::TypeRegistry::Global().Create<IAdManager>(*type);
    if (!manager) return nullptr;
    // Runs once per manager, on creation; later lookups return from the loop above.
    manager->InitializeSDK();
    state.managers.emplace_back(key, std::move(manager));
    return state.managers.back().second.get();
}

MediationRule RuleOf(std::string_view mediation, float multiplier) {
    MediationRule rule;
    rule.mediationName = std::string(mediation);
    rule.multiplier = multiplier;
    return rule;
}

// A single rule for "max" with multiplier 1. It stands in for a missing rule list, for a missing
// main rule and for rules whose ad units are not configured.
MediationRule::Rules DefaultRules() { return {RuleOf(kMediationOrder[0], 1.0f)}; }

// The rules of one type without those whose interval does not read (each dropped with an error),
// so that one bad rule cannot break the rebuild.
MediationRule::Rules ReadableRules(const std::optional<MediationRule::Rules>& rules, std::string_view kind) {
    // An absent list gives an empty result, which InitAdManagers then replaces with the default
    // rules.
    MediationRule::Rules kept;
    if (!rules) return kept;
    for (const auto& rule : *rules) {
        // An entry without a value has no intervals to check and passes through; Rebuild skips it
        // later.
        if (rule && !AdTypeWrapper::HasReadableIntervals(*rule)) {
            Core::Log::Error("ADS", std::string(kind) + " rule for " + rule->mediationName +
                                        " dropped: its intervals do not read (Level Interval: \"" + rule->levelInterval +
                                        "\", Days Interval: \"" + rule->daysInterval + "\")");
            continue;
        }
        kept.push_back(rule);
    }
    return kept;
}

// The names and CorvaneData getters of one ad type, so that ValidateAdUnits can serve all three
// types. The getters are member pointers, called only when a unit is really checked.
struct UnitsOfType {
    std::string_view kind;        // "Banner", "Interstitial", "Rewarded"
    std::string_view lowerKind;   // "banner", …
    const std::string& (Core::CorvaneData::*maxMulti)() const;
    const std::string& (Core::CorvaneData::*admobMulti)() const;
    const std::string& (Core::CorvaneData::*admobPlain)() const;
};

// UnitOf returns a reference, so the empty text needs static storage to outlive the call.
const std::string& NoUnit() {
    static const std::string none;
    return none;
}

// Without a CorvaneData instance every unit reads as empty, which ValidateAdUnits treats as not
// configured.
const std::string& UnitOf(const std::string& (Core::CorvaneData::*getter)() const) {
    const Core::CorvaneData* data = Core::CorvaneData::Instance();
    return data != nullptr ? (data->*getter)() : NoUnit();
}

// Checks the ad units a type's mediations need; reverts the rules to the default set where they are
// not configured. Answers the type's multiple-mediation flag.
bool ValidateAdUnits(MediationRule::Rules& rules, const UnitsOfType& units) {
    const std::vector<std::string> names = MediationRule::GetUniqueMediations(rules);
    const auto has = [&names](std::string_view name) { return std::find(names.begin(), names.end(), name) != names.end(); };
    // With several mediations, both "max" and "admob" must be among the names and have a
    // multi-mediation unit. For "max" and "admob" with an empty AdMob unit, the rules shrink to
    // the default "max" rule and the flag is false. A pair without "admob" reverts in the same
    // way.
    if (names.size() > 1) {
        const bool maxReady = has("max") && !UnitOf(units.maxMulti).empty();
        const bool admobReady = has("admob") && !UnitOf(units.admobMulti).empty();
        if (maxReady && admobReady) return true;
        Core::Log::Verbose("ADS", std::string(units.kind) +
                                      " multi mediation ad units not properly configured, reverting to default mediation. "
                                      "Max ready: " + (maxReady ? "True" : "False") +
                                      ", AdMob ready: " + (admobReady ? "True" : "False"));
        rules = DefaultRules();
        return false;
    }
    // A lone "admob" is checked against its plain unit, not the multi-mediation one. Any other
    // single mediation passes without a unit check.
    if (names.size() == 1 && names[0] == "admob" && UnitOf(units.admobPlain).empty()) {
        Core::Log::Verbose("ADS", "AdMob " + std::string(units.lowerKind) + " ad units not configured, reverting to default mediation.");
        rules = DefaultRules();
    }
    return false;
}

// Empties the list before building, so old and new wrappers of one type never coexist. Rule order
// is kept and entries without a value are left out.
template <class Wrapper>
void Rebuild(std::vector<std::unique_ptr<Wrapper>>& wrappers, const MediationRule::Rules& rules) {
    wrappers.clear();
    for (const auto& rule : rules) {
        if (rule) wrappers.push_back(std::make_unique<Wrapper>(*rule));
    }
}

std::int32_t Progress() { return Core::UserData::GetProgress(); }
std::int32_t DaysSinceFirstOpen() { return Core::SessionTracker::DaysSinceFirstOpen(); }

// The new status value is ignored: a change in either direction reloads the components.
void ReloadOnStateChange(bool) { Ads::ReloadAdComponents(); }

// Declared ahead because the listener factories below take these functions' addresses, while each
// function uses its factory to detach itself.
void BannerLowLevelCheck(std::int32_t progress);
void InterstitialLowLevelCheck(std::int32_t progress);
void BannerNewDayCheck();
void InterstitialNewDayCheck();

// Adding and removing both go through this factory, so both sides build the listener from the same
// function and the same name. Change either one here and not at a call site. The factories below
// follow the same pattern.
Core::UserData::ProgressListener BannerLowLevelListener() {
    return Platform::MakeListener(&BannerLowLevelCheck, "BannerLowLevelCheck");
}
Core::UserData::ProgressListener InterstitialLowLevelListener() {
    return Platform::MakeListener(&InterstitialLowLevelCheck, "InterstitialLowLevelCheck");
}
Core::SessionTracker::Action BannerNewDayListener() { return Platform::MakeListener(&BannerNewDayCheck, "BannerNewDayCheck"); }
Core::SessionTracker::Action InterstitialNewDayListener() {
    return Platform::MakeListener(&InterstitialNewDayCheck, "InterstitialNewDayCheck");
}
Core::UserData::StatusListener StatusReloadListener() {
    return Platform::MakeListener(&ReloadOnStateChange, "ReloadOnStateChange");
}

// Fires one reload and then detaches. With a minimum of 10, progress 9 leaves a gap of 1 and
// waits; progress 10 leaves 0 and reloads. The minimum is read on every call, so a refreshed
// configuration counts.
void BannerLowLevelCheck(std::int32_t progress) {
    if (Ads::BannerMinimumLevel() - progress > 0) return;
    Ads::ReloadAdComponents();
    Core::UserData::RemoveProgressListener(BannerLowLevelListener());
}

// With a minimum of 5, progress 3 leaves a gap of 2 and waits, while progress 4 leaves 1, reloads
// and detaches.
void InterstitialLowLevelCheck(std::int32_t progress) {
    // One level early, so that an ad is loaded when the minimum is reached.
    if (Ads::InterstitialMinimumLevel() - progress > 1) return;
    Ads::ReloadAdComponents();
    Core::UserData::RemoveProgressListener(InterstitialLowLevelListener());
}

// The day counterpart of the level check: it waits while days are still missing, then reloads once
// and stops listening.
void BannerNewDayCheck() {
    if (Ads::BannerMinimumDays() - DaysSinceFirstOpen() > 0) return;
    Ads::ReloadAdComponents();
    Core::SessionTracker::RemoveNewDayListener(BannerNewDayListener());
}

void InterstitialNewDayCheck() {
    if (Ads::InterstitialMinimumDays() - DaysSinceFirstOpen() > 0) return;
    Ads::ReloadAdComponents();
    Core::SessionTracker::RemoveNewDayListener(InterstitialNewDayListener());
}

void InitAdManagersFromRemote() { Ads::InitAdManagers(); }
void RefreshBannerConfig() { BannerConfig::Refresh(); }
void RefreshFullscreenAdConfig() { FullscreenAdConfig::Refresh(); }

bool EqualsIgnoringCase(std::string_view text, std::string_view word) { return LowerAscii(text) == LowerAscii(word); }

}  // namespace

// Chooses from the current list at each call, so the answer can change after a rebuild or reload;
// callers should ask again instead of keeping the pointer.
Internal::IBannerController* Ads::Banner() { return BannerWrapper::GetBestAdController(TheAdsState().banners); }

Internal::IInterstitialController* Ads::Interstitial() {
    return InterstitialWrapper::GetBestAdController(TheAdsState().interstitials);
}

Internal::IRewardedController* Ads::RewardedVideo() { return RewardedWrapper::GetBestAdController(TheAdsState().rewarded); }

Internal::IRewardedInter* Ads::RewardedInter() {
    Internal::IRewardedInter* controller = TheAdsState().rewardedInter;
    return controller != nullptr ? controller : &Internal::RewardedInterController::Instance();
}
void Ads::SetRewardedInter(Internal::IRewardedInter* controller) { TheAdsState().rewardedInter = controller; }

std::int32_t Ads::BannerMinimumLevel() { return BannerConfig::BannerMinLevel(); }
std::int32_t Ads::BannerMinimumDays() { return BannerConfig::BannerMinDays(); }
// Any text other than "OR", including an empty one, answers false.
bool Ads::IsBannerConstraintLogicOr() { return EqualsIgnoringCase(BannerConfig::ConstraintConfig(), "OR"); }
std::int32_t Ads::InterstitialMinimumLevel() { return FullscreenAdConfig::InterstitialConfig::MinLevel(); }
std::int32_t Ads::InterstitialMinimumDays() { return FullscreenAdConfig::InterstitialConfig::MinRequiredDays(); }
bool Ads::IsInterConstraintLogicOr() {
    return EqualsIgnoringCase(FullscreenAdConfig::InterstitialConfig::ConstraintLogic(), "OR");
}

void Ads::EarlyInit() {
    Core::Internal::EntryPoints::Record<Ads>("EarlyInit");
    AdsState& state = TheAdsState();
    // Uses the key of the seeded manager and a multiplier of 0. The first InitAdManagers clears
    // these wrappers through Rebuild.
    const MediationRule placeholder = RuleOf(DEFAULT_MEDIATION, 0.0f);
    state.banners.push_back(std::make_unique<BannerWrapper>(placeholder));
    state.interstitials.push_back(std::make_unique<InterstitialWrapper>(placeholder));
    state.rewarded.push_back(std::make_unique<RewardedWrapper>(placeholder));
    ReloadAdComponents();
    Core::Internal::Reporting::SetCustomKey(LAST_EVENT_KEY, "ads_early_init");
}

void Ads::Init() {
    Core::Internal::EntryPoints::Record<Ads>("Init");
    using GameData::RemoteConfigManager;
    // Both configurations must be refreshed before the checks below, which take their minimum
    // levels and days from them.
    BannerConfig::Refresh();
    FullscreenAdConfig::Refresh();
    InitAdManagers();
    // Once more after the first fetch, when it has no outcome yet (otherwise these are dropped).
    RemoteConfigManager::AddFetchListener(Platform::MakeListener(&RefreshBannerConfig, "RefreshBannerConfig"));
    // The listeners are added in the same order as the direct calls above: configurations first,
    // then the rules.
    RemoteConfigManager::AddFetchListener(Platform::MakeListener(&RefreshFullscreenAdConfig, "RefreshFullscreenAdConfig"));
    RemoteConfigManager::AddFetchListener(Platform::MakeListener(&InitAdManagersFromRemote, "InitAdManagers"));

    // Each condition is the exact opposite of the early return's counterpart in its check: a
    // listener is attached only while the threshold is still ahead. A gap of 0 needs none, since
    // the reload has already run.
    if (BannerMinimumLevel() - Progress() >= 1) Core::UserData::AddProgressListener(BannerLowLevelListener());
    if (BannerMinimumDays() - DaysSinceFirstOpen() >= 1) Core::SessionTracker::AddNewDayListener(BannerNewDayListener());
    // The limit is 2 and not 1 because the interstitial check already reloads at a gap of 1. Once
    // early preparation has been requested, that reload is no longer needed.
    if (InterstitialMinimumLevel() - Progress() >= 2 && !TheAdsState().lowLevelInterstitialPreparation) {
        Core::UserData::AddProgressListener(InterstitialLowLevelListener());
    }
    if (InterstitialMinimumDays() - DaysSinceFirstOpen() >= 1) {
        Core::SessionTracker::AddNewDayListener(InterstitialNewDayListener());
    }
    // One listener serves the no-ads, pro and Play Pass changes, as each calls for the same
    // reload.
    Core::UserData::AddNoAdsStatusListener(StatusReloadListener());
    Core::UserData::AddProStatusListener(StatusReloadListener());
    Tools::PlayPassManager::AddStateChangedListener(StatusReloadListener());
    Core::Internal::Reporting::SetCustomKey(LAST_EVENT_KEY, "ads_init");
}

void Ads::InitAdManagers() {
    const MediationConfig config =
        GameData::RemoteConfigManager::GetJsonClass(MediationConfig::RC_KEY, MediationConfig{});
    InitAdManagers(config);
}

void Ads::InitAdManagers(const MediationConfig& config) {
    MediationRule::Rules banner = ReadableRules(config.BannerRules, "Banner");
    MediationRule::Rules interstitial = ReadableRules(config.InterstitialRules, "Interstitial");
    MediationRule::Rules rewarded = ReadableRules(config.RewardedRules, "Rewarded");

    // A banner always runs exactly one unlimited rule.
    if (const MediationRule* main = MediationRule::GetMainRule(banner)) {
        // main points into banner itself. The braces copy the rule into a temporary list before
        // the assignment replaces the old contents, so the pointer is not read after it goes
        // stale.
        if (banner.size() > 1) banner = {*main};
    } else {
        banner = DefaultRules();
    }
    for (MediationRule::Rules* rules : {&interstitial, &rewarded}) {
        if (rules->empty()) {
            *rules = DefaultRules();
        } else if (MediationRule::GetMainRule(*rules) == nullptr) {
            // Appended last, so the configured rules keep their places: one limited "admob" rule
            // becomes "admob", then "max".
            rules->push_back(DefaultRules().front());
        }
    }

    using Core::CorvaneData;
    AdsState& state = TheAdsState();
    // Validation comes before Rebuild because it may replace the rules, and the flags are already
    // up to date when the wrappers are built and reloaded.
    state.bannerMultipleMediation =
        ValidateAdUnits(banner, {"Banner", "banner", &CorvaneData::GetApplovinBannerMultiMediationAdUnit,
                                 &CorvaneData::GetAdMobBannerMultiMediationAdUnit, &CorvaneData::GetAdMobBannerAdUnit});
    state.interstitialMultipleMediation = ValidateAdUnits(
        interstitial, {"Interstitial", "interstitial", &CorvaneData::GetApplovinInterstitialMultiMediationAdUnit,
                       &CorvaneData::GetAdMobInterstitialMultiMediationAdUnit, &CorvaneData::GetAdMobInterstitialAdUnit});
    state.rewardedMultipleMediation =
        ValidateAdUnits(rewarded, {"Rewarded", "rewarded", &CorvaneData::GetApplovinRewardedMultiMediationAdUnit,
                                   &CorvaneData::GetAdMobRewardedMultiMediationAdUnit, &CorvaneData::GetAdMobRewardedAdUnit});

    Rebuild(state.banners, banner);
    Rebuild(state.interstitials, interstitial);
    Rebuild(state.rewarded, rewarded);
    ReloadAdComponents();
}

void Ads::ReloadAdComponents() {
    AdsState& state = TheAdsState();
    BannerWrapper::ReloadAllControllers(state.banners);
    InterstitialWrapper::ReloadAllControllers(state.interstitials);
    RewardedWrapper::ReloadAllControllers(state.rewarded);
}

void Ads::PrepareForLowLevelInterstitial() {
    AdsState& state = TheAdsState();
    // Does nothing on a repeated call or when the gap is below 2, where the normal level check has
    // reached its own reload point.
    if (state.lowLevelInterstitialPreparation || InterstitialMinimumLevel() - Progress() < 2) return;
    // Set before the reload, so LowLevelInterstitialPreparation already answers true while the
    // components are reloaded.
    state.lowLevelInterstitialPreparation = true;
    Core::UserData::RemoveProgressListener(InterstitialLowLevelListener());
    ReloadAdComponents();
}

void Ads::ShowTestSuite(std::string_view mediation) {
    const std::string wanted = LowerAscii(mediation);
    for (auto& [key, manager] : TheAdsState().managers) {
        // Both sides are lower-cased because keys are stored capitalised: "max" finds "Max". Only
        // managers already made are searched, and no match does nothing. An empty name matches the
        // first entry, the placeholder.
        if (LowerAscii(key).find(wanted) != std::string::npos) {
            manager->OpenTestPanel();
            return;
        }
    }
}

Internal::IAdManager& Ads::GetAdManager(std::string_view mediationName) {
    // A name without an adapter falls through: "foo" tries "Foo", then "Max", then "Admob", and
    // ends at the seeded placeholder, so there is always a manager to return.
    if (IAdManager* manager = FindOrCreateManager(ManagerKey(mediationName))) return *manager;
    for (std::string_view fallback : kMediationOrder) {
        if (IAdManager* manager = FindOrCreateManager(ManagerKey(fallback))) return *manager;
    }
    return *TheAdsState().managers.front().second;
}

AdType Ads::LastShownFullscreenAdType() { return TheAdsState().lastShownFullscreenAdType; }
void Ads::SetLastShownFullscreenAdType(AdType type) { TheAdsState().lastShownFullscreenAdType = type; }
bool Ads::LowLevelInterstitialPreparation() { return TheAdsState().lowLevelInterstitialPreparation; }
bool Ads::BannerMultipleMediation() { return TheAdsState().bannerMultipleMediation; }
bool Ads::InterstitialMultipleMediation() { return TheAdsState().interstitialMultipleMediation; }
bool Ads::RewardedMultipleMediation() { return TheAdsState().rewardedMultipleMediation; }
std::size_t Ads::BannerRuleCount() { return TheAdsState().banners.size(); }
std::size_t Ads::InterstitialRuleCount() { return TheAdsState().interstitials.size(); }
std::size_t Ads::RewardedRuleCount() { return TheAdsState().rewarded.size(); }

void Ads::Shutdown() {
    AdsState& state = TheAdsState();
    state.banners.clear();
    state.interstitials.clear();
    state.rewarded.clear();
    // Destroys the managers after the wrappers are gone, and also resets the flags, the last shown
    // type and the rewarded-interstitial override. The local reference avoids seeding a new
    // placeholder here.
    state = AdsState{};
    // Removal is unconditional, whether a check was attached, has already detached itself or was
    // never needed.
    Core::UserData::RemoveProgressListener(BannerLowLevelListener());
    Core::UserData::RemoveProgressListener(InterstitialLowLevelListener());
    Core::SessionTracker::RemoveNewDayListener(BannerNewDayListener());
    Core::SessionTracker::RemoveNewDayListener(InterstitialNewDayListener());
    Core::UserData::RemoveNoAdsStatusListener(StatusReloadListener());
    Core::UserData::RemoveProStatusListener(StatusReloadListener());
    Tools::PlayPassManager::RemoveStateChangedListener(StatusReloadListener());
}

void Ads::ResetForTests() { Shutdown(); }

}  // namespace Lanmere::Corvane::Monetization
