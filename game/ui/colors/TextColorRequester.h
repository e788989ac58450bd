#pragma once

#include <vector>

#include "game/ui/colors/DynamicTextColorElement.h"
#include "platform/engine/Component.h"

namespace Game {

// Colours texts that no controller drives: each time the component becomes enabled, every
// element's text gets its slot's colour at its alpha step from the colour provider's static
// instance. Not refreshed while it stays enabled; without a provider instance nothing changes; an
// element without a text is skipped.
class TextColorRequester final : public Platform::Engine::Cloneable<TextColorRequester> {
public:
    std::vector<DynamicTextColorElement> dynamicColorElements;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
};

}  // namespace Game
