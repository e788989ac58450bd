#pragma once

#include <vector>

#include "game/ui/colors/DynamicColorElement.h"
#include "platform/engine/Component.h"

namespace Game {

// Colours graphics that no controller drives: each time the component becomes enabled, every
// element in list order gets its slot's colour from the colour provider's static instance (with the
// element's alpha step when it defines one). Colours are not refreshed while it stays enabled, so a
// set change shows the next time it is enabled. Without a provider instance nothing changes; an
// element without a graphic is skipped. A lookup with an alpha step for a slot the set lacks fails
// as the provider's does, which stops the rest of the list.
class ColorRequester final : public Platform::Engine::Cloneable<ColorRequester> {
public:
    std::vector<DynamicColorElement> dynamicColorElements;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
};

}  // namespace Game
