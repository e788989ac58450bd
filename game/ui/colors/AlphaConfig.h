#pragma once

#include "sdk/core/json/JsonMarkers.h"
#include "sdk/core/json/TextMap.h"

namespace Platform::Engine {
class Resources;
}

namespace Game {

// The game's one alpha configuration: the opacity (0 to 1) of each alpha step, keyed by the step's
// Alpha name ("Alpha30"), since the SDK's JSON keeps only maps with text keys. The packaged asset is
// "Colors/AlphaConfig"; the project context's template holds it.
struct AlphaConfig {
    static constexpr const char* RESOURCE_PATH = "Colors/AlphaConfig";

    Lanmere::Corvane::Tools::TextMap<float> alphaDictionary;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("alphaDictionary", alphaDictionary);
    }

    // The packaged asset; an empty table, with an error in the log, when it is missing or cannot be
    // read (every lookup with an alpha step then fails).
    static AlphaConfig Load(const Platform::Engine::Resources& resources);
};

}  // namespace Game
