/*
 * Checks how BaseAdManager decides, on each load, between an adapter's real controller and a
 * placeholder that names why no ad is available. A scripted adapter creates counting controllers
 * on request, so the tests can tell a newly created controller from one that was kept, switched
 * off and switched on again. User status, Play Pass, level, days and remote config are set first
 * and take effect at the next load call, since the manager's component for a type changes only
 * there. The last tests use the placeholders without any adapter and check their answers, log
 * lines and kept flags.
 */
#include "sdk/monetization/ads/BaseAdManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/core/user/UserData.h"
#include "sdk/device/PlayPassManager.h"
#include "sdk/monetization/ads/AdManagerPlaceholder.h"
#include "sdk/monetization/ads/AdPlaceholders.h"
#include "sdk/monetization/ads/BannerConfig.h"
#include "sdk/monetization/ads/FullscreenAdConfig.h"
#include "sdk/tests/monetization/ads/ScriptedBanner.h"
#include "sdk/tests/monetization/ads/ScriptedInterstitial.h"
#include "sdk/tests/monetization/ads/ScriptedRewarded.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Monetization::Internal {
namespace {

using Platform::Engine::LogType;
using ::testing::Contains;

// What a real controller was asked.
struct Counts {
    // A real controller activates once as part of its own start, so 1 is the count before any
    // switch back from a placeholder.
    int activations = 0;
    int deactivations = 0;
    int initializations = 0;
    int refreshes = 0;
};

struct Counted {
    // The virtual destructor makes this type polymorphic, which lets Of cast sideways from an
    // IAdComponent pointer to the Counted part of the same object.
    virtual ~Counted() = default;
    Counts counts;
};

// The scripted banner, counting what the manager asks of it.
struct CountingBanner final : ScriptedAds::ScriptedBannerController, Counted {
    // The call is counted and then passed on, so the scripted banner keeps its normal behaviour.
    // The other overrides do the same, except RefreshAdUnitIds, which is counted and goes no
    // further.
    void Activate() override {
        ++counts.activations;
        ScriptedBannerController::Activate();
    }
    void Deactivate() override {
        ++counts.deactivations;
        ScriptedBannerController::Deactivate();
    }
    void OnInitialized() override {
        ++counts.initializations;
        ScriptedBannerController::OnInitialized();
    }
    void RefreshAdUnitIds() override { ++counts.refreshes; }
};

// The scripted interstitial, counting what the manager asks of it.
struct CountingInterstitial final : ScriptedAds::ScriptedInterstitialController, Counted {
    void Activate() override {
        ++counts.activations;
        ScriptedInterstitialController::Activate();
    }
    void Deactivate() override {
        ++counts.deactivations;
        ScriptedInterstitialController::Deactivate();
    }
    void OnInitialized() override {
        ++counts.initializations;
        ScriptedInterstitialController::OnInitialized();
    }
    void RefreshAdUnitIds() override { ++counts.refreshes; }
};

// The scripted rewarded controller, counting what the manager asks of it.
struct CountingRewarded final : ScriptedAds::ScriptedRewardedController, Counted {
    void Activate() override {
        ++counts.activations;
        ScriptedRewardedController::Activate();
    }
    void Deactivate() override {
        ++counts.deactivations;
        ScriptedRewardedController::Deactivate();
    }
    void OnInitialized() override {
        ++counts.initializations;
        ScriptedRewardedController::OnInitialized();
    }
    void RefreshAdUnitIds() override { ++counts.refreshes; }
};

// An adapter whose activations create counting controllers, or refuse.
class ScriptedAdapter final : public BaseAdManager {
public:
    // Read at each activation, so a test can flip it between two loads to model an adapter that
    // becomes available later.
    bool refuse = false;
    // Counts requests from the manager, refused ones included, and so shows whether the manager
    // asked the adapter at all.
    int adapterActivations = 0;

    // There is no SDK to start, so only the base class's flag is raised.
    void InitializeSDK() override { initInvoked_ = true; }
    bool ActivateBannerComponent() override { return Provide<CountingBanner>(&BaseAdManager::SetBannerComponent); }
    bool ActivateInterstitialComponent() override {
        return Provide<CountingInterstitial>(&BaseAdManager::SetInterstitialComponent);
    }
    bool ActivateRewardedVideoComponent() override {
        return Provide<CountingRewarded>(&BaseAdManager::SetRewardedVideoComponent);
    }
    void OpenTestPanel() override {}

