#pragma once

namespace Game {

struct RewardPrefabConfig;

// The reward views' templates, built once in code (the catalogue asset's content) and kept out of
// every scene: a 72 x 72 rectangle with the icon (its own rectangle), an overlay glow and the amount
// under the icon, plus each kind's own parts. Fill puts one template per kind of good into the
// catalogue. Main thread only.
namespace RewardViewTemplates {

void Fill(RewardPrefabConfig& config);

}  // namespace RewardViewTemplates
}  // namespace Game
