/*
 * Applies provider colours to a list of graphics on enabling, and redirects those graphics when
 * the component is cloned.
 */
#include "game/ui/colors/ColorRequester.h"

#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Graphic.h"

namespace Game {

void ColorRequester::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    for (auto& element : dynamicColorElements) map.Remap(element.graphic);
}

void ColorRequester::OnEnable() {
    const ColorProvider* provider = ColorProvider::Instance();
    if (provider == nullptr) return;
    for (const auto& element : dynamicColorElements) {
        if (element.graphic == nullptr) continue;
        // Without an alpha step a missing slot gives the fallback colour and the loop goes on;
        // with one, the lookup throws.
        element.graphic->SetColor(element.isDefinedAlpha ? provider->GetColor(element.colorType, element.alphaType)
                                                         : provider->GetColor(element.colorType));
    }
}

}  // namespace Game
