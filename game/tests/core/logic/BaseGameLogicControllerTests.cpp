#include "platform/engine/PreferenceStore.h"
#include "game/core/logic/BaseGameLogicController.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/core/logic/ArenaLogicController.h"
#include "game/core/logic/DailyLogicController.h"
#include "game/core/logic/NormalLogicController.h"
#include "game/core/save/ISaveData.h"
#include "game/economy/items/AdsSeenItem.h"
#include "game/economy/items/InterstitialIntervalItem.h"
#include "game/economy/items/PlayTimeItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/economy/items/ShowStreakPopupItem.h"
#include "game/shell/events/AdBreakEvent.h"
#include "game/shell/events/AdminLevelPassEvent.h"
#include "game/shell/events/AllLevelsCompletedEvent.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/LastWordFoundNotificationCompletedEvent.h"
#include "game/shell/events/LevelBeginEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/NoAdPopupOpenedEvent.h"
#include "game/shell/events/PreloadLevelEvent.h"
#include "game/shell/events/SetGameButtonStatusEvent.h"
#include "game/shell/events/StreakPopupOpenedEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/tests/support/LevelLogicFixture.h"
#include "sdk/analytics/ScreenName.h"

namespace Game {
namespace {

using Tests::LevelLogicFixture;

class LevelLogicTest : public LevelLogicFixture {
protected:
    LevelLogicTest() { WriteLevelContent(); }
};

TEST_F(LevelLogicTest, LevelStartsAfterEveryQueuedOpeningStepAndReportsItsStartOnce) {
    auto& logic = MakeLogicScene<NormalLogicController>();
    // A popup queued before the set-start step ends stays open until the test closes it.
    Lanmere::Tandrel::Stream* popup = nullptr;
    Resolve<IBaseStreamer>().AddToStream([&popup](Lanmere::Tandrel::Stream& stream) { popup = &stream; }, 0);
    ASSERT_NE(popup, nullptr);
    Time<NewGameEvent>();
    Time<LevelBeginEvent>();
    Time<FadeUIEvent>();
    FinishSetStart();
    EXPECT_TRUE(Times().empty());
    EXPECT_NE(logic.CurrentLevel(), nullptr);   // loaded, not started
    EXPECT_EQ(Resolve<AdController>().LevelStartTime(), Platform::DateTime{});

    popup->End();
    StepFrames(2);
    ASSERT_EQ(Times().size(), 3u);
    EXPECT_EQ(Times()[0].name, "NewGameEvent");
    EXPECT_EQ(Times()[1].name, "LevelBeginEvent");
    EXPECT_EQ(Times()[2].name, "FadeUIEvent");
    ASSERT_EQ(analytics_.levelStarts.size(), 1u);
    EXPECT_EQ(analytics_.levelStarts[0].levelIndex, LEVEL);
    EXPECT_GT(Resolve<AdController>().LevelStartTime(), Platform::DateTime{}) << "the ad gate's level start";
}

TEST_F(LevelLogicTest, AResumedLevelNeverReportsItsStartAndEndsWhenItsWheelExists) {
    auto& first = MakeLogicScene<NormalLogicController>();
    FinishSetStart();
    auto& save = Resolve<ISaveDataController>().LoadGameData();
    for (Word& word : first.CurrentLevel()->Words) save.OnFordWord(word.V);   // found and saved, no end yet
    Resolve<ISaveDataController>().SaveGameData();
    Restart();
    analytics_.levelStarts.clear();   // the first run's start: the recorder outlives the restart

    auto& resumed = MakeLogicScene<NormalLogicController>();
    Time<NewGameEvent>();
    Time<LevelBeginEvent>();
    Time<LastWordFoundEvent>();
    FinishSetStart();
    EXPECT_TRUE(analytics_.levelStarts.empty());
    EXPECT_EQ(CountOf<NewGameEvent>(), 1);
    EXPECT_EQ(CountOf<LevelBeginEvent>(), 1);
    EXPECT_EQ(CountOf<LastWordFoundEvent>(), 0);
    EXPECT_FALSE(resumed.IsLevelEnded());
    Current().SendEvent(WheelCreatedEvent{}, nullptr);
    EXPECT_TRUE(resumed.IsLevelEnded());
    EXPECT_EQ(CountOf<LastWordFoundEvent>(), 1);
}

// A resumed level counts as found only the board words its save names (level 30: CAT and ACTS),
// each once: extra words, repeats and empty texts leave the rest to be found, and the level ends
// with its last real word.
class ResumedFoundWordsTest : public LevelLogicTest, public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(ResumedFoundWordsTest, EndOnlyWithEveryBoardWordFound) {
    MakeLogicScene<NormalLogicController>();
    FinishSetStart();
    Resolve<ISaveDataController>().LoadGameData().GetFoundWords() = GetParam();
    Resolve<ISaveDataController>().SaveGameData();
    Restart();

