#include "framework/inventory/Inventory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/inventory/TemporaryInventory.h"
#include "framework/inventory/TransferInventory.h"
#include "framework/tests/support/InventoryFixture.h"
#include "platform/runtime/TypeRegistry.h"

namespace Lanmere::Tandrel::Inventory::Tests {

// Known only by its registration in the type registry (never used generically).
struct Ticket : ConsumableItem {
    std::string key() const override { return "Ticket"; }
};
struct NotAnItem {};

namespace {

using InventoryTest = InventoryFixture;

template <class F>
std::string ErrorOf(F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "<no error>";
}

// The three forms reach the same item: generic, by type value, by full name (registered in the
// type registry, or used generically before).
TEST_F(InventoryTest, TheThreeFormsReachTheSameItem) {
    Platform::TypeRegistry::Global().Add<Ticket, ConsumableItem>();
    inventory.Add<Coin>(2, "a");
    inventory.Add(Inventory::ItemClass<Coin>(), 3, "b");
    inventory.Add("Lanmere.Tandrel.Inventory.Tests.Coin", 4, "c");
    EXPECT_EQ(inventory.Get("Lanmere.Tandrel.Inventory.Tests.Coin"), 9);
    EXPECT_EQ(Stored("Test.Coin"), "0000000009");

    inventory.Add("Lanmere.Tandrel.Inventory.Tests.Ticket", 1, "d");
    EXPECT_TRUE(inventory.Has(Platform::TypeOf<Ticket>()));
    EXPECT_EQ(inventory.Transfer("Lanmere.Tandrel.Inventory.Tests.Ticket", 1).Get<Ticket>(), 1);
}

TEST_F(InventoryTest, ClassesThatAreNotItemsAreRefusedWithTheirErrors) {
    Platform::TypeRegistry::Global().Add<NotAnItem>();
    const std::string notAnItem = "NotAnItem is not a inventory item. Derive it from BaseInventoryItem.";
    const Platform::TypeInfo& type = Platform::TypeOf<NotAnItem>();
    EXPECT_EQ(ErrorOf([&] { inventory.Get(type); }), notAnItem);
    EXPECT_EQ(ErrorOf([&] { inventory.Add(type, 1, "x"); }), notAnItem);
    EXPECT_EQ(ErrorOf([&] { inventory.Has("Lanmere.Tandrel.Inventory.Tests.NotAnItem"); }), notAnItem);
    EXPECT_THROW(inventory.Reset("Lanmere.Tandrel.Inventory.Tests.NotAnItem", "x"), std::invalid_argument);

    // A name that resolves to nothing: Get and Has check it, the other forms fail to resolve it.
    EXPECT_THROW(inventory.Get("No.Such.Item"), std::invalid_argument);
    EXPECT_EQ(ErrorOf([&] { inventory.Has("No.Such.Item"); }), "Couldn't find specified item type");
    EXPECT_THROW(inventory.Add("No.Such.Item", 1, "x"), std::runtime_error);
    EXPECT_EQ(ErrorOf([&] { inventory.TransferAll("No.Such.Item"); }), "Could not load type 'No.Such.Item'.");
    EXPECT_TRUE(inventory.storeItemDict().empty());
}

TEST(TemporaryInventory, AmountsLiveInMemoryOnly) {
    TemporaryInventory first;
    first.Add<Coin>(5, "a");
    first.Reset<Life>("b");
    EXPECT_EQ(first.Get<Coin>(), 5);
    EXPECT_EQ(first.Get<Life>(), 1);
    EXPECT_EQ(TemporaryInventory().Get<Coin>(), 0);
}

}  // namespace
}  // namespace Lanmere::Tandrel::Inventory::Tests
