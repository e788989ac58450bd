#include "game/economy/GiftBoxClaimPopupView.h"

#include "platform/engine/ObjectRef.h"

namespace Game {

const GiftBoxClaimPopupView& GiftBoxClaimPopupView::Template() {
    static Platform::Engine::ObjectRef<GiftBoxClaimPopupView> made;
    if (made == nullptr) made = &MakeTemplate();
    return *made.Get();
}

}  // namespace Game
