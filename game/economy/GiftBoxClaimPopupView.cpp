/*
 * Provides the gift-box claim view's shared template, obtained through MemoTemplate from
 * MakeTemplate.
 */
#include "game/economy/GiftBoxClaimPopupView.h"

#include "platform/engine/MemoTemplate.h"

namespace Game {

const GiftBoxClaimPopupView& GiftBoxClaimPopupView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

}  // namespace Game
