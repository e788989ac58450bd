#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/context/Context.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/wheel/WheelView.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/ExtraWordTutorialItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/HintTutorialItem.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/ExtraWordFoundEvent.h"
#include "game/shell/events/ExtraWordPopupOpenEvent.h"
#include "game/shell/events/InvalidInputEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/settings/GameInfo.h"
#include "game/tests/support/PlayFixture.h"
#include "game/tests/support/RecordedAnalytics.h"
#include "game/tutorial/ExtraWordTutorialController.h"
#include "game/tutorial/ExtraWordTutorialViewController.h"
#include "game/tutorial/HintTutorialController.h"
#include "game/tutorial/HintTutorialView.h"
#include "game/tutorial/HintTutorialViewController.h"
#include "game/ui/buttons/BaseHintButtonView.h"
#include "game/ui/buttons/ExtraWordsButtonController.h"
#include "game/ui/buttons/HintButtonController.h"
#include "game/ui/buttons/IconButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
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
    bool PlayAt(int level, int hints) {
        App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + ".LevelNumber", std::to_string(level));
        App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + ".Hint", std::to_string(hints));
        GameInfo::SetFirstRun();
        StartGame();
        for (int i = 0; i < 3600; ++i) {
            std::string where;
            if (App().Scenes().ActiveSceneName() != "Game" && !MoveOn(where)) Step();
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
        return std::find(analytics_.tutorialEvents.begin(), analytics_.tutorialEvents.end(), line) != analytics_.tutorialEvents.end();
    }
    void StepSeconds(double seconds) {
        const double until = App().Time() + seconds;
        while (App().Time() < until) Step(0.1);
    }

    RecordedAnalytics analytics_;
};

TEST_F(BoosterTutorialTest, OnLevelTwoTheHintButtonComesWithTheGiftAndItsPressEndsTheTutorial) {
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
        StepSeconds(10);
        Send(WordFoundEvent{});
        EXPECT_FALSE(tutorial->IsWaiting());
        Send(InvalidInputEvent{{}, "AB"});
        EXPECT_FALSE(tutorial->IsWaiting()) << "once per scene";
        StepSeconds(31);
        EXPECT_FALSE(tutorial->IsActive());
        EXPECT_FALSE(tutorial->View()->GetGameObject().ActiveSelf()) << "the button still waits for its tutorial";
        App().Scenes().LoadScene("Menu");
        StepFrames(10);
    }
    {
        SCOPED_TRACE("left alone, it plays 30 s later");
        ASSERT_TRUE(PlayAt(5, 0));
        HintTutorialController* tutorial = Find<HintTutorialController>();
        Send(InvalidInputEvent{{}, "AB"});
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
    finger.Press({60, 300});
    finger.Release();
    StepFrames(5);
    EXPECT_TRUE(tutorial->IsActive()) << "before 3 s";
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
    StepSeconds(1);
    ASSERT_EQ(shown.size(), 1u) << "the popover still comes";
    const std::size_t closes = analytics_.tutorialEvents.size();
    shown[0].onCloseAction();
    EXPECT_EQ(analytics_.tutorialEvents.size(), closes) << "its closing changes nothing";
    EXPECT_EQ(Resolve<PlayerInventory>().Get<ExtraWordTutorialItem>(), 1);
}

}  // namespace
}  // namespace Game::Tests
