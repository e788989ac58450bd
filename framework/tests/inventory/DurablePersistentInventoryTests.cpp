#include "framework/inventory/DurablePersistentInventory.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/tests/support/InventoryFixture.h"

namespace Lanmere::Tandrel::Inventory::Tests {
namespace {

using DurablePersistentInventoryTest = InventoryFixture;
using Calls = std::vector<std::pair<int, int>>;
using Platform::DateTime;

DateTime Local(const DateTime& utc) { return utc.ToLocalTime(); }

// Minutes added to a timed item become time: from now when it has expired (or was never stored),
// else from its end. The end is stored as the 64-bit date form of a local time (negative text).
TEST_F(DurablePersistentInventoryTest, AmountsBecomeMinutesOfTime) {
    Calls& calls = Record(Inventory::ItemClass<Booster>());
    inventory.Add<Booster>(30, "reward");
    // 2025-12-31 23:30 UTC + 30 minutes = 2026-01-01 00:00 UTC, stored as a local time.
    EXPECT_EQ(Stored("Test.Booster.Expr"), "-8584343812854775808");
    EXPECT_FALSE(store.HasKey("Test.Booster"));
    Advance(10);
    inventory.Add<Booster>(30, "reward");
    EXPECT_EQ(DateTime::FromBinary(PersistentInventory::ParseInt64(Stored("Test.Booster.Expr"))),
              Local(DateTime(2026, 1, 1, 0, 30, 0, Platform::DateTimeKind::Utc)));
    EXPECT_EQ(calls, (Calls{{30, 0}, {30, 0}}));
    EXPECT_EQ(inventory.Get<Booster>(), 0);
    EXPECT_FALSE(inventory.Has<Booster>());

    Advance(120);  // 01:40, expired at 00:30: the next minutes count from now
    inventory.Add<Booster>(15, "reward");
    TestInventory reopened(&store);
    const auto& booster = static_cast<const Booster&>(reopened.GetItem(Inventory::ItemClass<Booster>()));
    EXPECT_EQ(booster.expirationDate, Local(DateTime(2026, 1, 1, 1, 55, 0, Platform::DateTimeKind::Utc)));
    EXPECT_EQ(booster.expirationDate.Kind(), Platform::DateTimeKind::Local);
    EXPECT_TRUE(DurablePersistentInventory::IsActive(booster));
}

TEST_F(DurablePersistentInventoryTest, AnOldPlainAmountBecomesAnEndTime) {
    store.SetString("Test.Booster", "0000000015");
    const auto& booster = static_cast<const Booster&>(inventory.GetItem(Inventory::ItemClass<Booster>()));
    EXPECT_EQ(booster.expirationDate, Local(now.AddMinutes(15)));
    EXPECT_FALSE(store.HasKey("Test.Booster"));
    EXPECT_EQ(DateTime::FromBinary(PersistentInventory::ParseInt64(Stored("Test.Booster.Expr"))), booster.expirationDate);
    EXPECT_EQ(booster.amount, 0);
}

TEST_F(DurablePersistentInventoryTest, NeverStoredMeansExpired) {
    const auto& booster = static_cast<const Booster&>(inventory.GetItem(Inventory::ItemClass<Booster>()));
    EXPECT_EQ(booster.expirationDate, DateTime::MinValue);
    EXPECT_FALSE(DurablePersistentInventory::IsActive(booster));
}

// While the paired timed item is active, the consumable is present at 0 and cannot decrease;
// ForceAdd still applies. Once it expires the consumable behaves as usual.
TEST_F(DurablePersistentInventoryTest, AnActivePairGuardsItsConsumable) {
    Calls& calls = Record(Inventory::ItemClass<Hint>());
    inventory.Add<Hint>(2, "bought");
    inventory.Add<UnlimitedHints>(60, "reward");
    inventory.Add<Hint>(-2, "used");
    EXPECT_EQ(inventory.Get<Hint>(), 2);
    inventory.ForceAdd<Hint>(-2, "admin");
    EXPECT_EQ(inventory.Get<Hint>(), 0);
    EXPECT_TRUE(inventory.Has<Hint>());
    EXPECT_EQ(calls, (Calls{{2, 2}, {-2, 0}}));

    Advance(61);
    EXPECT_FALSE(inventory.Has<Hint>());
    inventory.Add<Hint>(1, "bought");
    inventory.Add<Hint>(-1, "used");
    EXPECT_EQ(Stored("Test.Hint"), "0000000000");
}

}  // namespace
}  // namespace Lanmere::Tandrel::Inventory::Tests
