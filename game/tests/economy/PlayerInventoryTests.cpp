/*
 * Checks item amounts by reading them back both through the inventory and as raw strings in the
 * preference store, where they sit under the SoviPlayer prefix.
 */
#include <gtest/gtest.h>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/profile/language/LanguageItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/economy/items/TotalFoundWordsNumberItem.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/PreferenceStore.h"

namespace Game {
namespace {

using PlayerInventoryTest = Tests::GameFixture;

// A fresh install reads 0 for every item, whatever its default (the set number's is 1, the
// language's -1); a Reset stores the default.
TEST_F(PlayerInventoryTest, ItemsNeverStoredReadZeroAndAreStoredUnderThePlayerPrefix) {
    {
        PlayerInventory inventory;
        EXPECT_EQ(inventory.Get<SetNumberItem>(), 0);
        EXPECT_EQ(inventory.Get<LanguageItem>(), 0);
        EXPECT_EQ(inventory.Get<LevelNumberItem>(), 0);
        EXPECT_FALSE(App().Preferences().HasKey("SoviPlayer.SetNumber"));
        // Amounts are stored as ten digits padded with zeros: the reset writes 1, and adding 2
        // later gives 0000000003.
        inventory.Reset<SetNumberItem>("new_game");
        EXPECT_EQ(App().Preferences().GetString("SoviPlayer.SetNumber"), "0000000001");
        inventory.Add<SetNumberItem>(2, "set_completed");
        inventory.Add<TotalFoundWordsNumberItem>(1, "word_found");
    }
    // The first inventory is already destroyed here, so the value must have reached the store by
    // now, not only after the restart.
    EXPECT_EQ(App().Preferences().GetString("SoviPlayer.SetNumber"), "0000000003");
    Restart();
    PlayerInventory inventory;
    EXPECT_EQ(inventory.Get<SetNumberItem>(), 3);
    EXPECT_EQ(inventory.Get<TotalFoundWordsNumberItem>(), 1);
}

TEST_F(PlayerInventoryTest, ItemsAreFoundByTheirFullNames) {
    PlayerInventory inventory;
    // The lookup name has the namespace and the Item suffix; the stored key has neither, only the
    // SoviPlayer prefix.
    inventory.Add("Game.TotalFoundExtraWordsNumberItem", 4, "extra_word_found");
    EXPECT_EQ(App().Preferences().GetString("SoviPlayer.TotalFoundExtraWordsNumber"), "0000000004");
    EXPECT_EQ(inventory.Get("Game.ExploreTutorialItem"), 0);
}

}  // namespace
}  // namespace Game
