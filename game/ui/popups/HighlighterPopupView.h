#pragma once

#include "game/ui/popups/BasePopupView.h"
#include "platform/engine/Component.h"

namespace Platform::Engine { class RectTransform; }

namespace Game {

// The highlighter's popup view: a rectangle over the whole screen, above the dimming, that the
// lifted objects move into while the highlight is open; it has no set-up of its own.
class HighlighterPopupView final : public Platform::Engine::Cloneable<HighlighterPopupView, BasePopupView> {
public:
    // The view's template (kept out of every scene), built in code.
    static HighlighterPopupView& MakeTemplate();
    // The running application's template, made at the first call and again once it is gone.
    static const HighlighterPopupView& Template();

    void InitializeView() {}
    Platform::Engine::RectTransform* GetRectTransform() const;
};

}  // namespace Game
