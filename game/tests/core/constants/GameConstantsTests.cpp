/*
 * Pins the lookup tables of GameConstants to the values other code depends on. Two tests compare
 * the item maps, one avatar word and a spacing string with literals written here. The last runs on
 * the game fixture, because it checks the avatar words against the English text loaded from the
 * game's content.
 */
#include "game/core/constants/GameConstants.h"

#include <gtest/gtest.h>

#include "framework/inventory/Inventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/KoiTokenItem.h"
#include "game/economy/items/MultipleHintItem.h"
#include "game/economy/items/TempleStoneItem.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Resources.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game {
namespace {

using Lanmere::Tandrel::Inventory::Inventory;

TEST(GameConstants, ItemTypeMapNamesTheInventoryItemsOfFiveTypes) {
    const auto& map = GameConstants::ItemTypeMap();
    // Five entries, and five different keys found below, leave no room for a sixth type.
    ASSERT_EQ(map.size(), 5u);
    // These compare addresses, so the map must point at the very object ItemClass returns; an
    // equal copy would fail.
    EXPECT_EQ(map.at(ItemType::Hint), &Inventory::ItemClass<HintItem>());
    EXPECT_EQ(map.at(ItemType::Coin), &Inventory::ItemClass<CoinItem>());
    EXPECT_EQ(map.at(ItemType::MultipleHint), &Inventory::ItemClass<MultipleHintItem>());
    EXPECT_EQ(map.at(ItemType::KoiToken), &Inventory::ItemClass<KoiTokenItem>());
    EXPECT_EQ(map.at(ItemType::TempleStone), &Inventory::ItemClass<TempleStoneItem>());
    EXPECT_FALSE(map.contains(ItemType::NoAd));
    EXPECT_EQ(CoinItem().key(), "SoviCoin");
}

TEST(GameConstants, AnalyticsNamesOfEveryItemType) {
    const auto& map = GameConstants::AnalyticsItemTypeMap();
    // Coin is the one type whose analytics name differs: it is reported as MainCurrency.
    const std::pair<ItemType, AnalyticsItemType> expected[] = {
        {ItemType::Hint, AnalyticsItemType::Hint},           {ItemType::NoAd, AnalyticsItemType::NoAd},
        {ItemType::DailyProgress, AnalyticsItemType::DailyProgress}, {ItemType::Coin, AnalyticsItemType::MainCurrency},
        {ItemType::MultipleHint, AnalyticsItemType::MultipleHint}, {ItemType::NoAdV2, AnalyticsItemType::NoAdV2},
        {ItemType::KoiToken, AnalyticsItemType::KoiToken},   {ItemType::TempleStone, AnalyticsItemType::TempleStone}};
    ASSERT_EQ(map.size(), 8u);
    for (const auto& [item, analytics] : expected) EXPECT_EQ(map.at(item), analytics);
    // Index 8 is the ninth word, so inserting or removing a word before it fails here.
    EXPECT_EQ(GameConstants::AvatarSubtitleLocalizationMap[8], "Lotus");
    EXPECT_EQ(GameConstants::UNICODE_THIN_SPACE, "\xE2\x80\x89");
}

using GameConstantsContentTest = Tests::GameFixture;

TEST_F(GameConstantsContentTest, EveryAvatarHasAnEnglishDescription) {
    const auto text = App().Content().LoadText("Localization/English");
    ASSERT_TRUE(text.has_value());
    const auto table = Lanmere::Corvane::Tools::CorvaneJson::Deserialize(*text);
    const auto* texts = table.Find("TextDict");
    ASSERT_NE(texts, nullptr);
    for (const std::string_view word : GameConstants::AvatarSubtitleLocalizationMap) {
        // The word is the key's suffix: "Lotus" is looked up as "AvatarsDescLotus".
        const std::string key = "AvatarsDesc" + std::string(word);
        const auto* entry = texts->Find(key);
        // A missing key ends the test at that word, since the lines below dereference the entry;
        // an empty text is only recorded and the loop goes on.
        ASSERT_NE(entry, nullptr) << key;
        ASSERT_TRUE(entry->AsString().has_value()) << key;
        EXPECT_FALSE(entry->AsString()->empty()) << key;
    }
}

}  // namespace
}  // namespace Game