    auto& resumed = MakeLogicScene<NormalLogicController>();
    Time<LastWordFoundEvent>();
    FinishSetStart();
    Current().SendEvent(WheelCreatedEvent{}, nullptr);
    EXPECT_FALSE(resumed.IsLevelEnded());
    EXPECT_LT(resumed.GetFoundWordCount(), 2);
    FindAllWords(*resumed.CurrentLevel());
    EXPECT_TRUE(resumed.IsLevelEnded());
    EXPECT_EQ(CountOf<LastWordFoundEvent>(), 1);
}

INSTANTIATE_TEST_SUITE_P(Saves, ResumedFoundWordsTest,
                         testing::Values(std::vector<std::string>{"SAT", "ACT"},
                                         std::vector<std::string>{"CAT", "CAT"},
                                         std::vector<std::string>{"", "ACTS", "TACS"}));

// The level-end timelines of the normal mode (delay 1.4 s) with the popups and the ad answering at
// once: when each event arrives after the last word, -1 for never.
struct TimelineCase {
    const char* name;
    bool streak;        // a follower of the last word asks for the streak popup
    bool canShow;       // an interstitial may show
    int adsSeen;
    bool noAdsFirst;    // the remote flag asks for the no-ads offer before the first ad
    bool admin;         // passed from the admin panel
    bool buyNoAds;      // the player buys ad removal in the offer
    double fadeOut, streakPopup, noAdPopup, adBreak, complete;
};

class LevelEndTimelineTest : public LevelLogicTest, public testing::WithParamInterface<TimelineCase> {};

TEST_P(LevelEndTimelineTest, EventsArriveOnTime) {
    const TimelineCase& c = GetParam();
    if (c.noAdsFirst) Remote("noads_before_inter_parameter", "1");
    if (c.canShow) AllowInterstitials();
    Resolve<PlayerInventory>().Add<AdsSeenItem>(c.adsSeen, "test");
    StreakOn(c.streak);
    auto& logic = MakeLogicScene<NormalLogicController>();
    FinishSetStart();

    Time<FadeUIEvent>([](const FadeUIEvent& fade) {
        if (fade.onComplete) fade.onComplete();
    });
    Time<StreakPopupOpenedEvent>([](const StreakPopupOpenedEvent& popup) { popup.OnCloseCallback(); });
    Time<NoAdPopupOpenedEvent>([buy = c.buyNoAds](const NoAdPopupOpenedEvent& popup) {
        buy ? popup.OnPurchaseCallback() : popup.OnCloseCallback();
    });
    Time<AdBreakEvent>([](const AdBreakEvent& ad) {
        EXPECT_EQ(ad.AdBreakType, AdBreakType::Interstitial);
        EXPECT_EQ(ad.Screen, &Lanmere::Corvane::GameData::ScreenName::GameOver());
        ad.OnInterResult(Lanmere::Corvane::Monetization::AdAttemptResult::NoFill);
    });
    Time<CompleteLevelEvent>();
    if (c.admin) {
        start_ = App().Time();
        Current().SendEvent(AdminLevelPassEvent{}, nullptr);
    } else {
        FindAllWords(*logic.CurrentLevel());
    }
    EXPECT_TRUE(logic.IsLevelEnded());
    for (int frame = 0; frame < 100; ++frame) Step(0.05);

    // One frame (0.05 s) late at most: waits end in the first frame past their time, and a wait of
    // 0 lasts a frame.
    auto near = [](double expected) { return testing::DoubleNear(expected + 0.025, 0.076); };
    auto expectAt = [&](double actual, double expected, const char* what) {
        if (expected < 0) {
            EXPECT_EQ(actual, -1) << what;
        } else {
            EXPECT_THAT(actual, near(expected)) << what;
        }
    };
    expectAt(TimeOf<StreakPopupOpenedEvent>(), c.streakPopup, "streak popup");
    expectAt(TimeOf<NoAdPopupOpenedEvent>(), c.noAdPopup, "no-ads popup");
    expectAt(TimeOf<AdBreakEvent>(), c.adBreak, "ad break");
    expectAt(TimeOf<CompleteLevelEvent>(), c.complete, "level complete");
    EXPECT_EQ(CountOf<CompleteLevelEvent>(), 1);
    EXPECT_FALSE(Resolve<ISaveDataController>().HasKey());
    if (c.fadeOut >= 0) {
        // The streak's fade-out (the first fade after the level began).
        EXPECT_THAT(TimeOf<FadeUIEvent>(), near(c.fadeOut));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Normal, LevelEndTimelineTest,
    testing::Values(
        TimelineCase{"NoStreakNoAd", false, false, 0, false, false, false, -1, -1, -1, -1, 1.4},
        TimelineCase{"AdAllowed", false, true, 1, false, false, false, -1, -1, -1, 1.4, 2.0},
        TimelineCase{"NoAdsOfferFirst", false, true, 0, true, false, false, -1, -1, 1.4, 1.45, 2.05},
        TimelineCase{"NoAdsBought", false, true, 0, true, false, true, -1, -1, 1.4, -1, 1.45},
        TimelineCase{"Streak", true, false, 0, false, false, false, 0.7, 0.7, -1, -1, 2.1},
        TimelineCase{"StreakThenAd", true, true, 1, false, false, false, 0.7, 0.7, -1, 2.1, 2.7},
        TimelineCase{"AdminPassWithAd", false, true, 1, false, true, false, -1, -1, -1, 0.05, 0.65}),
    [](const testing::TestParamInfo<TimelineCase>& info) { return std::string(info.param.name); });

TEST_F(LevelLogicTest, StreakFadesTheGameOutOverHalfASecond) {
    StreakOn();
    auto& logic = MakeLogicScene<NormalLogicController>();
    FinishSetStart();
    const auto& fades = RecordEvents<FadeUIEvent>();
    FindAllWords(*logic.CurrentLevel());
    StepFrames(20, 0.05);
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0].fade, 0.0f);
    EXPECT_EQ(fades[0].duration, 0.5f);
    EXPECT_EQ(fades[0].from, 1.0f);
    EXPECT_FALSE(fades[0].withBg);
}

TEST_F(LevelLogicTest, LastWordCountsTheLevelAndRaisesTheLevelNumberAfterTheSignal) {
    auto& inventory = Resolve<PlayerInventory>();
    // The level's diary counted three accurate inputs and one inaccurate one before.
    App().Preferences().SetInt(UserActionLogger::ACCURATE_COUNT_KEY, 3);
    App().Preferences().SetInt(UserActionLogger::INACCURATE_COUNT_KEY, 1);
    auto& logic = MakeLogicScene<NormalLogicController>();
    FinishSetStart();
    StepFrames(35, 0.1);   // 3.5 s of play
    const auto& buttons = RecordEvents<SetGameButtonStatusEvent>();
    const auto& found = RecordEvents<LastWordFoundEvent>();
    FindAllWords(*logic.CurrentLevel());
    // No streak and no ad: the save and the level cache are gone at once.
    EXPECT_FALSE(Resolve<ISaveDataController>().HasKey());
    EXPECT_FALSE(Resolve<BaseLevelService>().IsLevelCached("30"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].LevelIndex, LEVEL);   // the finished level
    EXPECT_EQ(found[0].GameMode, GameMode::Game);
    EXPECT_NEAR(found[0].LevelDuration, 3.5, 0.11);
    EXPECT_EQ(found[0].Accuracy, 0.75f);
    EXPECT_TRUE(found[0].IsSameSession);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_FALSE(buttons[0].IsEnabled);
    EXPECT_EQ(inventory.Get<LevelNumberItem>(), LEVEL + 1);
    EXPECT_EQ(inventory.Get<InterstitialIntervalItem>(), 1);
    EXPECT_EQ(inventory.Get<PlayTimeItem>(), 3);
    // Level 30 is the 6th of its set: its status goes to the end-of-level screen.
    const auto& complete = RecordEvents<CompleteLevelEvent>();
    StepFrames(20, 0.1);
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0].setLevelIndex, 6);
    EXPECT_EQ(complete[0].setLevelCount, 24);
    EXPECT_EQ(complete[0].setLastLevelIndex, 49);
    EXPECT_FLOAT_EQ(complete[0].setProgress, 0.25f);
    EXPECT_FLOAT_EQ(complete[0].setProgressStep, 1.0f / 24.0f);
    // The play time stopped at the last word.
    const float playTime = Resolve<ISaveDataController>().GetPlayTime();
    StepFrames(5, 0.1);
    EXPECT_EQ(Resolve<ISaveDataController>().GetPlayTime(), playTime);
    // Later word finds and admin passes are ignored.
    Current().SendEvent(WordFoundEvent{}, nullptr);
    Current().SendEvent(AdminLevelPassEvent{}, nullptr);
    StepFrames(30, 0.1);
    EXPECT_EQ(found.size(), 1u);
    EXPECT_EQ(complete.size(), 1u);
    EXPECT_EQ(inventory.Get<LevelNumberItem>(), LEVEL + 1);
}

