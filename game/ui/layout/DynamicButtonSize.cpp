/*
 * Fits the rectangle's width to the label by comparing the current text with the one last
 * measured, so a frame without a text change costs only a string comparison.
 */
#include "game/ui/layout/DynamicButtonSize.h"

#include "game/ui/layout/UiRectExtensions.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

void DynamicButtonSize::Start() {
    if (buttonText == nullptr) buttonText = GetGameObject().GetComponentInChildren<Platform::Engine::Text>(true);
    Resize();
}

void DynamicButtonSize::Update() {
    if (buttonText != nullptr && buttonText->GetText() != _lastText) Resize();
}

// A change of padding or font size alone goes unnoticed by Update, so call this directly after
// one. The text is remembered only past the null check, so a non-empty text is tried again next
// frame.
void DynamicButtonSize::Resize() {
    auto* rect = GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    if (buttonText == nullptr || rect == nullptr) return;
    _lastText = buttonText->GetText();
    UiRectExtensions::SetWidth(*rect, buttonText->PreferredWidth() + padding.x);
}

void DynamicButtonSize::RemapReferences(const Platform::Engine::CloneMap& map) { map.Remap(buttonText); }

}  // namespace Game
