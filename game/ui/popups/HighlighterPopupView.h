#pragma once

#include "game/ui/popups/BasePopupView.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

// The highlighter's popup view: it has no set-up of its own and hands its rectangle to its
// controller, which places the highlight.
class HighlighterPopupView final : public Platform::Engine::Cloneable<HighlighterPopupView, BasePopupView> {
public:
    Platform::Engine::RectTransform* GetRectTransform() const {
        return GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    }
};

}  // namespace Game