// Sends an app-wide record of its own while it hears the last word.
struct SendingFollower {
    void OnLastWordFound(const LastWordFoundEvent& /*event*/) {
        SendEvent(this, AllLevelsCompletedEvent{});
    }
};

TEST_F(LevelLogicTest, NotificationReachesItsFollowersAfterEveryFollowerOfTheLastWord) {
    AddToProject([](Context& context) { context.Register<SendingFollower>().FromNew(); });
    StreakOn();
    auto& logic = MakeLogicScene<NormalLogicController>();
    auto& follower = Resolve<SendingFollower>();
    Project().FollowEvent<LastWordFoundEvent>(TANDREL_LISTENER(&follower, &SendingFollower::OnLastWordFound), nullptr);
    FinishSetStart();
    Time<LastWordFoundEvent>();
    Time<AllLevelsCompletedEvent>();
    Time<LastWordFoundNotificationCompletedEvent>();
    Time<FadeUIEvent>([](const FadeUIEvent& fade) {
        if (fade.onComplete) fade.onComplete();
    });
    Time<StreakPopupOpenedEvent>();
    FindAllWords(*logic.CurrentLevel());
    StepFrames(20, 0.05);
    std::vector<std::string> names;
    for (const auto& arrival : Times()) names.push_back(arrival.name);
    EXPECT_THAT(names, testing::ElementsAre("LastWordFoundEvent", "AllLevelsCompletedEvent",
                                            "LastWordFoundNotificationCompletedEvent", "FadeUIEvent",
                                            "StreakPopupOpenedEvent"));
    // The streak follower ran first, so the controller saw the popup due.
    EXPECT_EQ(Resolve<PlayerInventory>().Get<ShowStreakPopupItem>(), 1);
}

