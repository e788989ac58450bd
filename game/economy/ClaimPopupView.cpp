#include "game/economy/ClaimPopupView.h"

#include "platform/engine/ObjectRef.h"

namespace Game {

const ClaimPopupView& ClaimPopupView::Template() {
    static Platform::Engine::ObjectRef<ClaimPopupView> made;
    if (made == nullptr) made = &MakeTemplate();
    return *made.Get();
}

}  // namespace Game
