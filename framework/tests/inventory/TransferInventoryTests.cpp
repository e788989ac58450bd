#include "framework/inventory/TransferInventory.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "framework/tests/support/InventoryFixture.h"

namespace Lanmere::Tandrel::Inventory::Tests {
namespace {

using TransferInventoryTest = InventoryFixture;
using Calls = std::vector<std::pair<int, int>>;

// Pending amounts are bounded like any amount; To takes each from the source and gives it to the
// destination, each side bounded on its own.
TEST_F(TransferInventoryTest, TransfersAreBoundedOnEachSide) {
    Platform::Engine::PreferenceStore otherStore;  // its own store: the same prefix would share keys
    TestInventory other(&otherStore);
    Calls& calls = Record(Inventory::ItemClass<Life>());

    TransferInventory negative = inventory.Transfer<Coin>(-3);
    EXPECT_EQ(negative.Get<Coin>(), 0);  // a pending -3 with minimum 0 is 0
    negative.To(other, "nothing");
    EXPECT_EQ(otherStore.KeyCount(), 0u);

    inventory.ForceAdd<Life>(4, "setup");
    other.Add<Life>(3, "setup");
    TransferInventory pending = inventory.Transfer<Life>(4);
    EXPECT_EQ(&pending.Source(), &inventory);
    pending.To(other, "gift");
    EXPECT_EQ(inventory.Get<Life>(), 0);
    EXPECT_EQ(other.Get<Life>(), 5);  // 3 + 4, at most 5
    EXPECT_EQ(calls, (Calls{{4, 4}, {-4, 0}}));
}

TEST_F(TransferInventoryTest, TransferAllTakesWhatDiffersFromTheDefault) {
    Platform::Engine::PreferenceStore otherStore;
    TestInventory other(&otherStore);
    EXPECT_TRUE(inventory.TransferAll().storeItemDict().empty());  // nothing requested yet
    inventory.TransferAll().To(other, "move");
    EXPECT_EQ(otherStore.KeyCount(), 0u);

    inventory.Add<Coin>(7, "setup");
    inventory.Reset<Life>("setup");      // at its default: nothing pending
    inventory.Add<Language>(3, "setup");  // 3 - (-1) = 4 pending
    TransferInventory all = inventory.TransferAll();
    ASSERT_EQ(all.storeItemDict().size(), 2u);
    EXPECT_EQ(all.Get<Coin>(), 7);
    EXPECT_EQ(all.Get<Language>(), 4);
    all.To(other, "move");
    EXPECT_EQ(inventory.Get<Coin>(), 0);
    EXPECT_EQ(inventory.Get<Language>(), -1);
    EXPECT_EQ(other.Get<Coin>(), 7);
    EXPECT_EQ(other.Get<Language>(), 4);  // from 0 (never stored) + 4
    EXPECT_EQ(inventory.TransferAll<Coin>().Get<Coin>(), 0);
}

}  // namespace
}  // namespace Lanmere::Tandrel::Inventory::Tests
