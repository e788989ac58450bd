/*
 * Looks up reward views by item type and turns a miss into a logged error and a null result, which
 * callers have to handle.
 */
#include "game/ui/RewardPrefabConfig.h"

#include <string>
#include <string_view>

#include "platform/engine/LogConsole.h"

namespace Game {
namespace {

std::string_view RewardTypeName(ItemType type) {
    for (const auto& [member, name] : EnumMembers(type)) {
        if (member == type) return name;
    }
    return "Unknown";
}

}  // namespace

const BaseRewardView* RewardPrefabConfig::GetRewardPrefab(ItemType itemType) const {
    const auto found = rewardPrefabDictionary.find(itemType);
    // An entry stored with a null template counts as a miss here, while HasRewardPrefab looks at
    // the key alone.
    if (found != rewardPrefabDictionary.end() && found->second != nullptr) return found->second;
    Platform::Engine::LogConsole::Error("No reward prefab found for ItemType: " + std::string(RewardTypeName(itemType)) +
                                        " in RewardPrefabConfig.");
    return nullptr;
}

}  // namespace Game
