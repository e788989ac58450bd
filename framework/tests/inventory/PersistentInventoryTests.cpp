#include "framework/inventory/PersistentInventory.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/tests/support/FacadeCapture.h"
#include "framework/tests/support/InventoryFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/ApplicationSettings.h"
#include "platform/tests/support/TempFolder.h"

namespace Lanmere::Tandrel::Inventory::Tests {
namespace {

using PersistentInventoryTest = InventoryFixture;
using Calls = std::vector<std::pair<int, int>>;
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

TEST(PersistentInventory, AmountsAreTenDigitZeroPaddedText) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {250, "0000000250"}, {0, "0000000000"}, {-1, "-0000000001"}, {Max, "2147483647"}, {Min, "-2147483648"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(PersistentInventory::FormatAmount(amount), text);
        EXPECT_EQ(PersistentInventory::ParseAmount(text), amount);
    }
    EXPECT_EQ(PersistentInventory::ParseAmount(" +12 "), 12);
    EXPECT_THROW(PersistentInventory::ParseAmount("12a"), std::invalid_argument);
    EXPECT_THROW(PersistentInventory::ParseAmount(""), std::invalid_argument);
    EXPECT_THROW(PersistentInventory::ParseAmount("2147483648"), std::out_of_range);
    EXPECT_EQ(PersistentInventory::ParseInt64("-8584343812854775808"), -8584343812854775808LL);
}

TEST_F(PersistentInventoryTest, ChangesAreBoundedStoredAndAnnounced) {
    Calls& calls = Record(Inventory::ItemClass<Coin>());
    inventory.Add<Coin>(0, "none");
    EXPECT_FALSE(store.HasKey("Test.Coin"));  // adding 0 writes nothing
    inventory.Add<Coin>(3, "level_passed");
    inventory.Add<Coin>(-5, "spent");
    EXPECT_EQ(Stored("Test.Coin"), "0000000000");
    inventory.Add<Coin>(3, "level_passed");
    inventory.ForceAdd<Coin>(-5, "admin");  // no bounds
    EXPECT_EQ(Stored("Test.Coin"), "-0000000002");
    EXPECT_EQ(calls, (Calls{{3, 3}, {-5, 0}, {3, 3}, {-5, -2}}));
    EXPECT_TRUE(inventory.log.entries.empty());  // the coin is not loggable
}

TEST_F(PersistentInventoryTest, DefaultIsAppliedByResetOnly) {
    Calls& calls = Record(Inventory::ItemClass<Life>());
    EXPECT_EQ(inventory.Get<Life>(), 0);  // never stored: 0 whatever the default
    EXPECT_FALSE(inventory.Has<Life>());
    inventory.Reset<Life>("new_game");
    EXPECT_EQ(Stored("Test.Life"), "0000000001");
    inventory.Reset<Life>("again");  // already at the default: untouched
    EXPECT_EQ(calls, (Calls{{1, 1}}));
    EXPECT_TRUE(inventory.Has<Life>());
}

struct OverflowCase {
    const char* name;
    std::int32_t stored;  // the amount loaded from the store
    std::int32_t diff;
    std::int32_t added;   // after Add
    std::int32_t forced;  // after ForceAdd
};

class PersistentInventoryOverflowTest : public InventoryFixture, public ::testing::WithParamInterface<OverflowCase> {};

// A sum beyond 32 bits ends at the item's bound (Add) or at the 32-bit limit (ForceAdd), never
// wrapped round to the other sign.
TEST_P(PersistentInventoryOverflowTest, SumsDoNotWrap) {
    const OverflowCase& c = GetParam();
    store.SetString("Test.Language", PersistentInventory::FormatAmount(c.stored));
    store.SetString("Test.Coin", PersistentInventory::FormatAmount(c.stored));
    inventory.Add<Language>(c.diff, "add");
    inventory.ForceAdd<Coin>(c.diff, "force");
    EXPECT_EQ(inventory.Get<Language>(), c.added);
    EXPECT_EQ(inventory.Get<Coin>(), c.forced);
}

INSTANTIATE_TEST_SUITE_P(Sums, PersistentInventoryOverflowTest,
                         ::testing::Values(OverflowCase{"PastTheTop", Max - 1, 10, Max, Max},
                                           OverflowCase{"LargestBoth", Max, Max, Max, Max},
                                           OverflowCase{"PastTheBottom", -1, Min, -1, Min},
                                           OverflowCase{"FromTheBottom", Min, -1, -1, Min}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersistentInventoryTest, StoredValuesLoadAsTheyAre) {
    store.SetString("Test.Life", "0000000009");  // above the maximum of 5
    EXPECT_EQ(inventory.Get<Life>(), 9);
    inventory.Add<Life>(-1, "used");
    EXPECT_EQ(inventory.Get<Life>(), 5);  // bounded at the next change

}

// A stored text that is no amount (another kind of value, cut short, beyond 32 bits) is removed, and
// the item starts as one never stored instead of failing every request for it.
TEST_F(PersistentInventoryTest, AStoredTextThatIsNoAmountIsResetInsteadOfFailingTheItem) {
    for (const char* text : {"lots", "{\"amount\":", "", "99999999999999999999", "[1]"}) {
        SCOPED_TRACE(text);
        TestInventory fresh{&store};
        store.SetString("Test.Coin", text);
        EXPECT_EQ(fresh.Get<Coin>(), 0);
        EXPECT_FALSE(store.HasKey("Test.Coin"));
        fresh.Add<Coin>(3, "test");
        EXPECT_EQ(Stored("Test.Coin"), "0000000003");
    }
    // An int where the text belongs reads as no text.
    TestInventory fresh{&store};
    store.SetInt("Test.Coin", 7);
    EXPECT_EQ(fresh.Get<Coin>(), 0);
    EXPECT_FALSE(store.HasKey("Test.Coin"));
}

// A spoilt stored balance reads from the preference store's last good copy and is written back,
// said at the level release builds keep; without a good copy it reads as never stored, said too. An
// amount that reads but lies outside the item's range stays as stored, and is said.
TEST(PersistentInventorySpoiltValues, ReadTheLastGoodCopyAndSayWhatTheyDid) {
    struct Case {
        const char* stored;
        bool goodCopy;
        std::int32_t reads;
        const char* storedAfter;
        const char* said;
    };
    const Case cases[] = {
        {"12abc", true, 250, "0000000250", "; it reads 0000000250 from the last good copy"},
        {"99999999999", true, 250, "0000000250", "; it reads 0000000250 from the last good copy"},
        {"", true, 250, "0000000250", "; it reads 0000000250 from the last good copy"},
        {"12abc", false, 0, "<none>", "; no good copy holds it, it is reset"},
        {"-0000000050", true, -50, "-0000000050", "Test.Coin holds -50, outside its range 0..2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored + std::string(c.goodCopy ? " with a good copy" : " without one"));
        Platform::Tests::TempFolder folder{"sovi-spoilt"};
        Lanmere::Tandrel::Tests::FacadeCapture capture;
        Platform::Engine::PreferenceStore store(folder.Path() / "prefs.sqlite", [](std::string_view) {});
        if (c.goodCopy) {
            store.SetString("Test.Coin", "0000000250");
            ASSERT_TRUE(store.Backup());
        }
        store.SetString("Test.Coin", c.stored);
        TestInventory inventory{&store};
        EXPECT_EQ(inventory.Get<Coin>(), c.reads);
        EXPECT_EQ(store.GetString("Test.Coin", "<none>"), c.storedAfter);
        bool said = false;
        for (const auto& line : capture.Lines()) {
            if (line.level == "Severe" && line.tag == "CTX" && line.message.find(c.said) != std::string::npos) said = true;
        }
        EXPECT_TRUE(said) << c.said;
    }
}

TEST_F(PersistentInventoryTest, LoggableItemsReachTheLogger) {
    inventory.Add<LoggedGem>(7, "reward");
    inventory.Add<LoggedGem>(-9, std::nullopt);
    EXPECT_EQ(inventory.log.entries,
              (std::vector<RecordingLogger::Entry>{{"gem", 7, 7, "reward"}, {"gem", -9, 0, std::nullopt}}));
}

// A listener that changes the inventory again sees its own change run in full (stored, announced)
// before the outer announcement goes on to the next listener, which still gets the outer values.
TEST_F(PersistentInventoryTest, AChangeInsideAnAnnouncementRunsInFull) {
    std::vector<std::string> order;
    auto first = Inventory::ChangeListener::FromCallable([&](int diff, int amount) {
        order.push_back("first " + std::to_string(diff) + " " + std::to_string(amount));
        if (diff == 5) {
            inventory.Add<Coin>(1, "bonus");
            order.push_back("stored " + Stored("Test.Coin"));
        }
    });
    auto second = Inventory::ChangeListener::FromCallable(
        [&](int diff, int amount) { order.push_back("second " + std::to_string(diff) + " " + std::to_string(amount)); });
    inventory.AddListener<Coin>(first);
    inventory.AddListener<Coin>(second);
    inventory.Add<Coin>(5, "win");
    EXPECT_EQ(order, (std::vector<std::string>{"first 5 5", "first 1 6", "second 1 6", "stored 0000000006",
                                               "second 5 5"}));
    inventory.RemoveListener<Coin>(first);
    inventory.RemoveListener<Coin>(second);
    EXPECT_TRUE(inventory.ListenersOf(Inventory::ItemClass<Coin>()).IsNull());
}

// Without a store of its own an inventory uses the live application's, and fails loudly when there
// is none rather than keeping amounts nowhere.
TEST(PersistentInventory, WithoutAStoreItUsesTheApplications) {
    TestInventory inventory;
    ASSERT_EQ(Platform::Engine::Application::TryCurrent(), nullptr);
    EXPECT_THROW(inventory.Get<Coin>(), std::logic_error);
    Platform::Tests::TempFolder folder;
    Platform::Engine::ApplicationSettings settings;
    settings.DataPath = folder.Path();
    Platform::Engine::Application app(settings);
    inventory.Add<Coin>(2, "found");
    EXPECT_EQ(app.Preferences().GetString("Test.Coin"), "0000000002");
}

}  // namespace
}  // namespace Lanmere::Tandrel::Inventory::Tests
