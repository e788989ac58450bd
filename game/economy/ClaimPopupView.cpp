/*
 * Keeps one claim popup template behind Template(), which MemoTemplate obtains through
 * MakeTemplate.
 */
#include "game/economy/ClaimPopupView.h"

#include "platform/engine/MemoTemplate.h"

namespace Game {

const ClaimPopupView& ClaimPopupView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

}  // namespace Game
