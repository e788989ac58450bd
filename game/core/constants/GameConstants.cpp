/*
 * Holds two tables keyed by item type, one to the inventory class and one to the analytics name.
 * Both are function-local statics filled by the first call and handed out by const reference, so
 * callers share one copy and cannot change it.
 */
#include "game/core/constants/GameConstants.h"

#include "framework/inventory/Inventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/KoiTokenItem.h"
#include "game/economy/items/MultipleHintItem.h"
#include "game/economy/items/TempleStoneItem.h"

namespace Game {

const std::map<ItemType, const Platform::TypeInfo*>& GameConstants::ItemTypeMap() {
    using Lanmere::Tandrel::Inventory::Inventory;
    // NoAd, NoAdV2 and DailyProgress have no entry here though the analytics table has them, so a
    // lookup must allow for a miss.
    static const std::map<ItemType, const Platform::TypeInfo*> map{
        {ItemType::Hint, &Inventory::ItemClass<HintItem>()},
        {ItemType::Coin, &Inventory::ItemClass<CoinItem>()},
        {ItemType::MultipleHint, &Inventory::ItemClass<MultipleHintItem>()},
        {ItemType::KoiToken, &Inventory::ItemClass<KoiTokenItem>()},
        {ItemType::TempleStone, &Inventory::ItemClass<TempleStoneItem>()},
    };
    return map;
}

const std::map<ItemType, AnalyticsItemType>& GameConstants::AnalyticsItemTypeMap() {
    // Coin is the one type here whose analytics name differs: it becomes MainCurrency.
    static const std::map<ItemType, AnalyticsItemType> map{
        {ItemType::Hint, AnalyticsItemType::Hint},
        {ItemType::NoAd, AnalyticsItemType::NoAd},
        {ItemType::NoAdV2, AnalyticsItemType::NoAdV2},
        {ItemType::DailyProgress, AnalyticsItemType::DailyProgress},
        {ItemType::Coin, AnalyticsItemType::MainCurrency},
        {ItemType::MultipleHint, AnalyticsItemType::MultipleHint},
        {ItemType::KoiToken, AnalyticsItemType::KoiToken},
        {ItemType::TempleStone, AnalyticsItemType::TempleStone},
    };
    return map;
}

}  // namespace Game
