/*
 * Takes the payment for a used hint out of the inventory and builds the events that report it,
 * leaving the sending to the caller. A tutorial hint goes through PayTutorial, a paid one through
 * PayBooster with a reason id from ReasonId. Nothing is stored here between calls.
 */
#include "game/core/hints/HintPayment.h"

#include "game/daily/DailyGameService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/types/GameMode.h"

namespace Game::HintPayment {

namespace {
constexpr std::string_view REASON = "hint_used";
}  // namespace

std::string ScreenName() {
    const GameMode mode = LevelInfo::GetGameMode();
    for (const auto& [value, name] : EnumMembers(GameMode{})) {
        if (value == mode) return std::string(name);
    }
    // A mode without a listed name is reported by its number.
    return std::to_string(static_cast<std::int32_t>(mode));
}

std::string ReasonId(const LevelInfo& levelInfo, const DailyGameService& daily, std::string_view kind) {
    // With the kind "2", daily stage 3 gives "3,2", the timed arena "2,2", the arena "1,2" and
    // another mode plain "2".
    switch (levelInfo.GetSpecificGameMode()) {
        case SpecificGameMode::DailyMeta: return std::to_string(daily.CurrentStage()) + "," + std::string(kind);
        case SpecificGameMode::TimedArena: return "2," + std::string(kind);
        case SpecificGameMode::Arena: return "1," + std::string(kind);
        default: return std::string(kind);
    }
}

ConsumableItemChangedEvent PayTutorial(PlayerInventory& inventory, const Platform::TypeInfo& item,
                                       std::string_view itemName, std::string_view reasonId) {
    const std::int32_t before = inventory.Get(item);
    inventory.Add(item, -1, REASON);
    return ConsumableItemChangedEvent{{}, "Game", std::string(itemName), ConsumableSource::BoosterTutorial, before,
                                      inventory.Get(item), std::string(reasonId), false};
}

BoosterChange PayBooster(PlayerInventory& inventory, const BaseHintUsageConsumableData& data,
                         std::string_view itemName, std::string_view reasonId) {
    const std::string screen = ScreenName();
    // Without an item nothing is taken and the records run from 0 to the data's amount. Otherwise
    // 500 coins and an amount of -240 give 500 and 260, the second being computed and not read
    // back.
    const std::int32_t before = data.Item != nullptr ? inventory.Get(*data.Item) : 0;
    if (data.Item != nullptr) inventory.Add(*data.Item, data.Amount, REASON);
    const std::int32_t after = before + data.Amount;
    return BoosterChange{
        ConsumableItemChangedEvent{{}, screen, std::string(itemName), ConsumableSource::Booster, before, after,
                                   std::string(reasonId), false},
        UpdateConsumableItemVisuallyEvent{{}, screen, std::string(itemName), ConsumableSource::Booster, before, after}};
}

}  // namespace Game::HintPayment
