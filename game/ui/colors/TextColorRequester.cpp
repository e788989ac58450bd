/*
 * Pushes the provider's colours into a list of texts when the component is enabled, after cloning
 * has pointed that list at the copy's own texts.
 */
#include "game/ui/colors/TextColorRequester.h"

#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Text.h"

namespace Game {

void TextColorRequester::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    // Without this a copy's elements would still name the texts of the object it was copied from.
    for (auto& element : dynamicColorElements) map.Remap(element.tmpText);
}

void TextColorRequester::OnEnable() {
    const ColorProvider* provider = ColorProvider::Instance();
    if (provider == nullptr) return;
    for (const auto& element : dynamicColorElements) {
        if (element.tmpText != nullptr) element.tmpText->SetColor(provider->GetColor(element.colorType, element.alphaType));
    }
}

}  // namespace Game
