/*
 * Plays the real game from a stored level number into the wheel and checks when the shuffle
 * tutorial runs and how it ends. PlayAt writes the level, starts the game and steps until the
 * wheel is there; the lookups then go through the wheel's context to the tutorial's controller and
 * view. Taps go in through the simulated finger, and their effect is read back from the
 * controller, the inventory, the button and the recorded analytics lines. Level 6 plays the
 * tutorial, while 5 and 7 guard the two sides of that condition.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/context/Context.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/wheel/WheelView.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/ShuffleTutorialItem.h"
#include "game/shell/settings/GameInfo.h"
#include "game/tests/support/PlayFixture.h"
#include "game/tests/support/RecordedAnalytics.h"
#include "game/tutorial/ShuffleTutorialController.h"
#include "game/tutorial/ShuffleTutorialView.h"
#include "game/tutorial/ShuffleTutorialViewController.h"
#include "game/ui/colors/ColorProvider.h"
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

// A returning player whose next level is the stored one, from the loader through the menu into it.
class ShuffleTutorialTest : public PlayFixture {
protected:
    // The game scene with the stored level's wheel built; false when it does not come.
    bool PlayAt(int level) {
        // The level has to be in the preferences before StartGame, because the game takes its next
        // level from there as it loads.
        App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + ".LevelNumber", std::to_string(level));
        GameInfo::SetFirstRun();
        StartGame();
        // A bounded wait: MoveOn takes the game on through its screens, and a frame is stepped
        // only when it had nothing to do. If the wheel has not come after 3600 rounds, PlayAt
        // gives false instead of hanging.
        for (int i = 0; i < 3600; ++i) {
            std::string where;
            if (!MoveOn(where)) Step();
            // The order matters: each null check guards the call after it, since the scene can be
            // active before its logic, level or wheel exists.
            if (App().Scenes().ActiveSceneName() == "Game" && Logic() != nullptr && Logic()->CurrentLevel() != nullptr &&
                Wheel() != nullptr && Wheel()->ShuffleButtonRectTransform() != nullptr) {
                // The fade test relies on this wait being short: its first tap must still fall
                // within the tutorial's first 3 s, so a longer wait here would break it.
                StepFrames(120);   // the wheel is built and the tutorial, if any, has started
                return true;
            }
        }
        return false;
    }
    // The wheel's context is found by position, as the second child of the game UI's. It is null
    // while there are fewer than two children, and a change in the order of the children would
    // make this pick another context.
    static Context* WheelContext() {
        Context* ui = GameUI();
        return ui != nullptr && ui->ChildContexts().size() >= 2 ? ui->ChildContexts().at(1) : nullptr;
    }
    static ShuffleTutorialController* Tutorial() {
        Context* wheel = WheelContext();
        return wheel != nullptr ? wheel->Resolve<ShuffleTutorialController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false)
                                : nullptr;
    }
    // Goes through the view controller, which holds the view, and gives null if the context or the
    // controller is not there.
    static ShuffleTutorialView* View() {
        Context* wheel = WheelContext();
        auto* controller = wheel != nullptr ? wheel->Resolve<ShuffleTutorialViewController>(
                                                  nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false)
                                            : nullptr;
        return controller != nullptr ? controller->TutorialView() : nullptr;
    }
    // Press and release come with no frame between them, so the caller must step some frames
    // before it checks the effect.
    void TapAt(Platform::Engine::Vector2 at) {
        finger.Press(at);
        finger.Release();
    }
    // Compares the whole line, so the screen and the reason must match exactly.
    bool Has(const std::string& line) const {
        return std::find(analytics_.tutorialEvents.begin(), analytics_.tutorialEvents.end(), line) != analytics_.tutorialEvents.end();
    }

    // Exists before PlayAt starts the game, so it also holds the events sent while loading; each
    // test gets a new one.
    RecordedAnalytics analytics_;
};

TEST_F(ShuffleTutorialTest, OnLevelSixTheShuffleButtonIsLiftedAndShufflingEndsTheTutorial) {
    ASSERT_TRUE(PlayAt(6));
    ShuffleTutorialController* tutorial = Tutorial();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->IsActive());
    EXPECT_TRUE(Has("tutorial_shown screen=ShuffleTutorial"));
    ShuffleTutorialView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->tutorialText->GetText(), "Stuck? Tap here to shuffle the letters");
    EXPECT_TRUE(view->panelRectTransform->GetGameObject().ActiveInHierarchy()) << "the panel is in by now";
    Platform::Engine::RectTransform* button = Wheel()->ShuffleButtonRectTransform();
    EXPECT_TRUE(button->GetGameObject().ActiveInHierarchy()) << "revealed";
    // Painted white (the wheel's own entrance then takes its alpha to the button's resting one).
    const Platform::Engine::Color lifted = Wheel()->ShuffleButtonImage()->GetColor();
    // The alpha is left out on purpose, because the wheel's entrance is changing it at the same
    // time.
    EXPECT_FLOAT_EQ(lifted.r, 1);
    EXPECT_FLOAT_EQ(lifted.g, 1);
    EXPECT_FLOAT_EQ(lifted.b, 1);
    // The button is lifted by a canvas of its own with a sorting layer and order; this same
    // component must be gone after the close.
    auto* canvas = button->GetGameObject().GetComponent<Platform::Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->SortingLayerName(), "TutorialOverlay");
    EXPECT_EQ(canvas->SortingOrder(), 1000);
    EXPECT_GT(view->panelRectTransform->WorldPosition().y, Wheel()->wheel->WorldPosition().y) << "above the wheel";

    // The tap goes to the middle of the button's actual rectangle, so the test does not depend on
    // the layout.
    const auto area = button->WorldRect();
    TapAt({area.x + area.width / 2, area.y + area.height / 2});
    StepFrames(30);
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_TRUE(Has("tutorial_close screen=ShuffleTutorial reason=ShuffleUsed"));
    // The count of this inventory item records that the tutorial has been done.
    EXPECT_EQ(Resolve<PlayerInventory>().Get<ShuffleTutorialItem>(), 1);
    EXPECT_EQ(button->GetGameObject().GetComponent<Platform::Engine::Canvas>(), nullptr) << "the highlight is gone";
    // The resting colour is the theme's, with its alpha replaced by 0.3. All four channels are
    // compared, so both the white tint and the lifted alpha must have been undone.
    Platform::Engine::Color resting = WheelContext()->Resolve<ColorProvider>()->GetColor(ColorType::LightMediumContrastPrimary);
    resting.a = 0.3f;
    const Platform::Engine::Color now = Wheel()->ShuffleButtonImage()->GetColor();
    EXPECT_NEAR(now.r, resting.r, 1e-3);
    EXPECT_NEAR(now.g, resting.g, 1e-3);
    EXPECT_NEAR(now.b, resting.b, 1e-3);
    EXPECT_NEAR(now.a, 0.3f, 1e-3);
}

TEST_F(ShuffleTutorialTest, AFadeTapEndsItOnlyAfterItsOpening) {
    ASSERT_TRUE(PlayAt(6));
    ShuffleTutorialController* tutorial = Tutorial();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->IsActive());
    TapAt({60, 1700});   // on the fade, away from the button, before 3 s
    StepFrames(10);
    EXPECT_TRUE(tutorial->IsActive());
    // The same point is tapped twice, so only the time that has passed can make the second tap
    // count.
    StepFrames(120);
    TapAt({60, 1700});
    StepFrames(30);
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_TRUE(Has("tutorial_close screen=ShuffleTutorial reason=FadeButton"));
}

TEST_F(ShuffleTutorialTest, TheLevelBeforeDoesNotPlayIt) {
    ASSERT_TRUE(PlayAt(5));
    // Asserting the controller first shows that it exists and has chosen not to start, rather than
    // being absent.
    ASSERT_NE(Tutorial(), nullptr) << "registered while not done";
    EXPECT_FALSE(Tutorial()->IsActive());
    EXPECT_FALSE(Wheel()->ShuffleButtonRectTransform()->GetGameObject().ActiveSelf()) << "no shuffle button before it";
}

// The tutorial is bound to level 6 itself: a player already past it does not get it later, though
// its controller is still registered.
TEST_F(ShuffleTutorialTest, TheLevelAfterDoesNotPlayItEither) {
    ASSERT_TRUE(PlayAt(7));
    ASSERT_NE(Tutorial(), nullptr);
    EXPECT_FALSE(Tutorial()->IsActive());
}

}  // namespace
}  // namespace Game::Tests
