#pragma once

#include "game/core/levels/BaseLevelAsset.h"

namespace Game {

// The asset of a normal or arena level; it adds nothing to its base.
struct LevelAsset : BaseLevelAsset {
    template <class V>
    void Describe(V& v) { BaseLevelAsset::Describe(v); }
};

}  // namespace Game
