#include "game/ui/popups/HighlighterPopupView.h"

#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/MemoTemplate.h"

namespace Game {

HighlighterPopupView& HighlighterPopupView::MakeTemplate() {
    Platform::Engine::GameObject& root = Platform::Engine::GameObject::CreateTemplate("HighlighterPopupView");
    TemplateLayout::Stretch(root.AddComponent<Platform::Engine::RectTransform>());
    auto& view = root.AddComponent<HighlighterPopupView>();
    return view;
}

const HighlighterPopupView& HighlighterPopupView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

}  // namespace Game
