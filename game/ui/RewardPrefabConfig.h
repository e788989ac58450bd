#pragma once

#include <map>

#include "game/shell/events/ItemType.h"

namespace Game {

class BaseRewardView;

// The reward view templates by kind of good.
using RewardDictionary = std::map<ItemType, const BaseRewardView*>;

// The catalogue of reward view templates, a configuration asset held by the project context's
// template; the templates themselves are kept out of every scene and outlive it. Main thread only.
struct RewardPrefabConfig {
    RewardDictionary rewardPrefabDictionary;

    // The template for the kind; none, with the error "No reward prefab found for ItemType: <name> in
    // RewardPrefabConfig." in the log, when the catalogue has none.
    const BaseRewardView* GetRewardPrefab(ItemType itemType) const;
    bool HasRewardPrefab(ItemType itemType) const { return rewardPrefabDictionary.contains(itemType); }
};

}  // namespace Game