    // Stands in for a full reload. Each of the three loaders decides for its own ad type, so one
    // may end in a placeholder while another gets a real controller.
    void LoadAll() {
        LoadBannerComponent();
        LoadInterstitialComponent();
        LoadRewardedComponent();
    }
    // Valid only for the counting controllers: a placeholder has no Counted part, and the
    // reference cast then throws std::bad_cast. The result is a live reference, so a caller that
    // wants an earlier state must copy it.
    static Counts& Of(IAdComponent* component) { return dynamic_cast<Counted&>(*component).counts; }

private:
    template <class C, class I>
    bool Provide(void (BaseAdManager::*setter)(std::unique_ptr<I>)) {
        ++adapterActivations;
        if (refuse) return false;
        (this->*setter)(std::make_unique<C>());
        return true;
    }
};

// The component is exactly of the class (a call inside typeid's operand draws a compiler warning).
template <class Type, class C>
bool IsExactly(const C* component) {
    // typeid compares the exact dynamic class, so an object derived from Type does not pass. The
    // null test must come first, because typeid on a dereferenced null pointer throws.
    return component != nullptr && typeid(*component) == typeid(Type);
}
// A macro rather than a function, so a failure is reported at the calling line and shows the
// expression as it was written there.
#define EXPECT_COMPONENT(component, Type) EXPECT_TRUE(IsExactly<Type>(component)) << #component " is not " #Type

class BaseAdManagerTest : public Tests::CorvaneFixture {
protected:
    BaseAdManagerTest() {
        Core::Log::SetLogRate(Core::LogLevel::Verbose);
        Step();
    }
    // The Play Pass state is static and would otherwise stay on for the next test.
    ~BaseAdManagerTest() override { Tools::PlayPassManager::ResetForTests(); }

    static void Remote(std::string key, std::string value) {
        GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(std::move(key), std::move(value));
        // Both config classes are refreshed after the value is stored, so that the next load sees
        // it. Refreshing first would pick up the old value.
        BannerConfig::Refresh();
        FullscreenAdConfig::Refresh();
    }
    void SetLevel(std::int32_t level) { App().Preferences().SetInt(Core::UserData::PROGRESS_KEY, level); }
    void SetDays(int days) {
        Core::SessionTracker::ResetForTests();
        Core::SessionTracker::Init();  // a session to count from
        Core::SessionTracker::ResetForTests();
        // Half a day beyond the wanted number keeps the whole-day count steady: for days = 1 the
        // first open lies 1.5 days back and counts as 1.
        Core::SessionTracker::SaveFirstOpen(Platform::DateTime::UtcNow().AddDays(-days - 0.5));
        Core::SessionTracker::Init();
        ASSERT_EQ(Core::SessionTracker::DaysSinceFirstOpen(), days);
    }

