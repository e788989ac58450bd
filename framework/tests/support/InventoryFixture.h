#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/inventory/ConsumableItem.h"
#include "framework/inventory/DurableItem.h"
#include "framework/inventory/DurablePersistentInventory.h"
#include "framework/inventory/IDurablePaired.h"
#include "framework/inventory/ILoggable.h"
#include "framework/inventory/ItemLogger.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/WallClock.h"

namespace Lanmere::Tandrel::Inventory::Tests {

// Item classes of the inventory tests.
struct Coin : ConsumableItem {
    std::string key() const override { return "Coin"; }
};
struct Life : ConsumableItem {  // default 1, at most 5
    std::string key() const override { return "Life"; }
    std::int32_t defaultAmount() const override { return 1; }
    std::int32_t maxAmount() const override { return 5; }
};
struct Language : Item {  // may be -1, which is its default
    std::string key() const override { return "Language"; }
    std::int32_t minAmount() const override { return -1; }
    std::int32_t defaultAmount() const override { return -1; }
};
struct LoggedGem : ConsumableItem, ILoggable {
    std::string key() const override { return "Gem"; }
    std::string itemId() const override { return "gem"; }
};
struct Booster : DurableItem {
    std::string key() const override { return "Booster"; }
};
struct UnlimitedHints : DurableItem {
    std::string key() const override { return "UnlimitedHints"; }
};
struct Hint : ConsumableItem, IDurablePaired {
    std::string key() const override { return "Hint"; }
    const Platform::TypeInfo& durableItemPair() const override { return Inventory::ItemClass<UnlimitedHints>(); }
};

// Records what an item logger is given.
struct RecordingLogger final : ItemLogger {
    struct Entry {
        std::string id;
        int diff;
        int finalAmount;
        std::optional<std::string> reason;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    void Log(std::string_view id, std::int32_t diff, std::int32_t finalAmount,
             std::optional<std::string_view> reason) override {
        entries.push_back({std::string(id), diff, finalAmount,
                           reason ? std::optional<std::string>(std::string(*reason)) : std::nullopt});
    }
    std::vector<Entry> entries;
};

// A durable persistent inventory with the prefix "Test" and a recording logger.
class TestInventory final : public DurablePersistentInventory {
public:
    using DurablePersistentInventory::DurablePersistentInventory;
    std::string KeyPrefix() const override { return "Test"; }
    ItemLogger* logger() const override { return &log; }
    mutable RecordingLogger log;
};

// A memory preference store, an inventory on it, and a wall clock and local zone (UTC+2) under the
// test's control: the clock starts at 2025-12-31 23:30 UTC.
class InventoryFixture : public ::testing::Test {
protected:
    InventoryFixture() {
        Platform::DateTime::SetLocalOffsetForTests(Platform::TimeSpan::FromHours(2));
        Platform::WallClock::Set([this] { return now; });
    }
    ~InventoryFixture() override {
        Platform::WallClock::Reset();
        Platform::DateTime::SetLocalOffsetForTests(std::nullopt);
    }

    // The listener calls of an item class, as (diff, amount) pairs.
    std::vector<std::pair<int, int>>& Record(const Platform::TypeInfo& type) {
        auto& calls = recorded.emplace_back();
        inventory.AddListener(type, Inventory::ChangeListener::FromCallable(
                                        [&calls](int diff, int amount) { calls.emplace_back(diff, amount); }));
        return calls;
    }
    std::string Stored(const std::string& key) const { return store.GetString(key, "<none>"); }
    void Advance(double minutes) { now = now.AddMinutes(minutes); }

    Platform::DateTime now{2025, 12, 31, 23, 30, 0, Platform::DateTimeKind::Utc};
    Platform::Engine::PreferenceStore store;
    TestInventory inventory{&store};
    std::deque<std::vector<std::pair<int, int>>> recorded;  // stable references for the listeners
};

}  // namespace Lanmere::Tandrel::Inventory::Tests
