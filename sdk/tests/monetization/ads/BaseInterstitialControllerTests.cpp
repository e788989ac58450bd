/*
 * Exercises the interstitial controller base: whether a show is allowed, how its result comes
 * back, how failed loads are retried, and how a return from the background leads to an ad. A
 * scripted subclass stands in for the ad SDK, so a test answers a load with Fill or a queued
 * script entry and ends a show with Dismiss or FailToPlay. The gates read process-wide state such
 * as the connection, level and no-ads flag. Wait steps frames so that delayed work runs, while
 * LeaveFor jumps the clock between a pause and a resume and is followed by a Wait.
 */
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateCatalog.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/monetization/ads/IPreBGInterScreen.h"
#include "sdk/monetization/ads/BaseInterstitialController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/core/user/UserData.h"
#include "sdk/monetization/ads/FullscreenAdConfig.h"
#include "sdk/tests/monetization/ads/ScriptedInterstitial.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Monetization::Internal {
namespace {

using Platform::Engine::LogType;
using ScriptedAds::ScriptedInterstitialController;
using ::testing::Contains;
using ::testing::ElementsAre;

// A pre-background screen that keeps its completion action for the test to call.
class HeldPreBgScreen final : public Platform::Engine::Cloneable<HeldPreBgScreen>, public IPreBGInterScreen {
public:
    // Static because the controller opens a clone of the template and the test holds no pointer to
    // it. The value outlives the test that sets it, so that test empties it at its end.
    static inline Platform::Listener<void()> onComplete;
    static inline int dismissed = 0;
    void Initialize(Platform::Listener<void()> complete) override { onComplete = std::move(complete); }
    void Dismiss() override { ++dismissed; }
};

class BaseInterstitialControllerTest : public Tests::CorvaneFixture {
protected:
    BaseInterstitialControllerTest() {
        Core::Log::SetLogRate(Core::LogLevel::Verbose);
        Step();
        Core::AppPauseTracker::Init();
        Core::SessionTracker::Init();
        SetLevel(50);
        Online(true);
        StepFrames(10, 1.0);  // past the start's own resume
    }