TEST_F(LevelLogicTest, PreloadStillRunningBeginsTheLevelOnceAfterItsNewGame) {
    auto& logic = MakeLogicScene<NormalLogicController>();
    Time<NewGameEvent>();
    Time<LevelBeginEvent>();
    // The set-start step ends, and in the same frame the preload is asked for (twice: the second
    // is ignored): the game start, a frame later, finds the board still loading.
    Current().SendEvent(SetStartAnimationFinishedEvent{}, nullptr);
    Current().SendEvent(PreloadLevelEvent{}, nullptr);
    Current().SendEvent(PreloadLevelEvent{}, nullptr);
    EXPECT_NE(logic.CurrentLevel(), nullptr);
    Step();
    const Platform::DateTime started = Resolve<AdController>().LevelStartTime();
    EXPECT_GT(started, Platform::DateTime{}) << "the ad gate's level start, at the game start itself";
    EXPECT_EQ(CountOf<NewGameEvent>(), 1);
    EXPECT_EQ(CountOf<LevelBeginEvent>(), 0);
    StepFrames(3);
    Current().SendEvent(PreloadLevelEvent{}, nullptr);   // both preloaded: ignored
    StepFrames(2);
    std::vector<std::string> names;
    for (const auto& arrival : Times()) names.push_back(arrival.name);
    EXPECT_THAT(names, testing::ElementsAre("NewGameEvent", "LevelBeginEvent"));
    EXPECT_EQ(analytics_.levelStarts.size(), 1u);
    EXPECT_EQ(Resolve<AdController>().LevelStartTime(), started) << "not started again";
}

