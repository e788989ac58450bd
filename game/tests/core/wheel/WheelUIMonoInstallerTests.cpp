/*
 * Checks which services the wheel context ends up with in the normal game, with and without the
 * shuffle tutorial done, and in the tutorial level. What is installed depends on the inventory and
 * the tutorial setting at the moment `MakeWheelScene` runs, so each test sets these first.
 */
#include "game/core/scene/WheelUIMonoInstaller.h"

#include <gtest/gtest.h>

#include "game/core/touch/BaseTouchInputHandler.h"
#include "game/core/wheel/LineController.h"
#include "game/core/wheel/ShuffleButtonController.h"
#include "game/core/wheel/TouchController.h"
#include "game/core/wheel/WheelController.h"
#include "game/core/wheel/Writer.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/ShuffleTutorialItem.h"
#include "game/core/effects/WheelContextVFXService.h"
#include "game/shell/scenes/SceneController.h"
#include "game/tests/support/WheelScene.h"
#include "game/tutorial/ShuffleTutorialController.h"
#include "game/tutorial/SwipeTutorialController.h"
#include "game/ui/feedback/GameplayFeedbackMessageViewController.h"

namespace Game {
namespace {

using WheelUIMonoInstallerTest = Tests::WheelScene;

TEST_F(WheelUIMonoInstallerTest, TheGameSceneHasTheShuffleButtonAndTheShuffleTutorialUntilItIsDone) {
    for (const bool done : {false, true}) {
        RestartWheel();
        // Has to come before `MakeWheelScene`, because the choice to bind the tutorial is made
        // while the context is installed.
        if (done) Resolve<PlayerInventory>().Add<ShuffleTutorialItem>(1, "test");
        MakeWheelScene();
        EXPECT_NE(WheelService<WheelController>(), nullptr);
        EXPECT_NE(WheelService<Writer>(), nullptr);
        EXPECT_NE(WheelService<LineController>(), nullptr);
        EXPECT_NE(WheelService<TouchController>(), nullptr);
        EXPECT_NE(WheelService<BaseTouchInputHandler>(), nullptr);
        EXPECT_NE(WheelService<WheelContextVFXService>(), nullptr);
        EXPECT_NE(WheelService<GameplayFeedbackMessageViewController>(), nullptr);
        EXPECT_NE(WheelService<ShuffleButtonController>(), nullptr);
        // `WheelService` gives null for a type that is not bound, so the tutorial must be there
        // exactly when it is not yet done.
        EXPECT_EQ(WheelService<ShuffleTutorialController>() != nullptr, !done);
        EXPECT_EQ(WheelService<SwipeTutorialController>(), nullptr);
    }
}

TEST_F(WheelUIMonoInstallerTest, TheTutorialLevelHasTheSwipeTutorialAndNoShuffleButton) {
    // Set before the scene is made, so that the swipe tutorial takes the place of both the shuffle
    // button and its tutorial.
    SceneController::SetTutorialLevel();
    MakeWheelScene();
    EXPECT_NE(WheelService<SwipeTutorialController>(), nullptr);
    EXPECT_EQ(WheelService<ShuffleButtonController>(), nullptr);
    EXPECT_EQ(WheelService<ShuffleTutorialController>(), nullptr);
    BeginWheel("CAT", {"CAT"});  // the wheel skips the button's set-up
    // Spelling the word shows that the wheel works in full without a shuffle button.
    Swipe({0, 1, 2});
    EXPECT_TRUE(level_.Words[0].Found);
}

}  // namespace
}  // namespace Game
