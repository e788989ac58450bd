/*
 * Checks that a static query answers from the player's inventory, but only while an instance made
 * by the project context exists.
 */
#include <gtest/gtest.h>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/HintTutorialItem.h"
#include "game/economy/items/ShuffleTutorialItem.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/tests/support/GameFixture.h"

namespace Game {
namespace {

class TutorialInfoTest : public Tests::GameFixture {
protected:
    void InstallProject(Context& context) override {
        context.Register<PlayerInventory>().FromNew();
        context.Register<TutorialInfo>().FromNew().NonLazy();
    }
};

TEST_F(TutorialInfoTest, ATutorialIsDoneWhenItsItemIsAboveZero) {
    EXPECT_FALSE(TutorialInfo::GetTutorialDone(HintTutorialItem()));  // no context yet: nothing known
    Resolve<PlayerInventory>().Add<HintTutorialItem>(1, "tutorial_done");
    EXPECT_TRUE(TutorialInfo::GetTutorialDone(HintTutorialItem()));
    // Progress belongs to one item type: finishing the hint tutorial leaves the shuffle tutorial
    // undone.
    EXPECT_FALSE(TutorialInfo::GetTutorialDone(ShuffleTutorialItem()));
    Restart();
    EXPECT_FALSE(TutorialInfo::GetTutorialDone(HintTutorialItem()));  // the old instance is gone
    // Builds the project context again, which brings back an instance for the static query. The
    // item added before the restart must have been saved for this to be true.
    Project();
    EXPECT_TRUE(TutorialInfo::GetTutorialDone(HintTutorialItem()));
}

}  // namespace
}  // namespace Game
