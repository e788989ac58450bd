/*
 * Builds the highlighter popup's view in code and hands out one memoised template of it. The root
 * carries a stretched RectTransform beside the view component, and GetRectTransform looks that
 * same component up again on the view's own object.
 */
#include "game/ui/popups/HighlighterPopupView.h"

#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

HighlighterPopupView& HighlighterPopupView::MakeTemplate() {
    Platform::Engine::GameObject& root = Platform::Engine::GameObject::CreateTemplate("HighlighterPopupView");
    TemplateLayout::Stretch(root.AddComponent<Platform::Engine::RectTransform>());
    // No close button, panel or animated part is assigned here.
    auto& view = root.AddComponent<HighlighterPopupView>();
    return view;
}

const HighlighterPopupView& HighlighterPopupView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

Platform::Engine::RectTransform* HighlighterPopupView::GetRectTransform() const {
    return GetGameObject().GetComponent<Platform::Engine::RectTransform>();
}

}  // namespace Game
