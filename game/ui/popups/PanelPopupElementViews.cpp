/*
 * Fills the text and button elements of the information popup from their models. Each Initialize
 * narrows the base model with a dynamic cast and returns without changes when the kind is not its
 * own or its part is not set. A text element has its final height only after Initialize, which
 * writes the rectangle that GetElementHeight reads.
 */
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/popups/PanelPopupElementModel.h"
#include "game/ui/popups/PanelPopupElementView.h"
#include "game/ui/popups/RoundedButtonPopupElementView.h"
#include "game/ui/popups/TextPopupElementView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

float PanelPopupElementView::GetElementHeight() const {
    return elementRectTransform != nullptr ? elementRectTransform->GetRect().height : 0.0f;
}

// A clone starts with pointers copied from its template; the map turns them to the clone's own
// parts, so a new pointer field needs a line in its class's override.
void PanelPopupElementView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(elementRectTransform);
}

void TextPopupElementView::Initialize(const PanelPopupElementModel& model) {
    const auto* own = dynamic_cast<const TextPopupElementModel*>(&model);
    if (own == nullptr || text == nullptr) return;
    text->SetText(own->Text);
    text->SetColor(own->TextColor);
    if (elementRectTransform != nullptr) {
        Platform::Engine::Vector2 size = elementRectTransform->SizeDelta();
        // Measured after the text is set, since the preferred height depends on it; the width
        // stays as it was.
        size.y = text->PreferredHeight();
        elementRectTransform->SetSizeDelta(size);
    }
}

Platform::Engine::Component* TextPopupElementView::GetElementComponent() const { return text; }

void TextPopupElementView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(text);
}

void RoundedButtonPopupElementView::Initialize(const PanelPopupElementModel& model) {
    const auto* own = dynamic_cast<const RoundedButtonPopupElementModel*>(&model);
    if (own == nullptr || roundedButtonView == nullptr) return;
    roundedButtonView->InitializeButton(own->ButtonModel);
    roundedButtonView->SetColors(own->ButtonModel.ColorData);
}

Platform::Engine::Component* RoundedButtonPopupElementView::GetElementComponent() const { return roundedButtonView; }

void RoundedButtonPopupElementView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(roundedButtonView);
}

}  // namespace Game
