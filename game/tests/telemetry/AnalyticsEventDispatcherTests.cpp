/*
 * Checks the analytics events that the dispatcher sends, as text lines with their names,
 * parameters, order and types. A test either sends a game event through the project context or
 * calls the dispatcher directly, then compares everything recorded since the last look. Sent()
 * reads and clears in one go, so most tests call it once after the setup to throw away what the
 * start produced. The lines also depend on state set beforehand: the player's level number, the
 * static game mode in LevelInfo and the screen the dispatcher is on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/context/Context.h"
#include "framework/listeners/Listener.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/profile/language/LanguageService.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/DailyQuestCompletedEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/MenuSceneInitializedEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/telemetry/LifecycleSegmentationService.h"
#include "game/tests/support/ArenaSetup.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/SentAnalytics.h"
#include "platform/tests/support/RecordedCalls.h"

namespace Game {
namespace {

using Strings = std::vector<std::string>;

// The dispatcher in a project with the player inventory, the frame hub, the language, arena and
// lifecycle services, read through what the SDK's analytics placeholder received.
class AnalyticsEventDispatcherTest : public Tests::GameFixture {
protected:
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<LanguageService>().FromNew();
        context.Register<ArenaService>().FromNew();
        context.Register<LifecycleSegmentationService>().FromNew();
        context.Register<AnalyticsEventDispatcher>().FromNew().NonLazy();
    }
    // The game mode is static and outlives the fixture; a mode left on Arena or DailyMeta would
    // change the lines of the next test.
    ~AnalyticsEventDispatcherTest() override { LevelInfo::SetGameMode(GameMode::Game); }

    AnalyticsEventDispatcher& Dispatcher() { return Resolve<AnalyticsEventDispatcher>(); }
    void AtLevel(int level) {
        auto& player = Resolve<PlayerInventory>();
        // Add takes a difference, not a target: going from level 101 to 102 adds 1.
        player.Add<LevelNumberItem>(level - player.Get<LevelNumberItem>(), "test");
    }
    template <class T>
    void Send(const T& event) {
        Project().SendEvent(event, nullptr);
    }
    // What was sent since the last call (only events of that name when one is given).
    Strings Sent(std::string_view name = {}) {
        // The name narrows only what is returned. The clearing below drops all events, so those of
        // other names are lost for later calls.
        Strings lines = Tests::SentAnalyticsLines(name);
        Tests::ClearSentAnalytics();
        return lines;
    }

    // The SDK's placeholder keeps what it is sent only while a test records.
    Platform::Tests::RecordedCalls recorded_;
};

// The tail of each level start and level end line while no lifecycle segment is active. It begins
// with a space so that it can be appended directly to the rest of a line. The average accuracy has
// no "f" behind it, so it is sent as text and not as a float.
constexpr const char* NO_LIFECYCLE = " lifecycle_active=0 level_diff=1 economy_diff=1 rolling_avg_acc=0.00 rolling_avg_dur=0";

// Currency records: multiple hints are reported as hints, a reason id only when given, and a record
// that keeps itself out of analytics sends nothing.
TEST_F(AnalyticsEventDispatcherTest, CurrencyChangesAreReportedByNameUnlessTheyOptOut) {
    struct Case {
        const char* item;
        const char* reasonId;
        bool disableLogging;
        Strings expected;
    };
    Dispatcher();
    Sent();
    for (const Case& c :
         {Case{"MultipleHint", "", false, {"game_currency_change screen=Game cur=Hint value=3 final=5 reason=Booster"}},
          Case{"MainCurrency", "offer_7", false,
               {"game_currency_change screen=Game cur=MainCurrency value=3 final=5 reason=Booster reason_id=offer_7"}},
          Case{"MainCurrency", "x", true, {}}}) {
        SCOPED_TRACE(c.item);
        // The amounts 2 and 5 are the old and the new count: the event reports the difference,
        // value=3, and the new count, final=5. The three cases share them, so the lines differ
        // only by item, reason id and opt-out.
        Send(ConsumableItemChangedEvent{{}, "Game", c.item, ConsumableSource::Booster, 2, 5, c.reasonId, c.disableLogging});
        EXPECT_EQ(Sent(), c.expected);
    }
}

// The currency report follows after every other listener: one at the next-highest order still sees
// nothing sent.
TEST_F(AnalyticsEventDispatcherTest, TheCurrencyReportRunsAfterEveryOtherListener) {
    Dispatcher();
    Sent();
    // A list and not a single number, so that the check also shows that the listener ran, and ran
    // exactly once.
    std::vector<std::size_t> seenByOthers;
    // Counts the recorded events without clearing them, so the currency report is still there for
    // the last check.
    const auto listener = Lanmere::Tandrel::Listener<void(const ConsumableItemChangedEvent&)>::FromCallable(
        [&seenByOthers](const ConsumableItemChangedEvent&) { seenByOthers.push_back(Tests::SentAnalyticsLines().size()); });
    Project().FollowEvent<ConsumableItemChangedEvent>(listener, nullptr, AnalyticsEventDispatcher::CURRENCY_LISTENER_ORDER - 1);
    Send(ConsumableItemChangedEvent{{}, "Menu", "Hint", ConsumableSource::Admin, 0, 1, "", false});
    // The braces make a list with one element, 0, and not an empty list.
    EXPECT_EQ(seenByOthers, std::vector<std::size_t>{0});
    EXPECT_EQ(Sent().size(), 1u);
}

// The screen follows the scenes and levels; the end screen reports the level just played, and
// nothing is reported above level 100.
TEST_F(AnalyticsEventDispatcherTest, ScreenViewsFollowTheScreensAndStopAboveLevelOneHundred) {
    AtLevel(7);
    Dispatcher();
    Sent();
    Send(MenuSceneInitializedEvent{});
    // An empty NewGameEvent says nothing about the mode; the dispatcher takes the gameplay
    // screen's name from LevelInfo, so the mode has to be set before each event.
    LevelInfo::SetGameMode(GameMode::DailyMeta);
    Send(NewGameEvent{});
    LevelInfo::SetGameMode(GameMode::Arena);
    Send(NewGameEvent{});
    LevelInfo::SetGameMode(GameMode::Game);
    Send(NewGameEvent{});
    Send(CompleteLevelEvent{});
    // The level counter has already moved on when a level is complete, so the end screen reports
    // one less: 6 for a player at 7. The other screens report the counter itself.
    EXPECT_EQ(Sent(), (Strings{"screen_view level=7 screen_name=Menu", "screen_view level=7 screen_name=DailyGameplay",
                               "screen_view level=7 screen_name=ArenaGameplay", "screen_view level=7 screen_name=NormalGameplay",
                               "screen_view level=6 screen_name=Endgame"}));
    Dispatcher().ScreenViewEvent(AnalyticsScreenType::SetStartView);
    EXPECT_EQ(Dispatcher().CurrentScreen(), AnalyticsScreenType::Endgame) << "a named screen does not move the current one";
    EXPECT_EQ(Sent(), Strings{"screen_view level=7 screen_name=SetStartView"});

    // The limit applies to the reported level: at 101 the end screen still sends level=100, while
    // at 102 it would be 101 and nothing goes out. The menu reports 102 there and is silent too.
    AtLevel(101);
    Send(CompleteLevelEvent{});
    EXPECT_EQ(Sent(), Strings{"screen_view level=100 screen_name=Endgame"});
    AtLevel(102);
    Send(CompleteLevelEvent{});
    Send(MenuSceneInitializedEvent{});
    EXPECT_EQ(Sent(), Strings{});
}

// Level start and end in each mode: the language as its number, booleans as words, the daily id
// from the level index, the arena's id one up at the start and as it is at the end with its second
// mode, and the lifecycle extras last.
TEST_F(AnalyticsEventDispatcherTest, LevelStartAndEndCarryTheModesIdsAndExtras) {
    Dispatcher();
    Sent();
    // One event object serves all three modes, and its own mode is never set, so the changing mode
    // in the lines comes from LevelInfo.
    LastWordFoundEvent end;
    // The duration loses its fraction and is not rounded, 41.9 becoming 41, but it is still sent
    // as a float, hence "dur=41f".
    end.LevelDuration = 41.9f;
    end.Accuracy = 0.5f;
    end.ExtraWordCount = 2;
    end.UsedHintCount = 1;
    end.Suffix = "Easy";

    // Level indices count from 0 and reported ids from 1, so index 5 gives id=6 in both the start
    // and the end event.
    end.LevelIndex = 5;
    Dispatcher().LogLevelStart(5, "Regular");
    Send(end);
    EXPECT_EQ(Sent(), (Strings{std::string("level_start mode=0 id=6 suffix=Regular language=10") + NO_LIFECYCLE,
                               std::string("level_advanced id=6 status=1 dur=41f accuracy=0.5f mode=0 suffix=Easy found_extra_count=2 "
                                           "used_hint_count=1 language=10 is_same_session=False") +
                                   NO_LIFECYCLE}));

    LevelInfo::SetGameMode(GameMode::DailyMeta);
    // In the daily mode the index is not simply raised by one: the id, the date and the stage in
    // the expected lines all come from 1234. Start and end have to agree on the three.
    end.LevelIndex = 1234;
    end.IsSameSession = true;
    Dispatcher().LogLevelStart(1234, "");
    Send(end);
    EXPECT_EQ(Sent(), (Strings{std::string("level_start mode=1 id=88 suffix= language=10 date=05/01/2026 stage=4") + NO_LIFECYCLE,
                               std::string("level_advanced id=88 status=1 dur=41f accuracy=0.5f mode=1 suffix=Easy found_extra_count=2 "
                                           "used_hint_count=1 language=10 is_same_session=True date=05/01/2026 stage=4") +
                                   NO_LIFECYCLE}));

    // The arena's lines draw on the stored arena data, so the parameters and the data must be in
    // place before the start is logged.
    Tests::SetArenaParameters(false);
    ArenaData arena;
    arena.ArenaLevel = 3;
    arena.ArenaLevelId = 11002;
    Tests::StoreArenaData(Resolve<ArenaService>(), arena);
    LevelInfo::SetGameMode(GameMode::Arena);
    // The index given here is 0 and the end event still holds 1234, yet neither appears: both ids
    // come from ArenaLevelId 11002, sent as 11003 at the start and 11002 at the end. The level
    // differs as well: ArenaLevel 3 is arena_level_number=3 at the start and arenaLevel=2 at the
    // end.
    Dispatcher().LogLevelStart(0, "");
    Send(end);
    EXPECT_EQ(Sent(), (Strings{std::string("level_start mode=2 id=11003 suffix= language=10 arena_level_number=3") + NO_LIFECYCLE,
                               std::string("level_advanced id=11002 status=1 dur=41f accuracy=0.5f mode=2 suffix=Easy found_extra_count=2 "
                                           "used_hint_count=1 language=10 is_same_session=True mode=2 arenaLevel=2") +
                                   NO_LIFECYCLE}));
}

// Each pause to the background is an app close; coming back sends nothing; quitting is a kill.
TEST_F(AnalyticsEventDispatcherTest, PausesAndTheQuitAreAppCloses) {
    AtLevel(4);
    Dispatcher();
    // Puts the dispatcher on the menu screen, which the close events name; the screen view this
    // sends is dropped by the next line.
    Send(MenuSceneInitializedEvent{});
    Sent();
    App().SetPaused(true);
    App().SetPaused(false);
    App().SetPaused(true);
    // The application is still paused here, so the quit adds its own kill event to the background
    // one already sent.
    App().Quit();
    // Asks for the close events by name, so anything else that pausing or quitting may send does
    // not matter here.
    EXPECT_EQ(Sent("app_close"), (Strings{"app_close screen=Menu reason=background level=4", "app_close screen=Menu reason=background level=4",
                                          "app_close screen=Menu reason=kill level=4"}));
}

TEST_F(AnalyticsEventDispatcherTest, EachCompletedQuestIsReportedInOrder) {
    Dispatcher();
    Sent();
    // One event carries all three quests, and each becomes an analytics event of its own, in list
    // order.
    Send(DailyQuestCompletedEvent{{}, {"FindWords", "UseHint", "PlayDaily"}});
    EXPECT_EQ(Sent(), (Strings{"daily_quest_completed type=FindWords", "daily_quest_completed type=UseHint",
                               "daily_quest_completed type=PlayDaily"}));
}

// The vocabulary: names (their odd spellings kept), parameter names, order and types.
TEST_F(AnalyticsEventDispatcherTest, EachOperationSendsItsNameAndParametersInOrder) {
    struct Case {
        // The dispatcher is passed in at the call, so the table's lambdas capture nothing.
        std::function<void(AnalyticsEventDispatcher&)> call;
        const char* expected;
    };
    // The level and the menu screen set up here supply the level=9 and screen=Menu that many of
    // the lines contain, although the calls do not pass them.
    AtLevel(9);
    Dispatcher();
    Send(MenuSceneInitializedEvent{});
    Sent();
    using D = AnalyticsEventDispatcher;
    // Some rows come in pairs because an argument changes the shape of the event. The serenity
    // toggle with -1 leaves out is_from_player even though the flag is true, while 1 adds it as
    // "MusicSelection". Two different operations share the name tap_to_skip and differ in their
    // parameters. Flags go out as words such as off, failed, auto or forced; the koi ids 2 and 3
    // are joined into the single text "2,3"; and remaining times of -1 are sent as they are.
    const std::vector<Case> cases{
        {[](D& d) { d.AccuracySegmentationEvent(AccuracySegmentation::Accurate, 12); }, "accuracy_segmented level=12 segmentation=Accurate"},
        {[](D& d) { d.BackButtonUseEvent(); }, "back_button_use screen=Menu level=9"},
        {[](D& d) { d.SendAndroidBackButtonEvent("Daily"); }, "android_back_button_use scene=Daily"},
        {[](D& d) { d.PopupOpenEvent(AnalyticsPopupType::Streak); }, "popup_open screen=Menu reason=Streak"},
        {[](D& d) { d.PopupOpenEvent(AnalyticsPopupType::ProfileIntroductionPopup); }, "popup_open screen=Menu reason=ProfileIntroductionPopup"},
        {[](D& d) { d.PopupOpenEvent(AnalyticsPopupType::ProfilePopup); }, "popup_open screen=Menu reason=ProfilePopup"},
        {[](D& d) { d.ToggleButtonUseEvent(AnalyticsToggleType::Sfx, false); }, "toggle_button_use type=Sfx screen=Menu state=off level=9"},
        {[](D& d) { d.LanguageChangedEvent("English", "Turkish", "Settings"); }, "language_chanded Language=English reason=Turkish screen=Settings"},
        {[](D& d) { d.TutorialShownEvent("HintTutorial"); }, "tutorial_shown screen=HintTutorial"},
        {[](D& d) { d.TutorialCloseEvent("HintTutorial", "HintButtonPressed"); }, "tutorial_close screen=HintTutorial reason=HintButtonPressed"},
        {[](D& d) { d.IntroTextTapToSkipEvent(); }, "tap_to_skip reason=intro"},
        {[](D& d) { d.TapToSkipEvent(); }, "tap_to_skip level=9 reason=set_text"},
        {[](D& d) { d.OnLevelStucked(2, 3, 1); }, "level_stucked cell_x=2 cell_y=3 words_count=1"},
        {[](D& d) { d.OnProfileIntroNameSet(9, "Ada"); }, "profileIntroNameSet level_id=9 name=Ada"},
        {[](D& d) { d.OnEditProfileSaved(4, "Ada"); }, "editProfileSaved avatar=4 name=Ada"},
        {[](D& d) { d.OnEditAvatarClosed(); }, "editAvatarClosed"},
        {[](D& d) { d.RewardedSegmentationEvent(); }, "rewarded_segmented"},
        {[](D& d) { d.LogSerenityMusicToggle(-1, 7, true); }, "serenity_music is_on=-1 set_id=7"},
        {[](D& d) { d.LogSerenityMusicToggle(1, 7, true); }, "serenity_music is_on=1 set_id=7 is_from_player=MusicSelection"},
        {[](D& d) { d.OnKoiUsed(3, false); }, "koi_selection_popup_fish_used fish_id=3 reason=failed"},
        {[](D& d) { d.OnKoiHoldToClaimCompleted(3, true); }, "koi_hold_to_claim fish_id=3 reason=auto"},
        {[](D& d) { d.OnKoiProgressMade(3, 1, 5, {2, 3}, 4, -1, -1, -1); },
         "koi_progress fishId=3 tasks_completed=1 tasks_target=5 selected_koi_ids=2,3 total_koi_count=4 remaining_days=-1 "
         "remaining_hours=-1 remaining_minutes=-1"},
        {[](D& d) { d.OnKintsugiPopupOpened(true); }, "kintsugi_popup_opened reason=forced"},
        {[](D& d) { d.OnBotanicShared(5); }, "botanic_shared botanic_id=5"},
        {[](D& d) { d.OnIntroAnimEnded(6); }, "intro_animation_ended tap_count=6"},
        {[](D& d) { d.OnMemoryMatchStageStarted(1, 2, 20, "3x4", 6); },
         "memory_match_stage_started stage_id=1 stones_spent=2 total_moves=20 grid_size=3x4 pair_count=6"},
        {[](D& d) { d.OnMemoryMatchExtraMoveGranted(1, "rewarded_ad", 5); },
         "memory_match_extra_move_granted stage_id=1 source=rewarded_ad moves_granted=5"},
    };
    for (const Case& c : cases) {
        c.call(Dispatcher());
        // Comparing with a list of one also shows that the call sent no second event, and reading
        // clears the record for the next row.
        EXPECT_EQ(Sent(), Strings{c.expected});
    }
}

}  // namespace
}  // namespace Game
