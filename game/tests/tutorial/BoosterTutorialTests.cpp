/*
 * Plays the hint, moon hint, extra-word and bonus-word tutorials in the game scene, reached from
 * stored progress. PlayAt writes the level and the stock, starts the game and steps until the
 * scene is ready; Find then fetches controllers from the child contexts of the game UI, and Send
 * puts game events into that context. The tests press through MoveOn or the finger, let time pass
 * in steps, and read the result from the inventory, the recorded reports, the lifted canvas, the
 * time scale and, in two tests, the rendered picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/context/Context.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/wheel/WheelView.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/BonusWordTutorialItem.h"
#include "game/economy/items/ExtraWordTutorialItem.h"
#include "game/core/levels/Level.h"
#include "game/presentation/OrbVFXController.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/HintTutorialItem.h"
#include "game/economy/items/MultipleHintItem.h"
#include "game/economy/items/MultipleHintTutorialItem.h"
#include "game/core/save/LevelInGameSaveDataController.h"
#include "game/core/levels/Cell.h"
#include "game/presentation/MoonVFXController.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/ExtraWordFoundEvent.h"
#include "game/shell/events/ExtraWordPopupOpenEvent.h"
#include "game/shell/events/InvalidInputEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/settings/GameInfo.h"
#include "game/tests/support/PictureProbe.h"
#include "game/tests/support/PlayFixture.h"
#include "game/tests/support/RecordedAnalytics.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "game/tutorial/BonusWordTutorialController.h"
#include "game/tutorial/ExtraWordTutorialController.h"
#include "game/tutorial/ExtraWordTutorialViewController.h"
#include "game/tutorial/HintTutorialController.h"
#include "game/tutorial/HintTutorialView.h"
#include "game/tutorial/HintTutorialViewController.h"
#include "game/tutorial/MultipleHintTutorialAnimation.h"
#include "game/tutorial/MultipleHintTutorialController.h"
#include "game/tutorial/MultipleHintTutorialView.h"
#include "game/tutorial/MultipleHintTutorialViewController.h"
#include "game/ui/buttons/BaseHintButtonView.h"
#include "game/ui/buttons/ExtraWordsButtonController.h"
#include "game/ui/buttons/HintButtonController.h"
#include "game/ui/buttons/MultipleHintButtonController.h"
#include "game/ui/buttons/IconButtonView.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game::Tests {
namespace {

using Lanmere::Tandrel::Context;
using Lanmere::Tandrel::ServiceType;

// A returning player whose next level is the stored one, from the loader through the menu into it;
// the test answers the tutorials itself.
class BoosterTutorialTest : public PlayFixture {
protected:
    // The multiple hint unlocked on level 10, its tutorial granting one.
    static void MoonFromLevelTen() {
        // The moon hint tests are built on these numbers: their levels 9, 10 and 11 lie around the
        // unlock level, and the expected RewardAmount() is the count of 1.
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
            "multiple_hint_parameters", R"({"UnlockLevel":10,"Price":300,"TutorialHintCount":1})");
    }
    // Answers false when the level is not ready after 3600 rounds. Callers wrap it in ASSERT_TRUE,
    // because the controllers they fetch next exist only in a ready scene.
    bool PlayAt(int level, int hints, bool moonFromLevelTen = false) {
        // Stored as text under the inventory's prefix, and before StartGame, so that the inventory
        // finds both values when it loads.
        App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + ".LevelNumber", std::to_string(level));
        App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + ".Hint", std::to_string(hints));
        GameInfo::SetFirstRun();
        StartGame();
        if (moonFromLevelTen) MoonFromLevelTen();   // over what the start-up fetched
        for (int i = 0; i < 3600; ++i) {
            std::string where;
            // Outside the game scene MoveOn gets the first go, and a plain Step runs only when it
            // did nothing. Inside the game scene it is not called here, so a tutorial stays
            // unanswered for the test.
            if (App().Scenes().ActiveSceneName() != "Game" && !MoveOn(where)) Step();
            // The scene's name alone is not enough: the logic, its level, the wheel and the
            // tutorial controllers have to be there too, since the tests use them right after the
            // return.
            if (App().Scenes().ActiveSceneName() == "Game" && Logic() != nullptr && Logic()->CurrentLevel() != nullptr &&
                Wheel() != nullptr && Find<HintTutorialController>() != nullptr) {
                StepFrames(60);   // the wheel is built and the tutorial, if any, has started
                return true;
            }
            if (App().Scenes().ActiveSceneName() == "Game") Step();
        }
        return false;
    }
    template <class T>
    static T* Find() {
        // Without a game UI the answer is null, and so it is when no child context has the type.
        // The false lets Resolve come back empty, so the search can go on to the next child; the
        // first match wins.
        Context* ui = GameUI();
        if (ui == nullptr) return nullptr;
        for (Context* child : ui->ChildContexts()) {
            if (T* found = child->Resolve<T>(nullptr, ServiceType::DEFAULT_ID, false)) return found;
        }
        return nullptr;
    }
    template <class E>
    static void Send(const E& event) {
        GameUI()->SendEvent(event, nullptr);
    }
    bool Has(const std::string& line) const {
        // Compares whole lines, so screen and reason have to match exactly; the place in the list
        // does not matter.
        return std::find(analytics_.tutorialEvents.begin(), analytics_.tutorialEvents.end(), line) != analytics_.tutorialEvents.end();
    }
    void StepSeconds(double seconds) {
        // Steps of 0.1 s until the time is reached, so it can run over by about a step. Checks
        // close to a limit leave more room than that, such as 0.8 s and then 0.4 s around the
        // popover's delay of 1 s.
        const double until = App().Time() + seconds;
        while (App().Time() < until) Step(0.1);
    }

    RecordedAnalytics analytics_;
};

TEST_F(BoosterTutorialTest, OnLevelTwoTheHintButtonComesWithTheGiftAndItsPressEndsTheTutorial) {
    // Seven hints are more than the gift, so setting the count to 3 can be told from adding 3,
    // which would give 10.
    ASSERT_TRUE(PlayAt(2, 7));
    HintTutorialController* tutorial = Find<HintTutorialController>();
    ASSERT_TRUE(tutorial->IsActive());
    EXPECT_TRUE(Has("tutorial_shown screen=HintTutorial"));
    EXPECT_EQ(tutorial->RewardAmount(), 3) << "the packaged gift";
    EXPECT_EQ(Resolve<PlayerInventory>().Get<HintItem>(), 3) << "seven hints are set to the gift";
    HintButtonController* button = Find<HintButtonController>();
    BaseHintButtonView* view = tutorial->View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetGameObject().ActiveInHierarchy());
    auto* canvas = view->GetGameObject().GetComponent<Platform::Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->SortingLayerName(), "TutorialOverlay");
    EXPECT_EQ(canvas->SortingOrder(), 1000);
    HintTutorialView* tutorialView = Find<HintTutorialViewController>()->TutorialView();
    ASSERT_NE(tutorialView, nullptr);
    EXPECT_EQ(tutorialView->tutorialText->GetText(), "Tap here to reveal a letter on the board");

    for (int i = 0; i < 600 && !button->IsInteractable(); ++i) Step();
    ASSERT_TRUE(button->IsInteractable()) << "pressable once the orb has brought it in";
    EXPECT_TRUE(tutorialView->panelRectTransform->GetGameObject().ActiveInHierarchy());
    EXPECT_GT(tutorialView->panelRectTransform->WorldPosition().y, view->GetGameObject().Position().y) << "above the button";
    // Recording starts just before the press, so the list holds what is sent from the press on.
    const auto& changes = RecordEvents<ConsumableItemChangedEvent>();
    std::string where;
    ASSERT_TRUE(MoveOn(where)) << where;   // the player presses the hint button above the fade
    StepFrames(30);
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_TRUE(Has("tutorial_close screen=HintTutorial reason=HintButtonPressed"));
    EXPECT_EQ(Resolve<PlayerInventory>().Get<HintTutorialItem>(), 1);
    EXPECT_EQ(view->GetGameObject().GetComponent<Platform::Engine::Canvas>(), nullptr) << "the lift is gone";
    // The hint used in the tutorial is reported too; the tutorial's own report is the last.
    ASSERT_FALSE(changes.empty());
    const auto change = changes.end() - 1;
    EXPECT_EQ(change->Reason, ConsumableSource::BoosterTutorial) << "the gift is reported as a booster-tutorial change";
    EXPECT_EQ(change->Screen, "Game");
    EXPECT_EQ(change->Item, "Hint");
    EXPECT_EQ(change->ReasonId, "1");
    // The difference is the gift of 3 and not the real change of the stock, which began at seven.
    EXPECT_EQ(change->InitialValue, change->Final - 3);
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(BoosterTutorialTest, ElsewhereItWaitsThirtySecondsAfterTheFirstRejectedSwipeOnce) {
    {
        SCOPED_TRACE("a found word ends the wait, and no later rejection starts it again");
        ASSERT_TRUE(PlayAt(5, 0));
        HintTutorialController* tutorial = Find<HintTutorialController>();
        ASSERT_FALSE(tutorial->IsActive());
        Send(InvalidInputEvent{{}, "AB"});
        EXPECT_TRUE(tutorial->IsWaiting());
        // Ten of the thirty seconds pass, so the found word arrives while the wait is still
        // running.
        StepSeconds(10);
        Send(WordFoundEvent{});
        EXPECT_FALSE(tutorial->IsWaiting());
        Send(InvalidInputEvent{{}, "AB"});
        EXPECT_FALSE(tutorial->IsWaiting()) << "once per scene";
        // Longer than a full wait: one started by the second rejection would have played the
        // tutorial by now.
        StepSeconds(31);
        EXPECT_FALSE(tutorial->IsActive());
        EXPECT_FALSE(tutorial->View()->GetGameObject().ActiveSelf()) << "the button still waits for its tutorial";
        // Leaves the game scene, so the next PlayAt gets a new one whose controllers have not yet
        // used up their one wait.
        App().Scenes().LoadScene("Menu");
        StepFrames(10);
    }
    {
        SCOPED_TRACE("left alone, it plays 30 s later");
        ASSERT_TRUE(PlayAt(5, 0));
        HintTutorialController* tutorial = Find<HintTutorialController>();
        Send(InvalidInputEvent{{}, "AB"});
        // 29.5 s is short of the wait and one more second makes 30.5 s, so the start is pinned
        // between the two checks.
        StepSeconds(29.5);
        EXPECT_FALSE(tutorial->IsActive());
        StepSeconds(1);
        EXPECT_TRUE(tutorial->IsActive());
        EXPECT_EQ(Resolve<PlayerInventory>().Get<HintItem>(), 3) << "none become the gift";
    }
}

TEST_F(BoosterTutorialTest, AFadeTapEndsTheHintTutorialOnlyAfterItsOpening) {
    ASSERT_TRUE(PlayAt(2, 0));
    HintTutorialController* tutorial = Find<HintTutorialController>();
    ASSERT_TRUE(tutorial->IsActive());
    // PlayAt has run 60 frames in the ready scene, so this tap falls early in the opening and the
    // fade has to ignore it.
    finger.Press({60, 300});
    finger.Release();
    StepFrames(5);
    EXPECT_TRUE(tutorial->IsActive()) << "before 3 s";
    // Three more seconds put the second tap past the opening, whatever part of it had already gone
    // by.
    StepSeconds(3);
    finger.Press({60, 300});
    finger.Release();
    StepFrames(10);
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_TRUE(Has("tutorial_close screen=HintTutorial reason=FadeButton"));
}

// The first extra word lifts the extra-words button and, a second later, explains it in a popover;
// the popover's closing ends the tutorial, or the extra-words popup opened first does.
TEST_F(BoosterTutorialTest, TheFirstExtraWordIsExplainedInAPopoverBesideItsButton) {
    ASSERT_TRUE(PlayAt(8, 0));
    ExtraWordTutorialController* tutorial = Find<ExtraWordTutorialController>();
    ASSERT_NE(tutorial, nullptr);
    const auto& shown = RecordEvents<ShowPopoverPopupEvent>();
    Send(ExtraWordFoundEvent{{}, "ODD"});
    ASSERT_TRUE(tutorial->IsActive());
    EXPECT_TRUE(tutorial->View()->GetGameObject().ActiveSelf()) << "the button shows";
    auto* canvas = tutorial->View()->GetGameObject().GetComponent<Platform::Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->SortingLayerName(), "TutorialOverlay");
    // Short of the one-second delay. The second word then arrives while the delay runs: had it
    // begun a new one, the popover would come at about 1.8 s and the list would still be empty at
    // 1.2 s.
    StepSeconds(0.8);
    EXPECT_TRUE(shown.empty()) << "the popover waits a second";
    Send(ExtraWordFoundEvent{{}, "DOE"});   // a second extra word does not start it again
    StepSeconds(0.4);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "Words that are not on the board are extra words: they are collected here");
    EXPECT_EQ(shown[0].targetRect, tutorial->View()->SelfRectTransform());
    EXPECT_FLOAT_EQ(shown[0].xOffset, 50);
    EXPECT_FLOAT_EQ(shown[0].yOffset, -70);
    EXPECT_FLOAT_EQ(shown[0].margin, 0);
    EXPECT_FALSE(shown[0].isPermanent);
    // The test stands in for the popover's closing by calling the action the event carries, after
    // making sure that there is one to call.
    ASSERT_TRUE(static_cast<bool>(shown[0].onCloseAction));
    shown[0].onCloseAction();
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_TRUE(Has("tutorial_close screen=ExtraWordTutorial reason=TutorialButtonClicked"));
    EXPECT_EQ(Resolve<PlayerInventory>().Get<ExtraWordTutorialItem>(), 1);
    EXPECT_EQ(tutorial->View()->GetGameObject().GetComponent<Platform::Engine::Canvas>(), nullptr);
}

TEST_F(BoosterTutorialTest, OpeningTheExtraWordsPopupDuringTheDelayEndsItAndThePopoverChangesNothing) {
    ASSERT_TRUE(PlayAt(8, 0));
    ExtraWordTutorialController* tutorial = Find<ExtraWordTutorialController>();
    const auto& shown = RecordEvents<ShowPopoverPopupEvent>();
    Send(ExtraWordFoundEvent{{}, "ODD"});
    StepSeconds(0.3);
    Send(ExtraWordPopupOpenEvent{});
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_TRUE(Has("tutorial_close screen=ExtraWordTutorial reason=PopupOpen"));
    // 0.3 s + 1 s goes past the delay, which runs on although the tutorial is already over.
    StepSeconds(1);
    ASSERT_EQ(shown.size(), 1u) << "the popover still comes";
    // Counted before the close action runs for the finished tutorial: an equal count shows that no
    // second close report went out, and the item staying at 1 shows that completion did not run
    // twice.
    const std::size_t closes = analytics_.tutorialEvents.size();
    shown[0].onCloseAction();
    EXPECT_EQ(analytics_.tutorialEvents.size(), closes) << "its closing changes nothing";
    EXPECT_EQ(Resolve<PlayerInventory>().Get<ExtraWordTutorialItem>(), 1);
}

// With the multiple hint unlocked on level 10: level 9 never plays its tutorial, level 10 always
// (a level resumed with found words too), level 11 only a level started afresh. Leaving a scene
// whose tutorial waits, slowed, for the press gives the game its time back.
TEST_F(BoosterTutorialTest, TheMoonHintTutorialPlaysOnItsUnlockLevelAndPastItOnlyOnAFreshLevel) {
    struct Case {
        int level;
        const char* savedWord;   // a word of the level found before, or none
        bool plays;
    };
    for (const Case& c : {Case{9, nullptr, false}, Case{10, "HITS", true}, Case{11, nullptr, true}, Case{11, "GEAR", false}}) {
        SCOPED_TRACE(std::to_string(c.level) + (c.savedWord != nullptr ? " resumed" : " fresh"));
        if (c.savedWord != nullptr) {
            // For level 10 this gives {"LevelId":"10","FoundWords":["HITS"]}. It is written before
            // PlayAt, so that the level finds its saved words when it loads.
            App().Preferences().SetString(LevelInGameSaveDataController::NORMAL_LEVEL_SAVE_DATA_KEY,
                                          R"({"LevelId":")" + std::to_string(c.level) + R"(","FoundWords":[")" + c.savedWord + R"("]})");
        }
        ASSERT_TRUE(PlayAt(c.level, 0, true));
        MultipleHintTutorialController* tutorial = Find<MultipleHintTutorialController>();
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->SaveDataExists(), c.savedWord != nullptr);
        EXPECT_EQ(tutorial->IsActive(), c.plays);
        EXPECT_EQ(tutorial->View()->GetGameObject().ActiveSelf(), c.plays) << "the button shows with its tutorial";
        EXPECT_EQ(Has("tutorial_shown screen=MultipleHintTutorial"), c.plays);
        if (c.plays) {
            // Six seconds take the tutorial through the orb and the moon to the point where it
            // slows the game.
            StepSeconds(6);
            EXPECT_NEAR(App().TimeScale(), 0.04, 1e-4) << "the game waits, slowed, for the press";
        }
        // The button is left unpressed, so here it is the end of the scene that has to give the
        // time back, not the press.
        App().Scenes().LoadScene("Menu");
        StepFrames(10);
        EXPECT_DOUBLE_EQ(App().TimeScale(), 1) << "the time comes back with the scene's end";
        EXPECT_EQ(Resolve<PlayerInventory>().Get<MultipleHintTutorialItem>(), 0) << "a tutorial left unpressed plays again";
        // Preferences and reports carry over between the cases. The saved word of level 10 must
        // not reach the fresh level 11, and an old tutorial_shown line would make Has answer true
        // in the last case, which expects false.
        App().Preferences().DeleteKey(LevelInGameSaveDataController::NORMAL_LEVEL_SAVE_DATA_KEY);
        analytics_.tutorialEvents.clear();
    }
}

// The moon hint's tutorial: the starting stock, a fade that takes no taps, the orb and the moon,
// the button pressable once the orb's way is over and the game slowed; the press ends the tutorial
// with its report, gives the time back and drops the moon's trails into the hinted cells.
TEST_F(BoosterTutorialTest, TheMoonHintButtonComesWithOneMoonAndItsPressDropsTheTrails) {
    // Five in stock tells setting from adding: the tutorial's one has to replace them, where
    // adding would give six.
    App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + ".MultipleHint", "5");
    ASSERT_TRUE(PlayAt(10, 0, true));
    MultipleHintTutorialController* tutorial = Find<MultipleHintTutorialController>();
    ASSERT_TRUE(tutorial->IsActive());
    EXPECT_EQ(tutorial->RewardAmount(), 1);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<MultipleHintItem>(), 1) << "five moon hints are set to the tutorial's one";
    MultipleHintButtonController* button = Find<MultipleHintButtonController>();
    auto* canvas = tutorial->View()->GetGameObject().GetComponent<Platform::Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->SortingLayerName(), "TutorialOverlay");
    MultipleHintTutorialView* view = Find<MultipleHintTutorialViewController>()->TutorialView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->tutorialText->GetText(), "The moon hint reveals several letters at once");
    auto* animation = Find<MultipleHintTutorialAnimation>();
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(animation->TutorialOrb(), nullptr);
    EXPECT_FALSE(button->IsInteractable());

    // Longer than the 3 s after which the hint tutorial's fade accepts a tap, so the ignored tap
    // shows a fade that takes none and not one that is still opening.
    StepSeconds(3.5);
    finger.Press({60, 300});
    finger.Release();
    StepFrames(5);
    EXPECT_TRUE(tutorial->IsActive()) << "the fade takes no taps";
    EXPECT_NE(animation->Moon(), nullptr) << "the moon is up from 2 s";
    EXPECT_TRUE(animation->Moon()->GetGameObject().IsChildOf(*view->GetGameObject().Parent()));
    for (int i = 0; i < 600 && !button->IsInteractable(); ++i) Step();
    ASSERT_TRUE(button->IsInteractable()) << "pressable once the orb's way is over";
    EXPECT_TRUE(view->panelRectTransform->GetGameObject().ActiveInHierarchy());
    // Leaves time for the slowing to reach 0.04 after the button has become pressable.
    StepFrames(60);
    EXPECT_NEAR(App().TimeScale(), 0.04, 1e-4);
    EXPECT_TRUE(animation->TimeSlowed());

    const auto& changes = RecordEvents<ConsumableItemChangedEvent>();
    Level* level = Logic()->CurrentLevel();
    const auto hinted = [level] {
        int count = 0;
        for (Word& word : level->Words) {
            for (Cell* cell : word.Cells) count += cell->hinted ? 1 : 0;
        }
        return count;
    };
    // Taken before the press, as the base for the comparison once the trails have landed.
    const int hintedBefore = hinted();
    std::string where;
    ASSERT_TRUE(MoveOn(where)) << where;   // the player presses the moon button above the fade
    StepFrames(30);
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_TRUE(Has("tutorial_close screen=MultipleHintTutorial reason=MultipleHintButtonPressed"));
    EXPECT_EQ(Resolve<PlayerInventory>().Get<MultipleHintTutorialItem>(), 1);
    EXPECT_EQ(tutorial->View()->GetGameObject().GetComponent<Platform::Engine::Canvas>(), nullptr) << "the lift is gone";
    EXPECT_DOUBLE_EQ(App().TimeScale(), 1) << "the time is back";
    EXPECT_TRUE(button->IsInteractable());
    // The moon hint used in the tutorial is reported too; the tutorial's own report is the last.
    ASSERT_FALSE(changes.empty());
    const auto report = changes.end() - 1;
    EXPECT_EQ(report->Reason, ConsumableSource::BoosterTutorial);
    EXPECT_EQ(report->ReasonId, "2");
    EXPECT_EQ(report->Screen, "Game");
    EXPECT_EQ(report->Item, "MultipleHint");
    // As with the hint's gift, the difference is the granted amount, here 1, although the stock
    // began at five.
    EXPECT_EQ(report->InitialValue, report->Final - 1);
    // The trails need time after the press to reach their cells; by the end of it the moon has
    // been removed as well.
    StepSeconds(3);
    EXPECT_GT(hinted(), hintedBefore + 1) << "the moon's trails reveal several cells";
    EXPECT_EQ(animation->Moon(), nullptr);
}

// What the player sees of the hint tutorial a second in: the orb on its way from the left towards
// the hint button, bright over the darkened screen.
TEST_F(BoosterTutorialTest, ASecondIntoTheHintTutorialItsOrbIsDrawnOnItsWayToTheButton) {
    // Starts the game without PlayAt, which lets 60 frames pass in the ready scene; here the
    // second has to be counted from the moment the tutorial becomes active.
    App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + ".LevelNumber", "2");
    GameInfo::SetFirstRun();
    StartGame();
    HintTutorialController* tutorial = nullptr;
    // The controller is looked up again after a step and is null outside the game scene, so the
    // loop ends with the step in which the tutorial turns active. A round in which MoveOn has
    // acted goes on without a step of its own.
    for (int i = 0; i < 3600 && (tutorial == nullptr || !tutorial->IsActive()); ++i) {
        std::string where;
        if (App().Scenes().ActiveSceneName() != "Game" && MoveOn(where)) continue;
        Step(1.0 / 60);
        tutorial = App().Scenes().ActiveSceneName() == "Game" ? Find<HintTutorialController>() : nullptr;
    }
    ASSERT_TRUE(tutorial != nullptr && tutorial->IsActive());
    const double start = App().Time();
    while (App().Time() - start < 1.0) Step(1.0 / 60);
    HintTutorialView* view = Find<HintTutorialViewController>()->TutorialView();
    ASSERT_NE(view, nullptr);
    OrbVFXController* orb = view->Animation()->Orb();
    ASSERT_NE(orb, nullptr);
    auto frame = Picture::Render("hint_tutorial_orb");
    // Read after rendering with no step in between, so the positions belong to the picture.
    const auto at = orb->GetGameObject().Position();
    const auto button = tutorial->View()->GetGameObject().Position();
    EXPECT_LT(at.x, button.x) << "the orb comes from the left";
    EXPECT_GT(at.x, 0);
    const auto orbPixel = Picture::Pixel(*frame, {at.x, at.y});
    const auto beside = Picture::Pixel(*frame, {at.x, at.y + 120});
    // The three channels added up serve as brightness. A spot 120 above the orb stands for the
    // darkened screen: if its sum is 60, the orb's has to be over 210.
    EXPECT_GT(orbPixel.r + orbPixel.g + orbPixel.b, beside.r + beside.g + beside.b + 150) << "the orb glows over the fade";
}

// A new player's first bonus word, on level 27 of the packaged levels: in the game scene its cells'
// copies light up to 0.9 above the fade, the other cells stay under it; the tutorial then ends by
// itself and its copies go.
TEST_F(BoosterTutorialTest, ANewPlayersFirstBonusWordLightsItsCellsInTheGameScene) {
    ASSERT_TRUE(PlayAt(27, 0));
    BonusWordTutorialController* tutorial = Find<BonusWordTutorialController>();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->IsActive()) << "the level holds a bonus word";
    // The check for an empty list is needed because all_of is true for one, which would end the
    // wait before a copy exists. The bound of 0.899 lies just under 0.9 to allow for rounding.
    const auto lit = [&] {
        const auto copies = tutorial->CellCopies();
        return !copies.empty() && std::all_of(copies.begin(), copies.end(), [](auto* copy) { return copy->GetColor().a >= 0.899f; });
    };
    for (int i = 0; i < 1200 && !lit(); ++i) Step(1.0 / 60);
    ASSERT_TRUE(lit());
    // These pointers are for use while the tutorial runs: its copies go when it ends, so nothing
    // may touch them after the last loop.
    const auto copies = tutorial->CellCopies();
    for (auto* copy : copies) EXPECT_NEAR(copy->GetColor().a, 0.9f, 1e-3) << "lit to 0.9, not 1";
    Level* level = Logic()->CurrentLevel();
    // Looks for a cell to compare with. Words for which B() is true are passed over, and so is a
    // cell that such a word shares with another one; the first cell left is kept.
    Cell* unlit = nullptr;
    for (Word& word : level->Words) {
        if (word.B()) continue;
        for (Cell* cell : word.Cells) {
            bool bonus = false;
            for (Word& other : level->Words) {
                if (other.B()) bonus = bonus || std::find(other.Cells.begin(), other.Cells.end(), cell) != other.Cells.end();
            }
            if (!bonus && unlit == nullptr) unlit = cell;
        }
    }
    ASSERT_NE(unlit, nullptr);
    auto frame = Picture::Render("bonus_word_cells");
    // A corner of each cell, clear of its letter.
    const auto corner = [](const Platform::Engine::Rect& area) {
        // One fifth of the size in from the area's origin: an area at x 100 with a width of 50 is
        // probed at x 110.
        return Platform::Engine::Vector2{area.x + 0.2f * area.width, area.y + 0.2f * area.height};
    };
    // The reference for both pixels: the lit one has to come near it within a tolerance of 48, the
    // unlit one must not.
    const Platform::Engine::Color ground = copies.front()->GetColor();
    const auto litPixel = Picture::Pixel(*frame, corner(Picture::AreaOf(copies.front())));
    const auto unlitPixel = Picture::Pixel(*frame, corner(unlit->rect().WorldRect()));
    EXPECT_TRUE(Picture::Near(litPixel, ground, 48)) << "the lit copy shows its cell's colour above the fade";
    EXPECT_FALSE(Picture::Near(unlitPixel, ground, 48)) << "a cell of another word stays under the fade";
    // No input is given from here on; the tutorial has to end within 1200 steps, which is 20 s at
    // 60 steps a second.
    for (int i = 0; i < 1200 && tutorial->IsActive(); ++i) Step(1.0 / 60);
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_TRUE(Has("tutorial_close screen=BonusWordTutorial reason=BonusWordTutorialEnd"));
    EXPECT_TRUE(tutorial->CellCopies().empty()) << "the copies go with the tutorial";
    EXPECT_EQ(Resolve<PlayerInventory>().Get<BonusWordTutorialItem>(), 1);
}

}  // namespace
}  // namespace Game::Tests
