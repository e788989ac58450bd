#pragma once

#include "game/core/levels/Level.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// A packaged level: the configuration asset that holds one Level, loaded by resource path
// ("Levels/English/12"). The base of the normal, arena and daily level assets; every level source
// holds the asset it loaded under this type.
struct BaseLevelAsset {
    BaseLevelAsset() = default;
    // Copies and moves stay available beside the virtual destructor, so lists of levels move their
    // elements as they grow instead of copying every word.
    BaseLevelAsset(const BaseLevelAsset&) = default;
    BaseLevelAsset(BaseLevelAsset&&) noexcept = default;
    BaseLevelAsset& operator=(const BaseLevelAsset&) = default;
    BaseLevelAsset& operator=(BaseLevelAsset&&) noexcept = default;
    virtual ~BaseLevelAsset() = default;

    Level level;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("level", level);
    }
};

}  // namespace Game
