/*
 * Checks the stored side of the economy: the item classes' keys and bounds, the language
 * numbering, and how amounts move between the player, loot chest and pending-animation
 * inventories. The inventories write to one preference store under different prefixes, so tests
 * compare the raw stored text as well as the amounts read back. Goods left in the chest are moved
 * to the player when a loader scene starts, and pending coins become a count-up event when a menu
 * or game scene starts. Restarting the fixture between steps shows which amounts survive.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/context/ContextExtensions.h"
#include "framework/inventory/Inventory.h"
#include "framework/inventory/Item.h"
#include "game/economy/SkippedLootManager.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/ItemLoggers.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/AccuracySegmentationItem.h"
#include "game/economy/items/AdsSeenItem.h"
#include "game/economy/items/AdsSeenSessionItem.h"
#include "game/economy/items/BonusWordTutorialItem.h"
#include "game/economy/items/BotanicButtonTutorialItem.h"
#include "game/economy/items/CoinHolderPopoverTutorialItem.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/DailyGiftTutorialItem.h"
#include "game/economy/items/DailyPlayButtonPopoverTutorialItem.h"
#include "game/economy/items/DailyPlayButtonTutorialItem.h"
#include "game/economy/items/DailyQuestButtonTutorialItem.h"
#include "game/economy/items/DailyQuestTutorialItem.h"
#include "game/economy/items/ExploreSetBadgeShowItem.h"
#include "game/economy/items/ExtraWordTutorialItem.h"
#include "game/economy/items/FirstKoiMovementAnimTutorialItem.h"
#include "game/economy/items/FirstQuestCompletedItem.h"
#include "game/economy/items/FishCollectionPopoverTutorialItem.h"
#include "game/economy/items/FoundExtraWordsNumberItem.h"
#include "game/economy/items/HighestLevelCompletedInSingleSessionNumberItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/HintTutorialItem.h"
#include "game/economy/items/InterstitialIntervalItem.h"
#include "game/economy/items/KintsugiButtonTutorialItem.h"
#include "game/economy/items/KoiTokenItem.h"
#include "game/economy/items/LastInGameRewardedSeenLevelItem.h"
#include "game/economy/items/LastInGameRewardedSeenStageItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/MatchaDashTutorialItem.h"
#include "game/economy/items/MetaCardClaimItem.h"
#include "game/economy/items/MiniGameButtonTutorialItem.h"
#include "game/economy/items/MultipleHintItem.h"
#include "game/economy/items/MultipleHintTutorialItem.h"
#include "game/economy/items/MusicThemeItem.h"
#include "game/economy/items/NoAdsTutorialItem.h"
#include "game/economy/items/PlayTimeItem.h"
#include "game/economy/items/ProfileButtonPopoverTutorialItem.h"
#include "game/economy/items/ProfileButtonTutorialItem.h"
#include "game/economy/items/SaveImageRequestedItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/economy/items/SetStartAnimationItem.h"
#include "game/economy/items/ShowStreakPopupItem.h"
#include "game/economy/items/ShuffleTutorialItem.h"
#include "game/economy/items/StreakButtonPopoverTutorialItem.h"
#include "game/economy/items/SwipeTutorialItem.h"
#include "game/economy/items/TempleStoneItem.h"
#include "game/economy/items/TotalFoundExtraWordsNumberItem.h"
#include "game/economy/items/TotalFoundWordsNumberItem.h"
#include "game/profile/language/LanguageItem.h"
#include "game/shell/events/ConsumableItemVisuallyUpdatedEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/GameSceneInitializedEvent.h"
#include "game/shell/events/MenuSceneInitializedEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/PreferenceStore.h"

namespace Game {
namespace {

using Lanmere::Tandrel::Inventory::Inventory;
using Lanmere::Tandrel::Inventory::Item;

// One expected row of the item table. The maximum has no field because the test expects the same
// one, the largest 32-bit integer, for every item.
struct ItemRow {
    std::function<std::unique_ptr<Item>()> make;
    const char* key;
    std::int32_t min;
    std::int32_t def;
};

// Ties an item class to its expected values. The lambda captures nothing and creates the item when
// the row is checked, so building the table constructs no items. The default bounds of 0 and 0 fit
// most rows, and a row that differs spells its own out.
template <class T>
ItemRow Row(const char* key, std::int32_t min = 0, std::int32_t def = 0) {
    return {[] { return std::unique_ptr<Item>(new T()); }, key, min, def};
}

TEST(InventoryItems, EveryItemClassNamesItsKeyBoundsAndDefault) {
    // The key forms part of the name under which an amount is stored, so changing one would leave
    // saved amounts behind. Some keys differ from their class names, as with CoinItem and
    // FishCollectionPopoverTutorialItem, and must be kept as listed. A set number starts at 1
    // although 0 is allowed, and the language starts at -1, outside the table's indices.
    const std::vector<ItemRow> rows{
        Row<CoinItem>("SoviCoin"), Row<HintItem>("Hint"), Row<MultipleHintItem>("MultipleHint"),
        Row<KoiTokenItem>("KoiToken"), Row<TempleStoneItem>("TempleStone"), Row<LevelNumberItem>("LevelNumber"),
        Row<SetNumberItem>("SetNumber", 0, 1), Row<LanguageItem>("LanguageItem", -1, -1),
        Row<AccuracySegmentationItem>("AccuracySegmentation"), Row<AdsSeenItem>("AdsSeen"),
        Row<AdsSeenSessionItem>("AdsSeenSession"), Row<InterstitialIntervalItem>("InterstitialInterval"),
        Row<FoundExtraWordsNumberItem>("FoundExtraWordsNumber"),
        Row<TotalFoundExtraWordsNumberItem>("TotalFoundExtraWordsNumber"),
        Row<TotalFoundWordsNumberItem>("TotalFoundWordsNumber"),
        Row<HighestLevelCompletedInSingleSessionNumberItem>("HighestLevelCompletedInSingleSession"),
        Row<PlayTimeItem>("PlayTimeItem"), Row<MetaCardClaimItem>("MetaCardClaimItem"),
        Row<MusicThemeItem>("MusicTheme"), Row<SetStartAnimationItem>("SetStartAnimation"),
        Row<ShowStreakPopupItem>("ShowStreakPopup"), Row<SaveImageRequestedItem>("SaveImageRequestedSerenity"),
        Row<ExploreSetBadgeShowItem>("ExploreBadgeSetNumber"), Row<FirstQuestCompletedItem>("FirstQuestCompletedItem"),
        Row<LastInGameRewardedSeenLevelItem>("LastInGameRewardedSeenLevelItem"),
        Row<LastInGameRewardedSeenStageItem>("LastInGameRewardedSeenStageItem"),
        Row<BonusWordTutorialItem>("BonusWordTutorial"), Row<BotanicButtonTutorialItem>("BotanicButtonTutorial"),
        Row<CoinHolderPopoverTutorialItem>("CoinHolderPopoverTutorial"), Row<DailyGiftTutorialItem>("DailyGiftTutorial"),
        Row<DailyPlayButtonPopoverTutorialItem>("DailyPlayButtonPopoverTutorial"),
        Row<DailyPlayButtonTutorialItem>("DailyPlayButtonTutorial"),
        Row<DailyQuestButtonTutorialItem>("DailyQuestButtonTutorial"), Row<DailyQuestTutorialItem>("DailyQuestTutorial"),
        Row<ExtraWordTutorialItem>("ExtraWordTutorial"),
        Row<FirstKoiMovementAnimTutorialItem>("FirstKoiMovementAnimTutorialItem"),
        Row<FishCollectionPopoverTutorialItem>("SelectionButtonPopoverTutorial"), Row<HintTutorialItem>("HintTutorial"),
        Row<KintsugiButtonTutorialItem>("KintsugiButtonTutorial"), Row<MatchaDashTutorialItem>("MatchaDashTutorial"),
        Row<MiniGameButtonTutorialItem>("MiniGameButtonTutorial"), Row<MultipleHintTutorialItem>("MultipleHintTutorial"),
        Row<NoAdsTutorialItem>("NoAdsTutorial"), Row<ProfileButtonPopoverTutorialItem>("ProfileButtonPopoverTutorial"),
        Row<ProfileButtonTutorialItem>("ProfileButtonTutorial"), Row<ShuffleTutorialItem>("ShuffleTutorial"),
        Row<StreakButtonPopoverTutorialItem>("StreakButtonPopoverTutorial"), Row<SwipeTutorialItem>("SwipeTutorial"),
    };
    // The table holds 26 general items followed by 22 tutorial items. A new item class needs a row
    // above and a change to the matching number here.
    EXPECT_EQ(rows.size(), 26u + 22u);
    for (const ItemRow& row : rows) {
        const auto item = row.make();
        EXPECT_EQ(item->key(), row.key);
        EXPECT_EQ(item->minAmount(), row.min) << row.key;
        EXPECT_EQ(item->defaultAmount(), row.def) << row.key;
        EXPECT_EQ(item->maxAmount(), std::numeric_limits<std::int32_t>::max()) << row.key;
    }
}

TEST(InventoryItems, TheLanguageTableNumbersThirteenLanguages) {
    EXPECT_EQ(LanguageItem::GetLanguageIndex(SoviLanguage::English), 0);
    EXPECT_EQ(LanguageItem::GetLanguageIndex(SoviLanguage::PortuguesePortugal), 8);
    EXPECT_EQ(LanguageItem::GetLanguageIndex(SoviLanguage::Indonesian), 12);
    // Unknown gives the same index as English, so an index of 0 does not tell the two apart.
    EXPECT_EQ(LanguageItem::GetLanguageIndex(SoviLanguage::Unknown), 0);
    EXPECT_EQ(LanguageItem::GetLanguage(4), SoviLanguage::Ukrainian);
    EXPECT_EQ(LanguageItem::GetLanguage(11), SoviLanguage::Portuguese);
    // With 13 languages the valid indices run from 0 to 12, so 13 is the first one past the end.
    // The item's own default of -1 is refused as well, so it has to be handled before a lookup.
    EXPECT_THROW(LanguageItem::GetLanguage(13), std::out_of_range);
    EXPECT_THROW(LanguageItem::GetLanguage(-1), std::out_of_range);
    // The call takes either an index, which is turned into the lower-case language name, or a
    // text, which is lower-cased as it stands with its hyphen kept.
    EXPECT_EQ(LanguageItem::GetLangLower(8), "portugueseportugal");
    EXPECT_EQ(LanguageItem::GetLangLower("FR-fr"), "fr-fr");
}

// The three inventories in the project context and the loot recovery in a loader scene.
class InventoriesTest : public Tests::GameFixture {
protected:
    // The player and animation inventories are created at once, so they are there to react to
    // scene events even if a test has not resolved them. The chest is created when first asked
    // for.
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<AnimationInventory>().FromNew().NonLazy();
        context.Register<LootChestInventory>().FromNew();
    }

    // These accessors resolve at each call, so they can be used again after Restart(), where a
    // reference kept from before could point at an object that is gone.
    PlayerInventory& Player() { return Resolve<PlayerInventory>(); }
    LootChestInventory& Chest() { return Resolve<LootChestInventory>(); }
    AnimationInventory& Pending() { return Resolve<AnimationInventory>(); }
    // Reads the raw text behind the inventories' backs. The key must include the inventory's
    // prefix, as in SoviPlayer.Hint.
    std::string Stored(const std::string& key) { return App().Preferences().GetString(key); }
    void StartLoader() {
        // The manager is created together with the scene, so the recovery has already run when
        // this returns and no frame needs stepping.
        MakeScene([](Context& context) { context.Register<SkippedLootManager>().FromNew().NonLazy(); }, "Loader");
    }
};

TEST_F(InventoriesTest, AmountsAreStoredAsTenDigitTextUnderEachPrefix) {
    Player().Add<CoinItem>(250, "level_passed");
    Chest().Add<HintItem>(3, "daily_gift");
    Pending().Add<CoinItem>(7, "botanic_reward");
    Player().Add<LanguageItem>(static_cast<std::int32_t>(SoviLanguage::French), "language_chosen");
    // Reset goes back to the item's own default, which is -1 for the language and not 0.
    Player().Reset<LanguageItem>("admin");
    EXPECT_EQ(Stored("SoviPlayer.SoviCoin"), "0000000250");
    EXPECT_EQ(Stored("SoviLootChest.Hint"), "0000000003");
    EXPECT_EQ(Stored("SoviAnimation.SoviCoin"), "0000000007");
    // The minus sign comes on top of the ten digits, making eleven characters. Ten digits are
    // enough for any 32-bit amount, as the largest is 2147483647.
    EXPECT_EQ(Stored("SoviPlayer.LanguageItem"), "-0000000001");
    Restart();
    // These amounts can only come from the stored text, so they show that padded and negative
    // values are parsed back correctly.
    EXPECT_EQ(Player().Get<CoinItem>(), 250);
    EXPECT_EQ(Chest().Get<HintItem>(), 3);
    EXPECT_EQ(Player().Get<LanguageItem>(), -1);
}

TEST_F(InventoriesTest, GoodsByKindReachTheirItemsAndOtherKindsAreRefused) {
    const std::vector<std::pair<ItemType, const char*>> goods{{ItemType::Hint, "SoviPlayer.Hint"},
                                                              {ItemType::Coin, "SoviPlayer.SoviCoin"},
                                                              {ItemType::MultipleHint, "SoviPlayer.MultipleHint"},
                                                              {ItemType::KoiToken, "SoviPlayer.KoiToken"},
                                                              {ItemType::TempleStone, "SoviPlayer.TempleStone"}};
    // Each kind gets a different amount, from 1 for hints to 5 for temple stones, so goods that
    // landed under another kind's key would show. The nine zeros in the expected text hold as long
    // as the amounts have one digit.
    int amount = 1;
    for (const auto& [type, key] : goods) {
        Player().AddByItemType(type, amount, "coinpack1");
        EXPECT_EQ(Player().GetByItemType(type), amount);
        EXPECT_EQ(Stored(key), "000000000" + std::to_string(amount));
        ++amount;
    }

    int calls = 0;
    Player().AddListener<CoinItem>(Inventory::ChangeListener::FromCallable([&calls](int, int) { ++calls; }));
    // Adding nothing must not count as a change, or listeners would react to a balance that stayed
    // the same.
    Player().AddByItemType(ItemType::Coin, 0, "nothing");
    EXPECT_EQ(calls, 0);
    for (const ItemType refused : {ItemType::NoAd, ItemType::DailyProgress, ItemType::NoAdV2}) {
        try {
            Player().AddByItemType(refused, 5, "coinpack1");
            ADD_FAILURE() << "accepted item type " << static_cast<int>(refused);
        } catch (const ItemTypeOutOfRangeError& error) {
            // The error names the parameter and carries the refused number, so a bad kind can be
            // traced from the exception alone.
            EXPECT_EQ(error.ParamName(), "itemType");
            EXPECT_EQ(error.ActualValue(), static_cast<std::int32_t>(refused));
        }
        EXPECT_THROW(Player().GetByItemType(refused), std::out_of_range);
    }
    EXPECT_EQ(calls, 0);
    // Coins were second in the list and got 2, and neither the zero amount nor the refused kinds
    // have altered that.
    EXPECT_EQ(Player().Get<CoinItem>(), 2);
}

TEST_F(InventoriesTest, GoodsLeftInTheChestByAKilledRunReachThePlayerAtTheNextLoaderStart) {
    Player().Add<CoinItem>(100, "level_passed");
    Chest().Add<CoinItem>(250, "coinpack1");
    Chest().Add<TempleStoneItem>(2, "MiniGame_GiftBox");
    // The process dies with the claim popup open: nothing moved yet.
    NewProcess();
    Restart();
    // Makes sure the goods are still in the chest after the restart, so the move seen below is the
    // loader's work.
    EXPECT_EQ(Stored("SoviLootChest.SoviCoin"), "0000000250");
    std::vector<std::pair<int, int>> playerCoins;
    // Added after the restart, to the inventory now in use, and before the loader starts, since
    // the move happens while that scene is being made.
    Player().AddListener<CoinItem>(Inventory::ChangeListener::FromCallable(
        [&playerCoins](int diff, int amount) { playerCoins.emplace_back(diff, amount); }));

    StartLoader();
    // A single entry shows that the coins arrive in one step: a change of 250 on top of the 100
    // already owned, giving 350.
    EXPECT_EQ(playerCoins, (std::vector<std::pair<int, int>>{{250, 350}}));
    EXPECT_EQ(Stored("SoviPlayer.SoviCoin"), "0000000350");
    EXPECT_EQ(Stored("SoviPlayer.TempleStone"), "0000000002");
    // An emptied item stays in the store as ten zeros and its key is not removed. Without that
    // write, the next loader start would hand out the same goods again.
    EXPECT_EQ(Stored("SoviLootChest.SoviCoin"), "0000000000");
    EXPECT_EQ(Stored("SoviLootChest.TempleStone"), "0000000000");
    // Hints were never in the chest, so the transfer must not create an entry for them.
    EXPECT_FALSE(App().Preferences().HasKey("SoviPlayer.Hint"));
}

TEST_F(InventoriesTest, AnEmptyChestMovesNothingAndCallsNoListener) {
    int calls = 0;
    // One counter serves both inventories, so a call from either side would show in it.
    const auto count = Inventory::ChangeListener::FromCallable([&calls](int, int) { ++calls; });
    Player().AddListener<CoinItem>(count);
    Chest().AddListener<CoinItem>(count);
    StartLoader();
    // The loader start has already tried the transfer once, and this repeats it directly. Neither
    // may write anything, not even a zero, which is why the keys must still be absent.
    Chest().TransferToPlayerInventory();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(App().Preferences().HasKey("SoviPlayer.SoviCoin"));
    EXPECT_FALSE(App().Preferences().HasKey("SoviLootChest.SoviCoin"));
}

TEST_F(InventoriesTest, PendingCoinsAreCountedUpWhenAMenuOrGameSceneStarts) {
    const auto& updates = RecordEvents<UpdateConsumableItemVisuallyEvent>();
    Player().Add<CoinItem>(100, "level_passed");
    Pending().Add<CoinItem>(30, "daily_quest_reward");
    SendEvent(&Player(), MenuSceneInitializedEvent{});
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].Screen, "Menu");
    EXPECT_EQ(updates[0].Item, "MainCurrency");
    EXPECT_EQ(updates[0].Reason, ConsumableSource::Admin);
    // The count-up starts at the balance less the pending coins, 100 - 30 = 70, and ends at the
    // balance. The pending amount is then cleared, so the same coins are not counted up at the
    // next scene.
    EXPECT_EQ(updates[0].InitialValue, 70);
    EXPECT_EQ(updates[0].Final, 100);
    EXPECT_EQ(Pending().Get<CoinItem>(), 0);

    // Nothing pending: no event.
    SendEvent(&Player(), GameSceneInitializedEvent{});
    EXPECT_EQ(updates.size(), 1u);

    Pending().Add<CoinItem>(5, "kintsugi_reward");
    SendEvent(&Player(), GameSceneInitializedEvent{});
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[1].Screen, "DailyGame");
    EXPECT_EQ(updates[1].Reason, ConsumableSource::DailyStageReward);
    // The balance is still 100, so 5 pending coins start the count at 95. A game scene also gives
    // a different screen and reason from a menu.
    EXPECT_EQ(updates[1].InitialValue, 95);

    // A count-up started by the coin counter clears what is pending.
    Pending().Add<CoinItem>(5, "kintsugi_reward");
    // This is the event the coin holder sends when it accepts a count. It clears the pending coins
    // without asking for another count, so the menu start that follows finds nothing and the list
    // stays at 2.
    SendEvent(&Player(), ConsumableItemVisuallyUpdatedEvent{});
    EXPECT_EQ(Pending().Get<CoinItem>(), 0);
    SendEvent(&Player(), MenuSceneInitializedEvent{});
    EXPECT_EQ(updates.size(), 2u);
}

TEST_F(InventoriesTest, ThePlayerItemLoggerWritesOneDebugLine) {
    PlayerItemLogger().Log("SoviCoin", 5, 255, "level_passed");
    bool found = false;
    // The log can hold other entries, so all of them are searched. The whole message is compared,
    // which fixes the order of key, change, new amount and reason.
    for (const auto& entry : CaptureLog()) found = found || entry.Message == "PlayerItemLogger: SoviCoin 5 255 level_passed";
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace Game