TEST_F(LevelLogicTest, PreloadedBoardStartsAtOnceWhenTheSetStartEnds) {
    MakeLogicScene<NormalLogicController>();
    Current().SendEvent(PreloadLevelEvent{}, nullptr);
    StepFrames(2);
    Time<NewGameEvent>();
    Time<LevelBeginEvent>();
    Time<FadeUIEvent>();
    Current().SendEvent(SetStartAnimationFinishedEvent{}, nullptr);
    std::vector<std::string> names;
    for (const auto& arrival : Times()) names.push_back(arrival.name);
    EXPECT_THAT(names, testing::ElementsAre("LevelBeginEvent", "FadeUIEvent"));
}

struct SuffixCase {
    int mode;
    const char* suffix;
    bool error;
};

class LevelSuffixTest : public LevelLogicTest, public testing::WithParamInterface<SuffixCase> {};

TEST_P(LevelSuffixTest, SuffixFollowsTheGameMode) {
    Remote("level_ab_parameters", R"({"levelSuffix":"b","dailySuffix":"d"})");
    LevelInfo::SetGameMode(static_cast<GameMode>(GetParam().mode));
    auto& logic = MakeLogicScene<NormalLogicController>();
    EXPECT_EQ(logic.LevelSuffixInUse(), GetParam().suffix);
    const auto errors = SdkLines(Platform::Engine::LogType::Error);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) { return line.ends_with("Game mode not found"); }),
              GetParam().error ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, LevelSuffixTest,
                         testing::Values(SuffixCase{0, "b", false}, SuffixCase{1, "d", false}, SuffixCase{2, "", false},
                                         SuffixCase{7, "b", true}));

TEST_F(LevelLogicTest, DailyStreakHalvesTheAdWaitAndTheFirstDailyStageShowsNoAd) {
    LevelInfo::SetGameMode(GameMode::DailyMeta);
    StreakOn();
    AllowInterstitials();
    Resolve<PlayerInventory>().Add<AdsSeenItem>(1, "test");
    auto& daily = Resolve<DailyGameService>();
    daily.Data().CompletedStageCount = 0;
    daily.Data().DailySeen = true;
    auto& logic = MakeLogicScene<DailyLogicController>();
    FinishSetStart();
    Time<FadeUIEvent>([](const FadeUIEvent& fade) {
        if (fade.onComplete) fade.onComplete();
    });
    Time<StreakPopupOpenedEvent>([](const StreakPopupOpenedEvent& popup) { popup.OnCloseCallback(); });
    Time<AdBreakEvent>([](const AdBreakEvent& ad) { ad.OnInterResult({}); });
    FindAllWords(*logic.CurrentLevel());
    StepFrames(60, 0.05);
    EXPECT_EQ(daily.TotalCompletedStageCount(), 1);
    EXPECT_NEAR(TimeOf<StreakPopupOpenedEvent>(), 0.7, 0.08);
    EXPECT_NEAR(TimeOf<AdBreakEvent>(), 1.4, 0.08);   // 0.7 s after the popup, not 1.4 s
    logic.PlayLevelEndSound();
    EXPECT_THAT(played_.sounds, testing::ElementsAre("PlayDailyEndGameStage1Win"));
}