    ScriptedAdapter adapter;
};

TEST_F(BaseAdManagerTest, ANoAdsUserGetsTheVipBannerAndKeepsTheFullscreenControllers) {
    // Level 50 and 5 days keep the level and day gates out of the way, so the no-ads status alone
    // decides the banner.
    SetLevel(50);
    SetDays(5);
    Core::UserData::SetNoAds();
    adapter.LoadAll();
    EXPECT_COMPONENT(adapter.Banner(), BannerVipPlaceholder);
    EXPECT_COMPONENT(adapter.Interstitial(), CountingInterstitial);
    EXPECT_COMPONENT(adapter.RewardedVideo(), CountingRewarded);
    EXPECT_EQ(adapter.Of(adapter.Interstitial()).initializations, 1);

    // The admin's forced status wins over the user's: on shows the banner, off hides it again.
    Admin::SuperUser::SetForcedAdsForTests(true);
    adapter.LoadBannerComponent();
    EXPECT_COMPONENT(adapter.Banner(), CountingBanner);
    Admin::SuperUser::SetForcedAdsForTests(false);
    // With no-ads revoked, only the forced status can still hide the banner, so the placeholder
    // below is owed to it alone.
    Core::UserData::RevokeNoAds();
    adapter.LoadAll();
    EXPECT_COMPONENT(adapter.Banner(), BannerVipPlaceholder);
    EXPECT_COMPONENT(adapter.Interstitial(), CountingInterstitial);
    // Banner now returns the placeholder, while the real controller is still held behind it and
    // reachable through StoredBannerComponent, deactivated once.
    EXPECT_EQ(adapter.Of(adapter.StoredBannerComponent()).deactivations, 1);
}

TEST_F(BaseAdManagerTest, LevelAndDayConditionsChooseBetweenTheRealControllerAndTheirPlaceholders) {
    enum Expect { Real, Days, Level };
    struct Case {
        const char* logic;
        int level;
        int days;
        Expect banner;  // banner minimum level 10, minimum days 3
        Expect inter;   // interstitial minimum level 10, minimum days 3
    };
    // With minimums of 10 levels and 3 days, the interstitial level test already passes at 9, but
    // the banner's does not. Under OR one passing test is enough, so level 5 with 3 days is real.
    // When both tests fail, as at level 8 with 1 day, the days placeholder is chosen.
    for (const Case& c : {Case{"AND", 5, 1, Days, Days},  // the day test comes first
                          Case{"AND", 5, 3, Level, Level}, Case{"AND", 9, 3, Level, Real},  // one level early
                          Case{"AND", 10, 3, Real, Real}, Case{"OR", 10, 1, Real, Real},
                          Case{"OR", 5, 3, Real, Real}, Case{"OR", 8, 1, Days, Days}}) {
        SCOPED_TRACE(std::string(c.logic) + " level " + std::to_string(c.level) + " days " + std::to_string(c.days));
        // The two configs use different key names for the same conditions: min_days and
        // constraint_config here, min_required_days and constraint_logic for the interstitial.
        Remote("CRV_banner_config", std::string(R"({"min_level":10,"min_days":3,"constraint_config":")") + c.logic + "\"}");
        Remote("CRV_inter_config", std::string(R"({"min_level":10,"min_required_days":3,"constraint_logic":")") + c.logic + "\"}");
        SetLevel(c.level);
        SetDays(c.days);
        // A new manager for each case, since components kept from the case before would influence
        // what a load does.
        ScriptedAdapter manager;
        manager.LoadAll();
        switch (c.banner) {
            case Real: EXPECT_COMPONENT(manager.Banner(), CountingBanner); break;
            case Days: EXPECT_COMPONENT(manager.Banner(), BannerInsufficientDaysPlaceholder); break;
            case Level: EXPECT_COMPONENT(manager.Banner(), BannerLLPlaceholder); break;
        }
        switch (c.inter) {
            case Real: EXPECT_COMPONENT(manager.Interstitial(), CountingInterstitial); break;
            case Days: EXPECT_COMPONENT(manager.Interstitial(), InterstitialInsufficientDaysPlaceholder); break;
            case Level: EXPECT_COMPONENT(manager.Interstitial(), InterstitialLLPlaceholder); break;
        }
        // Rewarded videos have no level or day gate, so the real controller is expected in every
        // row, even at level 5 with 1 day.
        EXPECT_COMPONENT(manager.RewardedVideo(), CountingRewarded);
    }
}

TEST_F(BaseAdManagerTest, AnUnchangedReloadKeepsTheSameComponentsUntouched) {
    Remote("CRV_banner_config", R"({"min_level":10})");
    SetLevel(5);
    adapter.LoadAll();
    IBannerController* placeholder = adapter.Banner();
    IInterstitialController* inter = adapter.Interstitial();
    // This must be a copy. Of returns a reference to the running counters, and comparing that with
    // itself after the reload would prove nothing.
    const Counts before = adapter.Of(inter);
    adapter.LoadAll();
    EXPECT_EQ(adapter.Banner(), placeholder) << "no new placeholder of the class already installed";
    EXPECT_EQ(adapter.Interstitial(), inter);
    EXPECT_EQ(adapter.Of(inter).activations, before.activations);
    EXPECT_EQ(adapter.Of(inter).deactivations, 0);
    // The banner stays below its minimum level 10, so its gate stops the load before the adapter
    // is asked. That leaves two requests, and the second load adds none.
    EXPECT_EQ(adapter.adapterActivations, 2) << "interstitial and rewarded, once each";
}

TEST_F(BaseAdManagerTest, PlayPassSwitchesTheSameControllersOffAndOnWithoutASecondInitialize) {
    SetLevel(50);
    adapter.LoadAll();
    // These pointers stay valid through the switch because the manager keeps the real controllers
    // alive while placeholders answer for them.
    IBannerController* banner = adapter.Banner();
    IInterstitialController* inter = adapter.Interstitial();
    IRewardedController* rewarded = adapter.RewardedVideo();

    Tools::PlayPassManager::SetActiveForTests(true);
    adapter.LoadAll();
    EXPECT_COMPONENT(adapter.Banner(), BannerPlayPassPlaceholder);
    EXPECT_COMPONENT(adapter.Interstitial(), InterstitialPlayPassPlaceholder);
    EXPECT_COMPONENT(adapter.RewardedVideo(), RewardedPlayPassPlaceholder);
    for (IAdComponent* real : std::vector<IAdComponent*>{banner, inter, rewarded}) {
        EXPECT_EQ(adapter.Of(real).deactivations, 1);
    }

    Tools::PlayPassManager::SetActiveForTests(false);
    adapter.LoadAll();
    EXPECT_EQ(adapter.Banner(), banner);
    EXPECT_EQ(adapter.Interstitial(), inter);
    EXPECT_EQ(adapter.RewardedVideo(), rewarded);
    for (IAdComponent* real : std::vector<IAdComponent*>{banner, inter, rewarded}) {
        const Counts& counts = adapter.Of(real);
        // On return the manager activates the stored controller and refreshes its ad unit ids once
        // instead of initializing it again. The first load needs no refresh, so the total is 1.
        EXPECT_EQ(counts.initializations, 1);
        EXPECT_EQ(counts.activations, 2) << "its own start, then the return";
        EXPECT_EQ(counts.refreshes, 1);
    }
    // Three requests from the first load. Switching back takes the stored controllers and does not
    // ask the adapter again.
    EXPECT_EQ(adapter.adapterActivations, 3);
}

TEST_F(BaseAdManagerTest, AnAdapterThatRefusesLeavesTheGenericPlaceholderAndIsAskedAgain) {
    SetLevel(50);
    adapter.refuse = true;
    adapter.LoadAll();
    EXPECT_COMPONENT(adapter.Banner(), BannerPlaceholder);
    EXPECT_COMPONENT(adapter.Interstitial(), InterstitialPlaceholder);
    EXPECT_COMPONENT(adapter.RewardedVideo(), RewardedPlaceholder);
    adapter.refuse = false;
    adapter.LoadAll();
    // Three refused requests and three granted ones. A refusal is not remembered, so the next load
    // tries again, unlike a controller that was provided once and is then reused.
    EXPECT_EQ(adapter.adapterActivations, 6);
    EXPECT_COMPONENT(adapter.Banner(), CountingBanner);
    EXPECT_COMPONENT(adapter.Interstitial(), CountingInterstitial);
    EXPECT_EQ(adapter.Of(adapter.RewardedVideo()).initializations, 1);
}

// ---- the placeholders ----

TEST_F(BaseAdManagerTest, WithoutAnAdapterTheComponentsAnswerAtOnce) {
    SetLevel(50);
    AdManagerPlaceholder none;
    none.LoadBannerComponent();
    none.LoadInterstitialComponent();
    none.LoadRewardedComponent();
    EXPECT_EQ(none.Interstitial()->CanShow({}), AdAttemptResult::NotReady);
    // Ready is true although there is no ad, and Show then reports NotReady through the callback
    // before it returns, so the result can be checked right away.
    EXPECT_TRUE(none.RewardedVideo()->IsReady());
    std::vector<RewardedAttemptResult> rewardedResults;
    none.RewardedVideo()->Show(GameData::ScreenInternal("Level"), "hint",
                               [&](RewardedAttemptResult r) { rewardedResults.push_back(r); });
    EXPECT_THAT(rewardedResults, ::testing::ElementsAre(RewardedAttemptResult::NotReady));
    none.Banner()->Show();
    EXPECT_FALSE(none.Banner()->OnScreen());
    EXPECT_THAT(SdkLines(LogType::Info), Contains("CORVANE/BNR: Banner component is not initialized"));
    // Show on the placeholder must leave this flag alone. Hide and Destroy below do set their
    // flags, which are static and therefore outlast the placeholder object.
    EXPECT_FALSE(BannerPlaceholder::ManualHide) << "kept for the real banner";
    none.Banner()->Hide();
    none.Banner()->Destroy();
    EXPECT_TRUE(BannerPlaceholder::ManualHide);
    EXPECT_TRUE(BannerPlaceholder::ManualDestroy);

    // Play Pass: the full-screen attempts answer -911.
    Tools::PlayPassManager::SetActiveForTests(true);
    // The components change only on a load, so both are loaded again after Play Pass is switched
    // on.
    none.LoadInterstitialComponent();
    none.LoadRewardedComponent();
    std::vector<AdAttemptResult> interResults;
    none.Interstitial()->Show(GameData::ScreenInternal("Level"), "level_end",
                              [&](AdAttemptResult r) { interResults.push_back(r); }, {});
    none.RewardedVideo()->Show(GameData::ScreenInternal("Level"), "hint",
                               [&](RewardedAttemptResult r) { rewardedResults.push_back(r); });
    // A null callback is accepted, and the result list below therefore grows by one Play Pass
    // entry, not two.
    none.RewardedVideo()->Show(GameData::ScreenInternal("Level"), "hint", nullptr);  // only logs and reports
    EXPECT_THAT(interResults, ::testing::ElementsAre(AdAttemptResult::PlayPass));
    EXPECT_THAT(rewardedResults, ::testing::ElementsAre(RewardedAttemptResult::NotReady, RewardedAttemptResult::PlayPass));
    // Under Play Pass the rewarded placeholder reports not ready, the opposite of the generic
    // placeholder checked above.
    EXPECT_FALSE(none.RewardedVideo()->IsReady());
    EXPECT_THAT(SdkLines(LogType::Info), Contains("CORVANE/RWD: Component is not initialized. Play Pass is active"));
}

TEST_F(BaseAdManagerTest, TheGatingPlaceholdersNameTheirReason) {
    Remote("CRV_banner_config", R"({"min_level":12,"min_days":4})");
    Remote("CRV_inter_config", R"({"min_level":10,"min_required_days":3})");
    SetDays(1);
    AdConditionModifier anyLevel;
    anyLevel.MinimumLevel = 0;
    InterstitialLLPlaceholder lowLevel;
    EXPECT_EQ(lowLevel.CanShow(anyLevel), AdAttemptResult::LowLevel) << "the modifier changes nothing";
    lowLevel.Show(GameData::ScreenInternal("Level"), "level_end", nullptr, {});
    // The count is 1 after one CanShow and one Show with a null callback, so only the attempt to
    // show is counted, not the question.
    EXPECT_EQ(Admin::SuperUser::InterStats().LowLevelCount, 1);
    InterstitialInsufficientDaysPlaceholder days;
    EXPECT_EQ(days.CanShow({}), AdAttemptResult::InsufficientDays);
    days.Show(GameData::ScreenInternal("Level"), "level_end", nullptr, {});
    days.SkipNextBgInter(true);
    EXPECT_EQ(InterstitialFirstSessionPlaceholder().CanShow({}), AdAttemptResult::NoAdFirstSession);
    BannerInsufficientDaysPlaceholder bannerDays;
    bannerDays.Show();
    BannerLLPlaceholder bannerLevel;
    bannerLevel.Create();
    const auto lines = SdkLines(LogType::Info);
    // The days in these lines are those still missing, the levels are the configured minimums.
    // With one day passed, the interstitial minimum of 3 prints 2 and the banner minimum of 4
    // prints 3, while levels 10 and 12 appear unchanged.
    for (const char* line :
         {"CORVANE/INT: Component is not initialized. (Low Level, Required Level: 10)",
          "CORVANE/INT: Component is not initialized. (Insufficient days since first open, Required Days: 2)",
          "CORVANE/INT: Component is not initialized. (Insufficient days since first open)",
          "CORVANE/BNR: Banner component is not initialized. (Insufficient days since first open, Required Days: 3, Required Level: 12)",
          "CORVANE/BNR: Banner component is not initialized. (Low Level, Required Level: 12)"}) {
        EXPECT_THAT(lines, Contains(line));
    }
}

}  // namespace
}  // namespace Lanmere::Corvane::Monetization::Internal
