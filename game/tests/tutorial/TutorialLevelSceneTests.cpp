/*
 * Plays the tutorial level from a fresh first start, stepping the application frame by frame, and
 * checks it through analytics lines, recorded events, view state and rendered pictures. The
 * fixture's static helpers look up the intro, wheel and swipe tutorial in the live contexts at
 * each call, because these objects appear and go while the scene runs. A test usually reaches the
 * scene through StartIntro or SkipIntro, then attaches its recorders, which need a game context to
 * listen on, and then touches the wheel once WaitForLevel has returned a level. Times are
 * differences of game time, so they do not depend on how long the loader took.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "framework/context/Context.h"
#include "game/core/endgame/EndGameView.h"
#include "game/core/endgame/EndGameViewController.h"
#include "game/core/levels/Level.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/save/LevelInGameSaveDataController.h"
#include "game/core/wheel/Letter.h"
#include "game/core/wheel/WheelView.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/SwipeTutorialItem.h"
#include "game/shell/events/AdminLevelPassEvent.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/EarlyTutorialIntroAnimationFinishedEvent.h"
#include "game/shell/events/ExtraWordFoundAgainEvent.h"
#include "game/shell/events/ExtraWordFoundEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/SwipeTutorialEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/GameInfo.h"
#include "game/shell/events/TutorialIntroAnimationFinishedEvent.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/core/scene/TEST.h"
#include "game/tests/support/PictureProbe.h"
#include "framework/views/Viewer.h"
#include "platform/engine/ui/Canvas.h"
#include "game/tests/support/PlayFixture.h"
#include "game/tests/support/RecordedAnalytics.h"
#include "game/tests/support/Finger.h"
#include "game/tutorial/SwipeTutorialController.h"
#include "game/tutorial/SwipeTutorialView.h"
#include "game/tutorial/SwipeTutorialViewController.h"
#include "game/tutorial/TutorialLevelIntroController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game::Tests {
namespace {

using Lanmere::Tandrel::Context;

// A first start from a fresh data folder: the tutorial level with its intro and its swipe tutorial.
class TutorialLevelSceneTest : public PlayFixture {
protected:
    // Steps until the intro's timeline runs; the game time it started at.
    double StartIntro() {
        // Steps at most 1200 frames. On a timeout the failure is recorded without ending the test,
        // since a gtest ASSERT cannot be used in a function that returns a value, and the caller
        // goes on with a start time of 0.
        StartGame();
        for (int i = 0; i < 1200; ++i) {
            Step();
            // The view can be there before its timeline has been filled, so both are checked; the
            // returned time is that of the first step after which the timeline is seen filled.
            if (TutorialLevelIntroView* view = IntroView(); view != nullptr && !view->Timeline().IsEmpty()) {
                return App().Time();
            }
        }
        ADD_FAILURE() << "the intro did not start";
        return 0;
    }
    // Null before the game context exists, while no controller is found in it, and while the
    // controller has no view, which is also the state after the intro has closed.
    static TutorialLevelIntroView* IntroView() {
        Context* ui = GameUI();
        auto* intro = ui != nullptr ? ui->Resolve<TutorialLevelIntroController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false)
                                    : nullptr;
        return intro != nullptr ? intro->view() : nullptr;
    }
    // The wheel's context is taken by position, as the second child of the game context, and is
    // null until two children exist. A change in the order in which child contexts are added would
    // make Swipe and SwipeView search the wrong one.
    static Context* WheelContext() {
        Context* ui = GameUI();
        return ui != nullptr && ui->ChildContexts().size() >= 2 ? ui->ChildContexts().at(1) : nullptr;
    }
    static SwipeTutorialController* Swipe() {
        Context* wheel = WheelContext();
        return wheel != nullptr ? wheel->Resolve<SwipeTutorialController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false)
                                : nullptr;
    }
    // Null as long as the wheel context, the view controller or its view is absent, so a StepUntil
    // condition can call it from the first frame on.
    static SwipeTutorialView* SwipeView() {
        Context* wheel = WheelContext();
        auto* controller = wheel != nullptr ? wheel->Resolve<SwipeTutorialViewController>(
                                                  nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false)
                                            : nullptr;
        return controller != nullptr ? controller->TutorialView() : nullptr;
    }
    // Every T sent on the tutorial level's bus from now on, with the game time it came at.
    template <class T>
    std::shared_ptr<std::vector<double>> RecordTimes() {
        // The listener and the test share the vector, so it outlives whichever goes first, and the
        // test sees it grow while frames are stepped. The recorder has to be attached once
        // GameUI() is there and before the event in question, as earlier events are not replayed.
        auto times = std::make_shared<std::vector<double>>();
        Platform::Engine::Application* app = &App();
        GameUI()->FollowEvent<T>(Lanmere::Tandrel::Listener<void(const T&)>::FromCallable(
            [times, app](const T&) { times->push_back(app->Time()); }, "RecordTimes"), nullptr, 0);
        return times;
    }
    // Every T sent on the tutorial level's bus from now on, with the game time it came at.
    template <class T>
    std::shared_ptr<std::vector<std::pair<double, T>>> RecordAt() {
        // Unlike RecordTimes this stores a copy of each event, so a test can read the fields after
        // the sending is over. A pointer inside an event is copied as a pointer only.
        auto records = std::make_shared<std::vector<std::pair<double, T>>>();
        Platform::Engine::Application* app = &App();
        GameUI()->FollowEvent<T>(Lanmere::Tandrel::Listener<void(const T&)>::FromCallable(
            [records, app](const T& event) { records->emplace_back(app->Time(), event); }, "RecordAt"), nullptr, 0);
        return records;
    }
    // The intro skipped by the first tap it takes; the level once its letters can be picked.
    Level* SkipIntro() {
        // Taps are ignored before 2.75 s of the intro, so the tap comes just after 2.9 s.
        // Recorders attached after this method returns miss the intro's own events, and the result
        // needs a null check before the wheel is used.
        const double start = StartIntro();
        StepUntil([&] { return App().Time() - start > 2.9; });
        Tap({540, 960});
        return WaitForLevel();
    }
    // The finger's path is computed from the wheel as it stands now, so the level must be ready.
    // The 30 frames let one word be dealt with before the next is spelled.
    void Spell(const std::string& word) {
        finger.Swipe(WordPath(*Wheel(), word));
        StepFrames(30);
    }
    // The condition is tested before each step, so one that already holds costs no frame. Reaching
    // the limit is silent: the caller has to assert the outcome itself.
    void StepUntil(const std::function<bool()>& done, int limit = 1800) {
        for (int i = 0; i < limit && !done(); ++i) Step();
    }
    void Tap(Platform::Engine::Vector2 at) {
        finger.Press(at);
        finger.Release();
    }
    // Compares whole lines, parameters included, so "tap_to_skip" alone would not find
    // "tap_to_skip reason=intro".
    bool Has(const std::string& line) const {
        return std::find(analytics_.tutorialEvents.begin(), analytics_.tutorialEvents.end(), line) != analytics_.tutorialEvents.end();
    }

    RecordedAnalytics analytics_;
};

TEST_F(TutorialLevelSceneTest, TheIntroPlaysItsLinesThenTheFogAndStartsTheLevel) {
    const double start = StartIntro();
    EXPECT_TRUE(Has("intro_start"));
    EXPECT_EQ(Logic()->CurrentLevel(), nullptr) << "the level waits for the intro";
    // Both recorders are attached while the intro is running, well before the first of the two
    // events is due at 8.6 s.
    auto fog = RecordTimes<EarlyTutorialIntroAnimationFinishedEvent>();
    auto finished = RecordTimes<TutorialIntroAnimationFinishedEvent>();
    TutorialLevelIntroView* view = IntroView();
    Tap({540, 960});   // before 2.75 s: no skip
    // The first tap came at the very start and this one comes just after 2.5 s, so the refusal is
    // checked at both ends of the span in which a tap may not skip.
    StepUntil([&] { return App().Time() - start > 2.5; });
    Tap({540, 960});
    EXPECT_FALSE(Has("tap_to_skip reason=intro"));
    EXPECT_TRUE(view->LineStarted(0));
    EXPECT_FALSE(view->LineStarted(1));

    StepUntil([&] { return !finished->empty(); }, 900);
    ASSERT_EQ(fog->size(), 1u);
    ASSERT_EQ(finished->size(), 1u);
    // Without a skip the fog event comes 8.6 s after the timeline's start and the finishing event
    // one second later. The tolerance of 0.05 s allows for times being read at whole frames.
    EXPECT_NEAR(fog->front() - start, 8.6, 0.05);
    EXPECT_NEAR(finished->front() - start, 9.6, 0.05);
    EXPECT_FALSE(Has("tap_to_skip reason=intro"));
    ASSERT_NE(WaitForLevel(), nullptr);
    EXPECT_EQ(IntroView(), nullptr) << "the intro has closed";
}

TEST_F(TutorialLevelSceneTest, ATapAfterItsFirstSecondsSkipsTheIntroOnce) {
    const double start = StartIntro();
    auto fog = RecordTimes<EarlyTutorialIntroAnimationFinishedEvent>();
    auto finished = RecordTimes<TutorialIntroAnimationFinishedEvent>();
    TutorialLevelIntroView* view = IntroView();
    StepUntil([&] { return App().Time() - start > 3.5; });
    const double tapped = App().Time();
    // The second tap lands while the skip is already under way. It must add neither another
    // analytics line nor another fog event.
    Tap({540, 960});
    Tap({540, 960});
    EXPECT_TRUE(Has("tap_to_skip reason=intro"));
    EXPECT_EQ(std::count(analytics_.tutorialEvents.begin(), analytics_.tutorialEvents.end(), "tap_to_skip reason=intro"), 1);
    ASSERT_EQ(fog->size(), 1u);
    EXPECT_LT(fog->front() - tapped, 0.1) << "the fog goes at the tap";
    EXPECT_FALSE(view->LineStarted(1)) << "a line not yet shown stays untouched";
    EXPECT_FALSE(view->secondLineText->GetGameObject().ActiveSelf());
    // Looks into the middle of the fade-out: 0.15 s into 0.5 s a linear fade would stand at 1 -
    // 0.15 / 0.5 = 0.7, inside the bounds of 0.3 and 0.85. The finishing event is due only at 0.2
    // s, so it must still be absent here.
    StepUntil([&] { return App().Time() - tapped >= 0.15; });
    ASSERT_TRUE(finished->empty());
    EXPECT_GT(view->firstLineText->GetColor().a, 0.3f) << "over 0.5 s";
    EXPECT_LT(view->firstLineText->GetColor().a, 0.85f);
    StepUntil([&] { return !finished->empty(); }, 120);
    ASSERT_EQ(finished->size(), 1u);
    EXPECT_NEAR(finished->front() - tapped, 0.2, 0.06);
    // The condition never holds, so exactly 540 steps run, nine seconds at 60 a second. Had the
    // skipped timeline kept running, its own events at 8.6 s and 9.6 s would turn up in this time
    // as second entries.
    StepUntil([] { return false; }, 9 * 60);
    EXPECT_EQ(finished->size(), 1u) << "the level is started once";
    EXPECT_EQ(fog->size(), 1u);
}

TEST_F(TutorialLevelSceneTest, TheHandTracesEachTutorialWordUnderThePanelThatAsksForIt) {
    StartIntro();
    ASSERT_NE(WaitForLevel(), nullptr);
    // The controller arrives with the wheel context and becomes active later, so the null check
    // has to come first in the condition.
    StepUntil([] { return Swipe() != nullptr && Swipe()->IsActive(); });
    SwipeTutorialController* swipe = Swipe();
    SwipeTutorialView* view = SwipeView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Has("tutorial_shown screen=SwipeTutorial"));
    EXPECT_EQ(view->tutorialText->GetText(), "Swipe across the letters to spell EAT");
    // The panel stands above the word preview.
    const auto panel = Picture::AreaOf(view->panelRectTransform);
    const auto preview = Picture::AreaOf(Wheel()->PreviewRectTransform());
    // Heights grow upwards here: the panel's lower edge must lie higher than the upper edge of the
    // preview.
    EXPECT_GT(panel.y, preview.y + preview.height);
    // The hand visits E, A and T, and the letters take touches above the view.
    const auto path = swipe->GetSwipePath();
    ASSERT_EQ(path.size(), 3u);
    std::string spelled;
    // Turns the path back into a word by finding the letter at each point, in path order.
    // Positions are compared exactly, so the path has to consist of the letters' own positions; a
    // point beside a letter would add nothing and leave the word short.
    for (const auto& point : path) {
        for (Letter* letter : Wheel()->GetLetters()) {
            if (letter->GetGameObject().Position().x == point.x && letter->GetGameObject().Position().y == point.y) spelled += letter->l;
        }
    }
    EXPECT_EQ(spelled, "EAT");
    for (Letter* letter : Wheel()->GetLetters()) {
        // The highlight is a canvas of its own on each letter, which lifts it to the overlay's
        // sorting layer. It exists only while the tutorial runs, and the end of this test checks
        // that it has been taken off again.
        auto* canvas = letter->GetGameObject().GetComponent<Platform::Engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->SortingLayerName(), "TutorialOverlay");
        EXPECT_EQ(canvas->SortingOrder(), 5);
    }

    finger.Swipe(WordPath(*Wheel(), "EAT"));
    // At 60 frames a second 30 frames are half of the hand's one-second wait, so it must still be
    // invisible; the 60 frames stepped further down carry it past the wait.
    StepFrames(30);
    EXPECT_EQ(swipe->Stage(), SwipeTutorialStage::Second);
    EXPECT_FLOAT_EQ(view->handImage->GetColor().a, 0) << "the release that found the word is swallowed: the hand waits 1 s";
    StepFrames(60);
    EXPECT_EQ(view->tutorialText->GetText(), "Well done! Now spell ATE");
    EXPECT_EQ(view->WheelSwipePath().size(), 3u);
    EXPECT_GT(view->handImage->GetColor().a, 0.5f);
    // Only that one release: a touch hides the hand, its release brings it back at once.
    const auto letter = WordPath(*Wheel(), "A").front();
    finger.Press(letter);
    EXPECT_FLOAT_EQ(view->handImage->GetColor().a, 0);
    finger.Release();
    // 20 frames are far less than the one-second wait, so a visible hand here shows that the wait
    // was not applied to this release too.
    StepFrames(20);
    EXPECT_GT(view->handImage->GetColor().a, 0.5f);

    finger.Swipe(WordPath(*Wheel(), "ATE"));
    StepFrames(10);
    EXPECT_FALSE(swipe->IsActive());
    EXPECT_TRUE(Has("tutorial_close screen=SwipeTutorial reason=LevelFinished"));
    // Finishing the tutorial is also recorded in the inventory, as one item.
    EXPECT_EQ(Resolve<PlayerInventory>().Get<SwipeTutorialItem>(), 1);
    for (Letter* letter : Wheel()->GetLetters()) {
        EXPECT_EQ(letter->GetGameObject().GetComponent<Platform::Engine::Canvas>(), nullptr) << "the highlight is gone";
    }
}

TEST_F(TutorialLevelSceneTest, TheSecondWordFirstEndsTheTutorialAndAGameFadeHidesAndRestartsTheHand) {
    StartIntro();
    ASSERT_NE(WaitForLevel(), nullptr);
    // A filled hand sequence means that the hand is being animated; the fade below needs that
    // state, or its stopping would prove nothing.
    StepUntil([] { return SwipeView() != nullptr && !SwipeView()->HandSequence().IsEmpty(); });
    SwipeTutorialView* view = SwipeView();
    ASSERT_NE(view, nullptr);

    // The second value is the alpha the fade ends at and the fourth the one it starts from: here
    // from 1 down to 0.4, and in the event further down from 0.2 back up to 1.
    GameUI()->SendEvent(FadeUIEvent{{}, 0.4f, 0.3f, 1.0f, {}, false}, nullptr);
    Step();
    EXPECT_TRUE(view->HandSequence().IsEmpty()) << "the hand stops";
    EXPECT_FLOAT_EQ(view->handImage->GetColor().a, 0);
    StepFrames(30);
    GameUI()->SendEvent(FadeUIEvent{{}, 1.0f, 0.4f, 0.2f, {}, false}, nullptr);
    Step();
    EXPECT_FALSE(view->HandSequence().IsEmpty()) << "the hand starts again";
    // Read one step after the event, when the text has barely left the start value of 0.2. A fade
    // that went on from the text's current alpha or jumped to its end could fall outside the range
    // up to 0.6.
    const float textAlpha = view->tutorialText->GetColor().a;
    EXPECT_GE(textAlpha, 0.2f);
    EXPECT_LT(textAlpha, 0.6f) << "the text fades from the event's start value";
    StepFrames(30);
    EXPECT_FLOAT_EQ(view->tutorialText->GetColor().a, 1);

    // ATE is the word of the second stage. Found during the first, it closes the tutorial
    // directly, so the stage never moves on from First.
    finger.Swipe(WordPath(*Wheel(), "ATE"));
    StepFrames(10);
    EXPECT_FALSE(Swipe()->IsActive());
    EXPECT_EQ(Swipe()->Stage(), SwipeTutorialStage::First);
    EXPECT_TRUE(Has("tutorial_close screen=SwipeTutorial reason=LevelFinished"));
}

TEST_F(TutorialLevelSceneTest, PassingTheLevelEndsTheFirstRunAtOnceAndOpensTheEndScreenOneAndAHalfSecondsLater) {
    ASSERT_NE(SkipIntro(), nullptr);
    EXPECT_EQ(Resolve<AnalyticsEventDispatcher>().tutorialLevelStarts, 1);
    auto& inventory = Resolve<PlayerInventory>();
    // The balance before the last word is the baseline, so the check below measures only what the
    // end of the level adds.
    const std::int32_t coins = inventory.Get<CoinItem>();
    auto lastWord = RecordAt<LastWordFoundEvent>();
    auto completed = RecordAt<CompleteLevelEvent>();
    Spell("ETA");   // an accepted extra word: it is not counted at the level's end
    Spell("EAT");
    Spell("ATE");
    EXPECT_TRUE(GameInfo::IsFirstRun()) << "nothing ends before the last word";
    // With EAT and ATE found, TEA completes the board. The level number, the end of the first run
    // and the coins are checked straight after it, without waiting for the completion event.
    Spell("TEA");
    ASSERT_EQ(lastWord->size(), 1u);
    const LastWordFoundEvent& found = lastWord->front().second;
    EXPECT_EQ(found.ExtraWordCount, 0);
    EXPECT_EQ(found.UsedHintCount, 0);
    EXPECT_TRUE(found.IsSameSession) << "the first session";
    EXPECT_EQ(inventory.Get<LevelNumberItem>(), 1);
    EXPECT_FALSE(GameInfo::IsFirstRun());
    EXPECT_EQ(inventory.Get<CoinItem>(), coins + RemoteConfigController::GetInitialCoin());
    // With an initial grant of 0 the comparison above would hold even if no coins were given.
    EXPECT_GT(RemoteConfigController::GetInitialCoin(), 0);
    StepUntil([&] { return !completed->empty(); }, 240);
    ASSERT_EQ(completed->size(), 1u);
    EXPECT_NEAR(completed->front().first - lastWord->front().first, 1.5, 0.05);
    // A second way of ending the level, tried after it has ended. The 120 frames give a repeated
    // completion time to show, and the level number must not rise to 2.
    GameUI()->SendEvent(AdminLevelPassEvent{}, nullptr);
    StepFrames(120);
    EXPECT_EQ(completed->size(), 1u) << "an ended level passes once";
    EXPECT_EQ(inventory.Get<LevelNumberItem>(), 1);
}

TEST_F(TutorialLevelSceneTest, AnAdminPassEndsTheLevelWithoutTheDelay) {
    ASSERT_NE(SkipIntro(), nullptr);
    auto lastWord = RecordAt<LastWordFoundEvent>();
    auto completed = RecordAt<CompleteLevelEvent>();
    GameUI()->SendEvent(AdminLevelPassEvent{}, nullptr);
    // 60 steps are at most one second at 60 a second, less than the 1.5 s that follow a last word
    // found by play, so a completion with the usual delay would not arrive in time.
    StepUntil([&] { return !completed->empty(); }, 60);
    ASSERT_EQ(lastWord->size(), 1u);
    ASSERT_EQ(completed->size(), 1u);
    EXPECT_LT(completed->front().first - lastWord->front().first, 0.05);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<LevelNumberItem>(), 1);
    EXPECT_FALSE(GameInfo::IsFirstRun());
}

// A player who quits in the middle of the tutorial level finds it again at the next start: the board
// empty again, though its in-level save (here with a found word and an extra word) is kept and its
// extra word stays found, and the swipe tutorial shown again.
TEST_F(TutorialLevelSceneTest, AQuitMidLevelOpensTheTutorialLevelAgainWithAnEmptyBoardAndTheSavedExtrasKept) {
    ASSERT_NE(SkipIntro(), nullptr);
    StepUntil([] { return Swipe() != nullptr && Swipe()->IsActive(); });
    Spell("EAT");
    ASSERT_TRUE(Logic()->CurrentLevel()->Words[0].Found);
    // The context offers the save controller by its interface, while SaveData() is reached through
    // the concrete class; the cast gives null if another implementation is bound.
    auto* save = dynamic_cast<LevelInGameSaveDataController*>(
        GameUI()->Resolve<ISaveDataController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false));
    ASSERT_NE(save, nullptr);
    // The extra word is put straight into the save data instead of being spelled, and then written
    // out, because only what has been saved can be found again after the new process begins.
    save->SaveData().OnExtraFordWord("ETA");
    save->SaveGameData();
    NewProcess();
    StartGame();
    ASSERT_NE(SkipIntro(), nullptr) << "the tutorial level again";
    EXPECT_TRUE(GameInfo::IsFirstRun());
    EXPECT_EQ(Resolve<PlayerInventory>().Get<LevelNumberItem>(), 0);
    // Fetched anew, like everything else below: the level, the save controller and the recorders
    // of the first process belong to contexts that are no longer in use.
    Level* level = Logic()->CurrentLevel();
    for (const Word& word : level->Words) EXPECT_FALSE(word.Found) << word.V;
    StepUntil([] { return Swipe() != nullptr && Swipe()->IsActive(); });
    ASSERT_NE(Swipe(), nullptr);
    EXPECT_TRUE(Swipe()->IsActive()) << "the swipe tutorial plays again";
    // Both events are followed so that the two outcomes can be told apart: a word remembered from
    // the save raises the "again" event, a forgotten one would raise the ordinary event.
    auto again = RecordAt<ExtraWordFoundAgainEvent>();
    auto extra = RecordAt<ExtraWordFoundEvent>();
    Spell("ETA");
    EXPECT_EQ(again->size(), 1u) << "the saved extra word stays found";
    EXPECT_TRUE(extra->empty());
    auto lastWord = RecordAt<LastWordFoundEvent>();
    // All three words have to be spelled again, EAT included, although it was found before the
    // quit: the last-word event comes only if the board really started empty.
    Spell("EAT");
    Spell("ATE");
    Spell("TEA");
    ASSERT_EQ(lastWord->size(), 1u);
    EXPECT_EQ(lastWord->front().second.ExtraWordCount, 0);
    EXPECT_FALSE(lastWord->front().second.IsSameSession) << "the second session";
}

// A level without a vertical word: the second stage has no hand path and an empty placeholder; the
// first word found again in the second stage changes nothing.
TEST_F(TutorialLevelSceneTest, AMissingSecondWordLeavesTheHandStillAndItsPlaceholderEmpty) {
    // SkipIntro is not used here because it returns only when the level is ready, and by then the
    // wheel's creation would have passed unheard.
    const double start = StartIntro();
    // Right after the level logic's own event: the tutorial, already playing, keeps the words it is
    // told (its first word stays EAT) and does not start again.
    auto sent = std::make_shared<bool>(false);
    GameUI()->FollowEvent<WheelCreatedEvent>(Lanmere::Tandrel::Listener<void(const WheelCreatedEvent&)>::FromCallable(
        [sent](const WheelCreatedEvent&) {
            // The exchange sets the flag and returns its former value, so only the first wheel
            // creation sends the event. The flag also lets the test assert later that the listener
            // ran at all.
            if (std::exchange(*sent, true)) return;
            SwipeTutorialEvent event;
            // Only the first word is filled in. The second keeps its default, which is what leaves
            // the later stage without a path and its text without a word.
            event.FirstWord = "EAT";
            GameUI()->SendEvent(event, nullptr);
        }, "OnlyAHorizontalWord"), nullptr, 1);
    StepUntil([&] { return App().Time() - start > 2.9; });
    Tap({540, 960});
    ASSERT_NE(WaitForLevel(), nullptr);
    StepUntil([] { return SwipeView() != nullptr && !SwipeView()->HandSequence().IsEmpty(); });
    SwipeTutorialController* swipe = Swipe();
    SwipeTutorialView* view = SwipeView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(*sent);
    EXPECT_EQ(swipe->SwipeWord(), "EAT");

    // A word that is neither: the stage stays, its release brings the hand back at once.
    finger.Swipe(WordPath(*Wheel(), "TEA"));
    // TEA is on the board but is not one of the tutorial's words, so its release is not swallowed
    // and 20 frames are enough for the hand to return.
    StepFrames(20);
    EXPECT_EQ(swipe->Stage(), SwipeTutorialStage::First);
    EXPECT_GT(view->handImage->GetColor().a, 0.5f);

    finger.Swipe(WordPath(*Wheel(), "EAT"));
    // 120 frames go well past the one-second wait, so an invisible hand is due to the missing path
    // and not to the delay.
    StepFrames(120);
    EXPECT_EQ(swipe->Stage(), SwipeTutorialStage::Second);
    EXPECT_TRUE(swipe->GetSwipePath().empty());
    EXPECT_TRUE(view->WheelSwipePath().empty());
    EXPECT_FLOAT_EQ(view->handImage->GetColor().a, 0) << "no hand without a path";
    EXPECT_EQ(view->tutorialText->GetText(), "Well done! Now spell ");

    Level* level = Logic()->CurrentLevel();
    // Repeats the find of the first word by sending the event directly. It carries a pointer into
    // the level's own word list, so the level has to outlive the handling.
    GameUI()->SendEvent(WordFoundEvent{{}, &level->Words[0], false}, nullptr);
    StepFrames(10);
    EXPECT_EQ(swipe->Stage(), SwipeTutorialStage::Second);
    EXPECT_TRUE(swipe->IsActive());
    EXPECT_EQ(view->tutorialText->GetText(), "Well done! Now spell ");
}

// What the player sees: the intro's first line, then the panel and the hand over the wheel.
TEST_F(TutorialLevelSceneTest, TheIntroLineThePanelAndTheHandAreDrawn) {
    const double start = StartIntro();
    TutorialLevelIntroView* intro = IntroView();
    // At 1.5 s the first line is on the screen and the second has not begun.
    StepUntil([&] { return App().Time() - start >= 1.5; });
    {
        auto frame = Picture::Render("tutorial_intro_line");
        const auto line = Picture::AreaOf(intro->firstLineText);
        EXPECT_GT(Picture::Ink(*frame, line), 50) << "the first line's glyphs are drawn";
    }
    // No tap here: the intro plays to its own end before the level starts.
    ASSERT_NE(WaitForLevel(), nullptr);
    StepUntil([] { return SwipeView() != nullptr && SwipeView()->OrbAnimationEnded(); });
    SwipeTutorialView* view = SwipeView();
    ASSERT_NE(view, nullptr);
    // The hand's delay is counted from the end of the orb animation, so the two moments rendered
    // below, 0.4 s and 3.5 s after it, fall into known parts of the hand's cycle.
    const double handStart = App().Time() + SwipeTutorialView::HAND_DELAY;
    StepUntil([&] { return App().Time() >= handStart + 0.4; });
    auto pressed = Picture::Render("tutorial_swipe_hand");
    const auto panel = Picture::AreaOf(view->panelRectTransform);
    EXPECT_GT(Picture::Ink(*pressed, panel), 50) << "the panel's text is drawn";
    // The palm of the hand picture, in the hand's rectangle.
    const auto palm = [&] {
        // The area is read at each call, so the point follows the hand as it moves. For an area at
        // x 100 with width 200 the sampled x is 100 + 0.54 * 200 = 208.
        const auto area = Picture::AreaOf(view->handImage);
        return Platform::Engine::Vector2{area.x + 0.54f * area.width, area.y + 0.3f * area.height};
    };
    // Kept from the moment when the hand is visible. The later picture is compared with this same
    // colour, because the hand's own colour may have faded by then.
    const Platform::Engine::Color handColour = view->handImage->GetColor();
    EXPECT_TRUE(Picture::Near(Picture::Pixel(*pressed, palm()), handColour, 40)) << "the hand is drawn over the wheel";
    StepUntil([&] { return App().Time() >= handStart + 3.5; });
    auto resting = Picture::Render("tutorial_swipe_rest");
    EXPECT_FALSE(Picture::Near(Picture::Pixel(*resting, palm()), handColour, 40)) << "the hand rests unseen";
}

// The whole first start: the loader opens the tutorial level, the intro is skipped, the two
// tutorial words and the last one are spelled through the wheel, and the end screen names the first
// puzzle solved with its journey button; its tap leads into the game at level 1.
TEST_F(TutorialLevelSceneTest, AFirstStartRunsFromTheLoaderThroughTheLevelToItsEndScreenAndOn) {
    Level* level = SkipIntro();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(App().Scenes().ActiveSceneName(), "TutorialLevel");
    EXPECT_TRUE(SceneController::IsTutorialLevelScene());
    EXPECT_EQ(Resolve<AnalyticsEventDispatcher>().tutorialLevelStarts, 1) << "the level's start is counted";
    Spell("EAT");
    Spell("ATE");
    Spell("TEA");
    EndGameView* screen = nullptr;
    // The controller is looked up afresh in each round, and the wait goes on until the view is
    // active in the scene, as it may exist before it is shown.
    StepUntil([&] {
        auto* controller = GameUI() != nullptr ? GameUI()->Resolve<EndGameViewController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false)
                                               : nullptr;
        screen = controller != nullptr ? controller->view() : nullptr;
        return screen != nullptr && screen->GetGameObject().ActiveInHierarchy();
    }, 600);
    ASSERT_NE(screen, nullptr) << "the end screen opens";
    StepFrames(120);
    EXPECT_EQ(screen->titleText->GetText(), "Your first puzzle is solved!");
    bool journey = false;
    // The button is found by its label anywhere below the screen, so the check does not depend on
    // where the button sits in the hierarchy.
    for (auto* text : screen->GetGameObject().GetComponentsInChildren<Platform::Engine::Text>(true)) {
        journey = journey || text->GetText() == "Start your journey";
    }
    EXPECT_TRUE(journey) << "the button starts the journey";
    // A frame is stepped only in rounds where MoveOn returns false. The loop ends when another
    // scene becomes active or after 2400 rounds, and the check of the scene's name below tells the
    // two apart.
    for (int i = 0; i < 2400 && App().Scenes().ActiveSceneName() == "TutorialLevel"; ++i) {
        std::string where;
        if (!MoveOn(where)) Step();
    }
    const std::string next = App().Scenes().ActiveSceneName();
    EXPECT_TRUE(next == "Game" || next == "Menu") << next;
    EXPECT_FALSE(SceneController::IsTutorialLevelScene());
    EXPECT_EQ(Resolve<PlayerInventory>().Get<LevelNumberItem>(), 1);
}

// The scene's viewer, on which its screens open, draws on the "UI" layer; its canvas stands at
// plane distance 1 from the frame after the scene was installed.
TEST_F(TutorialLevelSceneTest, TheViewerCanvasIsOnTheUILayerAtPlaneDistanceOne) {
    StartGame();
    // Stops at the first frame with a game context, because the canvas distance has to be checked
    // right after the next one; StartIntro would step on much further.
    for (int i = 0; i < 1200 && GameUI() == nullptr; ++i) Step();
    Context* ui = GameUI();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(App().Scenes().ActiveSceneName(), "TutorialLevel");
    auto* viewer = ui->Resolve<Lanmere::Tandrel::View::Viewer>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(ui->Resolve<TEST>()->viewer, viewer);
    EXPECT_EQ(viewer->canvas().SortingLayerName(), "UI");
    // The plane distance is not in place until a frame after the scene's installation, so this
    // step has to come before it is read; the sorting layer is already set without it.
    Step();
    EXPECT_EQ(viewer->canvas().PlaneDistance(), 1);
}

}  // namespace
}  // namespace Game::Tests
