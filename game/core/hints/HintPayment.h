#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/shell/events/BaseHintUsageConsumableData.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"

namespace Game {

class DailyGameService;
class LevelInfo;
class PlayerInventory;

// What the two hint controllers share when they charge for a hint the board has used.
namespace HintPayment {

// The current game mode's name ("Game", "DailyMeta", "Arena"): the screen of the item change.
std::string ScreenName();
// The reason id of a paid hint of the kind `kind` ("1" hint, "2" multiple hint): the daily stage,
// "2" in the timed arena or "1" in the arena, then "," and the kind; the kind alone otherwise.
std::string ReasonId(const LevelInfo& levelInfo, const DailyGameService& daily, std::string_view kind);
// Takes one `item` ("hint_used"); the change to report, as the tutorial's, on screen "Game".
ConsumableItemChangedEvent PayTutorial(PlayerInventory& inventory, const Platform::TypeInfo& item,
                                       std::string_view itemName, std::string_view reasonId);

// The two records of a paid hint: the item change and the counters' move.
struct BoosterChange {
    ConsumableItemChangedEvent changed;
    UpdateConsumableItemVisuallyEvent visual;
};
// Adds the data's amount to its item ("hint_used"); the change reported runs from the amount
// before to that amount plus the data's. `itemName` is the analytics name of the data's item.
BoosterChange PayBooster(PlayerInventory& inventory, const BaseHintUsageConsumableData& data,
                         std::string_view itemName, std::string_view reasonId);

}  // namespace HintPayment

}  // namespace Game