TEST_F(LevelLogicTest, FirstStageOfTheFirstDailyPuzzleEverShowsNoAdBreak) {
    LevelInfo::SetGameMode(GameMode::DailyMeta);
    AllowInterstitials();
    Resolve<PlayerInventory>().Add<AdsSeenItem>(1, "test");
    auto& daily = Resolve<DailyGameService>();
    daily.Data().CompletedStageCount = 0;
    daily.Data().DailySeen = false;
    auto& logic = MakeLogicScene<DailyLogicController>();
    FinishSetStart();
    Time<AdBreakEvent>();
    Time<CompleteLevelEvent>();
    FindAllWords(*logic.CurrentLevel());
    StepFrames(60, 0.05);
    EXPECT_EQ(CountOf<AdBreakEvent>(), 0);
    EXPECT_NEAR(TimeOf<CompleteLevelEvent>(), 1.4, 0.08);
}

TEST_F(LevelLogicTest, ArenaMovesToItsNextLevelAndReportsNoSetProgress) {
    LevelInfo::SetGameMode(GameMode::Arena);
    auto& logic = MakeLogicScene<ArenaLogicController>();
    FinishSetStart();
    const auto& complete = RecordEvents<CompleteLevelEvent>();
    FindAllWords(*logic.CurrentLevel());
    StepFrames(40, 0.05);
    EXPECT_EQ(Resolve<ArenaService>().ArenaLevelNumber(), 2) << "one arena level end";
    EXPECT_EQ(Resolve<ArenaService>().ArenaLevelID(), ArenaService::FIRST_ARENA_LEVEL + 1);
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0].setLevelCount, 0);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<LevelNumberItem>(), LEVEL);
}

TEST_F(LevelLogicTest, PlayTimeListenerGoesWithTheScene) {
    MakeLogicScene<NormalLogicController>();
    FinishSetStart();
    StepFrames(3);
    // The scene goes in the middle of play without a scene-load request (as on the return to the
    // loader): the frame hub, which outlives it, must not count frames into the destroyed controller.
    Current().Destroy();
    StepFrames(5);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<LevelNumberItem>(), LEVEL);
}

TEST_F(LevelLogicTest, NothingCallsTheControllerAfterItsSceneIsGone) {
    AllowInterstitials();
    Resolve<PlayerInventory>().Add<AdsSeenItem>(1, "test");
    auto& logic = MakeLogicScene<NormalLogicController>();
    FinishSetStart();
    StepFrames(3);
    // A running level end as well: its waits must not fire into a destroyed controller.
    std::function<void(Lanmere::Corvane::Monetization::AdAttemptResult)> lateResult;
    Time<AdBreakEvent>([&lateResult](const AdBreakEvent& ad) { lateResult = ad.OnInterResult; });
    const auto& complete = RecordEvents<CompleteLevelEvent>(0);
    FindAllWords(*logic.CurrentLevel());
    StepFrames(40, 0.05);
    ASSERT_TRUE(lateResult);
    // The scene goes without a scene-load request (as on the return to the loader).
    Current().Destroy();
    StepFrames(5);
    lateResult(Lanmere::Corvane::Monetization::AdAttemptResult::Success);   // the ad answers late
    StepFrames(40, 0.05);
    EXPECT_TRUE(complete.empty());
}

}  // namespace
}  // namespace Game