    static void Remote(std::string key, std::string value) {
        GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(std::move(key), std::move(value));
        FullscreenAdConfig::Refresh();
    }
    void SetLevel(std::int32_t level) { App().Preferences().SetInt(Core::UserData::PROGRESS_KEY, level); }
    static void Online(bool reachable) { Core::ConnectionListener::CompareStatus(reachable); }
    // Real time passing, frame by frame, so that delayed routines run.
    void Wait(double seconds) { StepFrames(static_cast<int>(seconds * 10), 0.1); }
    // A filled and shown interstitial, dismissed.
    void ShowAndDismiss(ScriptedInterstitialController& inter, std::vector<AdAttemptResult>* results = nullptr,
                        AdConditionModifier modifier = {}) {
        // Show only takes up the request, so an ad must be filled and the gates open beforehand;
        // Play and Dismiss then supply the SDK's part. The half second afterwards lets follow-up
        // work run and counts towards the cooldown.
        inter.Show(GameData::ScreenInternal("Level"), "level_end",
                   [results](AdAttemptResult r) {
                       if (results != nullptr) results->push_back(r);
                   },
                   modifier);
        inter.Play();
        inter.Dismiss();
        Wait(0.5);
    }
    // Back from the background after this many seconds.
    void LeaveFor(double seconds) {
        Core::AppPauseTracker::NotifyPause(Core::PauseReason::Unknown);
        AdvanceClock(seconds);
        Core::AppPauseTracker::NotifyResume(Core::PauseReason::Unknown);
    }
};

TEST_F(BaseInterstitialControllerTest, CanShowRunsItsGatesInOrder) {
    Remote("CRV_inter_config", R"({"min_level":5,"max_inter_per_session":2})");
    ScriptedInterstitialController inter;
    EXPECT_EQ(inter.CanShow(), AdAttemptResult::NotReady) << "not initialised";
    inter.Initialize();
    EXPECT_EQ(inter.requests, 1) << "activation loads";
    EXPECT_EQ(inter.CanShow(), AdAttemptResult::NoFillFirstRequest);
    inter.Fill(2.0);
    EXPECT_EQ(inter.CanShow(), AdAttemptResult::Success);
    EXPECT_DOUBLE_EQ(inter.LoadedAdEcpm(), 2.0);

    AdConditionModifier floor;
    floor.MinimumEcpm = 2.5;
    EXPECT_EQ(inter.CanShow(floor), AdAttemptResult::LowEcpm);
    floor.MinimumEcpm = 0;
    EXPECT_EQ(inter.CanShow(floor), AdAttemptResult::Success) << "0 never refuses";

    Online(false);
    EXPECT_EQ(inter.CanShow(), AdAttemptResult::NoConnectionWithFill);
    Online(true);
    SetLevel(4);
    EXPECT_EQ(inter.CanShow(), AdAttemptResult::LowLevel);
    // The modifier replaces the remote minimum of 5 for this one question, so level 4 passes with
    // 0.
    AdConditionModifier anyLevel;
    anyLevel.MinimumLevel = 0;
    EXPECT_EQ(inter.CanShow(anyLevel), AdAttemptResult::Success);
    // The level is still 4, so the level gate would refuse as well; getting NoAds is what proves
    // which gate comes first. The modifier below copies anyLevel for the same reason: waiving
    // no-ads alone would leave LowLevel.
    Core::UserData::SetNoAds();
    EXPECT_EQ(inter.CanShow(), AdAttemptResult::NoAds) << "before every other gate";
    AdConditionModifier ignoreNoAds = anyLevel;
    ignoreNoAds.IgnoreNoAds = true;
    EXPECT_EQ(inter.CanShow(ignoreNoAds), AdAttemptResult::Success);
    Core::UserData::RevokeNoAds();
    SetLevel(50);

    // Consumed: the next answer is a no-fill after a fill.
    ShowAndDismiss(inter);
    // The shown ad is used up and a new load is waiting, which this entry makes fail. After an
    // earlier fill the answer is NoFill and no longer NoFillFirstRequest.
    inter.script.push_back({false});
    inter.AnswerLoads();
    EXPECT_EQ(inter.CanShow(), AdAttemptResult::NoFill);
    Online(false);
    EXPECT_EQ(inter.CanShow(), AdAttemptResult::NoConnection);
}

TEST_F(BaseInterstitialControllerTest, TheCooldownFollowsTheLevelAndTheSessionCapResetsWithANewSession) {
    Remote("CRV_inter_config", R"({"default":60,"change":-5,"every_x_levels":10,"minimum":30,"max_inter_per_session":2})");
    ScriptedInterstitialController inter;
    inter.Initialize();
    struct Case {
        int level;
        double cooldown;
    };
    // The cooldown is default + change × (level / every_x_levels) with whole division, held at
    // minimum: level 9 gives 60, level 10 gives 60 - 5 = 55, level 60 gives 60 - 30 = 30, and
    // level 90 would give 15 but stays at 30.
    for (const Case& c : {Case{9, 60}, Case{10, 55}, Case{60, 30}, Case{90, 30}}) {
        SCOPED_TRACE(c.level);
        SetLevel(c.level);
        inter.ResetSessionInterCount();
        inter.Fill(1.0);
        ShowAndDismiss(inter);
        inter.Fill(1.0);
        // ShowAndDismiss has already let 0.5 s pass, so with a cooldown of 60 the first check
        // falls at 59.5 s and the second at 61 s. The ad filled just before keeps a no-fill from
        // being the answer.
        Wait(c.cooldown - 1);
        EXPECT_EQ(inter.CanShow(), AdAttemptResult::Cooldown);
        Wait(1.5);
        EXPECT_EQ(inter.CanShow(), AdAttemptResult::Success);
    }
    // The third of a session is refused; a new session allows again.
    inter.ResetSessionInterCount();
    // The last case left a filled ad and a finished cooldown, so this show is allowed. Each
    // Wait(31) then passes the 30 s cooldown of level 90, which leaves the session limit as the
    // reason to refuse.
    ShowAndDismiss(inter);
    inter.Fill(1.0);
    Wait(31);
    ShowAndDismiss(inter);
    inter.Fill(1.0);
    Wait(31);
    EXPECT_EQ(inter.SessionInterCount(), 2);
    EXPECT_EQ(inter.CanShow(), AdAttemptResult::SessionLimit);
    LeaveFor(1900);
    Wait(1);
    EXPECT_EQ(inter.SessionInterCount(), 0);
}

TEST_F(BaseInterstitialControllerTest, EveryShowCallsBackExactlyOnce) {
    ScriptedInterstitialController inter;
    inter.Initialize();
    std::vector<AdAttemptResult> results;
    auto record = [&results](AdAttemptResult r) { results.push_back(r); };
    inter.Show(GameData::ScreenInternal("Level"), "level_end", record, {});
    EXPECT_THAT(results, ElementsAre(AdAttemptResult::NoFillFirstRequest)) << "a refusal answers at once";

    inter.Fill(1.0);
    inter.Show(GameData::ScreenInternal("Level"), "level_end", record, {});
    EXPECT_TRUE(Core::AppPauseTracker::IsPausedInternally());
    EXPECT_EQ(results.size(), 1u) << "nothing until the ad ends";
    inter.Play();
    inter.Dismiss();
    EXPECT_THAT(results, ElementsAre(AdAttemptResult::NoFillFirstRequest, AdAttemptResult::Success));
    EXPECT_FALSE(Core::AppPauseTracker::IsPausedInternally());
    EXPECT_EQ(Admin::SuperUser::InterStats().ImpressionCount, 1);

    // A failed play is retried silently once, then answered with -80.
    results.clear();
    inter.Fill(1.0);
    AdConditionModifier noCooldown;
    // The ad above was dismissed with no time passed since; a cooldown of 0 keeps that from
    // refusing this show.
    noCooldown.Cooldown = 0;
    inter.Show(GameData::ScreenInternal("Level"), "level_end", record, noCooldown);
    inter.Fill(1.0);  // the SDK holds another ad for the retry
    // The count of 3 is the successful show, the second request and its silent retry; the first,
    // refused request does not count. The retry leaves the callback waiting, and after the second
    // failure it is answered and the internal pause is over.
    inter.FailToPlay();
    EXPECT_EQ(inter.shows, 3) << "the retry played again";
    EXPECT_TRUE(results.empty());
    inter.FailToPlay();
    EXPECT_THAT(results, ElementsAre(AdAttemptResult::FailedToPlay));
    EXPECT_FALSE(Core::AppPauseTracker::IsPausedInternally());
}

TEST_F(BaseInterstitialControllerTest, FailedLoadsBackOffAndARetryAfterDeactivationStartsNothing) {
    ScriptedInterstitialController inter;
    inter.Initialize();
    std::vector<int> waits;
    for (int failure = 1; failure <= 8; ++failure) {
        inter.script.push_back({false});
        inter.AnswerLoads();
        // Taken after the failure, so a new request can be told from the answered one. The waits
        // follow 5 + 2^n seconds with n held at 7: 5 + 2 = 7 first, 5 + 16 = 21 for the fourth, 5
        // + 128 = 133 from the seventh on.
        const int before = inter.requests;
        int waited = 0;
        while (inter.requests == before && waited < 200) {
            Wait(1);
            ++waited;
        }
        waits.push_back(waited);
    }
    EXPECT_THAT(waits, ElementsAre(7, 9, 13, 21, 37, 69, 133, 133));

    // A retry that comes due while deactivated starts no load and leaves no load in flight.
    inter.script.push_back({false});
    inter.AnswerLoads();
    inter.Deactivate();
    // The ninth failure's retry is due after 133 s, so 140 s passes it. An attempt that marked a
    // load as active without starting one would stand in the way of the load on activation.
    Wait(140);
    EXPECT_FALSE(inter.ActiveRequest());
    const int before = inter.requests;
    inter.Activate();
    EXPECT_EQ(inter.requests, before + 1) << "activation loads again";
    EXPECT_TRUE(inter.requestEvents);
}

TEST_F(BaseInterstitialControllerTest, AReturnFromTheBackgroundOffersAnInterstitial) {
    Remote("CRV_background_interstitial", R"({"required_time":120,"maximum_required_time":120,"timeout":0})");
    Remote("CRV_inter_config", R"({"default":0})");
    ScriptedInterstitialController inter;
    inter.Initialize();
    inter.Fill(1.0);
    // The stay is counted from the last frame before the pause, a frame before the pause itself.
    LeaveFor(90 - 1.0 / 60.0);
    Wait(1);
    EXPECT_EQ(inter.shows, 0) << "90 / 120 is not above 0.75";
    Wait(5);
    LeaveFor(100);
    Wait(1);
    EXPECT_EQ(inter.shows, 1) << "screen Background, with a 120 s cooldown";
    EXPECT_EQ(BaseInterstitialController::ScreenName(), "Background");
    inter.Play();
    inter.Dismiss();
    Wait(5);
    LeaveFor(100);
    Wait(1);
    EXPECT_EQ(inter.shows, 1) << "the cooldown of the required time";
    EXPECT_THAT(SdkLines(LogType::Info), Contains("CORVANE/INT: Invoked show at screen: Background with reason: background"));

    // 200 s of waiting outlasts the 120 s cooldown, so the skip is the reason left for showing
    // nothing, and the log line confirms that it was used.
    inter.SkipNextBgInter(true);
    Wait(200);
    LeaveFor(200);
    Wait(1);
    EXPECT_EQ(inter.shows, 1);
    EXPECT_THAT(SdkLines(LogType::Info), Contains("CORVANE/INT: Background interstitial skipped for once"));
}

// With the remote switch on, a template set and the game's consent, the developer's screen opens
// first and the ad shows when it completes; a template that does not implement the screen is
// destroyed and said, and the ad shows at once; with the switch off nothing opens.
TEST_F(BaseInterstitialControllerTest, APreBackgroundScreenPrecedesTheBackgroundInterstitialWhenSwitchedOn) {
    using Platform::Engine::GameObject;
    using Platform::Engine::TemplateCatalog;
    // Register keeps a builder under a path; DeveloperData names the same path, and the controller
    // opens the screen from it. Registrations are global, hence the Unregister calls at the end of
    // the test.
    Platform::Engine::TemplateCatalog::Register("Game/PreBgScreen", []() -> GameObject& {
        GameObject& root = GameObject::CreateTemplate("PreBgScreen");
        root.AddComponent<HeldPreBgScreen>();
        return root;
    });
    TemplateCatalog::Register("Game/PlainScreen", []() -> GameObject& { return GameObject::CreateTemplate("PlainScreen"); });
    auto developer = std::make_unique<Core::DeveloperData>();
    developer->PreBackgroundInterPrefab = "Game/PreBgScreen";
    Core::DeveloperData::SetInstanceForTests(std::move(developer));
    Remote("CRV_background_interstitial",
           R"({"required_time":120,"maximum_required_time":120,"timeout":0,"pre_bg_inter_screen_enabled":true})");
    Remote("CRV_inter_config", R"({"default":0})");
    ScriptedInterstitialController inter;
    inter.Initialize();
    inter.Fill(1.0);

    LeaveFor(100);
    Wait(1);
    EXPECT_EQ(inter.shows, 1) << "without the game's consent (SetBGInterScreenActive) no screen";
    inter.Play();
    inter.Dismiss();
    inter.Fill(1.0);

    inter.SetBGInterScreenActive(true);
    Wait(200);
    LeaveFor(200);
    Wait(1);
    EXPECT_EQ(inter.shows, 1) << "the screen is open";
    ASSERT_FALSE(HeldPreBgScreen::onComplete.IsEmpty());
    EXPECT_NE(Platform::Engine::FindObjectOfType<HeldPreBgScreen>(), nullptr);
    HeldPreBgScreen::onComplete();
    // If completion were not limited to once, this second call could start another show; the count
    // goes from 1 to 2 and the screen object is gone.
    HeldPreBgScreen::onComplete();   // once only
    Wait(1);
    EXPECT_EQ(inter.shows, 2);
    EXPECT_EQ(BaseInterstitialController::ScreenName(), "Background");
    EXPECT_EQ(Platform::Engine::FindObjectOfType<HeldPreBgScreen>(), nullptr);
    inter.Play();
    inter.Dismiss();
    inter.Fill(1.0);

    // Replacing the data after Initialize shows that the template path is looked up on the return,
    // not stored at the start.
    auto plain = std::make_unique<Core::DeveloperData>();
    plain->PreBackgroundInterPrefab = "Game/PlainScreen";
    Core::DeveloperData::SetInstanceForTests(std::move(plain));
    Wait(200);
    LeaveFor(200);
    Wait(1);
    EXPECT_EQ(inter.shows, 3);
    EXPECT_THAT(SdkLines(LogType::Error),
                Contains("CORVANE/INT: The pre-background-interstitial screen template 'Game/PlainScreen' must implement "
                         "IPreBGInterScreen"));
    TemplateCatalog::Unregister("Game/PreBgScreen");
    TemplateCatalog::Unregister("Game/PlainScreen");
    HeldPreBgScreen::onComplete = {};
}

}  // namespace
}  // namespace Lanmere::Corvane::Monetization::Internal
