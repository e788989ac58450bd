/*
 * Adds to the snapping strip a pointer to the portal now in the centre and a filtered tap
 * callback. InitScroll must run first, since the pointer is looked up among the pooled items.
 */
#include "game/menu/explore/ExploreVirtualScroll.h"

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"

namespace Game {

void ExploreVirtualScroll::InitScroll() {
    // Comes first because the loop below needs the pool.
    Base::InitScroll();
    for (const auto& [item, rect] : PoolItems()) {
        item->centerReference = scrollRect != nullptr ? scrollRect->Viewport() : nullptr;
        if (item->button != nullptr) {
            item->button->ButtonClickEvent += TANDREL_LISTENER(this, &ExploreVirtualScroll::OnPortalImagePressed);
        }
    }
    initialised_ = true;
    // Called directly, as snaps reported during the base build were ignored.
    SetCurrentPortal();
}

void ExploreVirtualScroll::SetCurrentPortal() {
    const std::int32_t snapped = currentDataIndex();
    for (const auto& [item, rect] : PoolItems()) {
        if (item->CurrentDataIndex == snapped) {
            _currentPortal = item;
            return;
        }
    }
}

void ExploreVirtualScroll::OnSnapDifferentPortal(std::int32_t /*index*/) {
    // The base calls this during its own build too; the portal is picked once the pool exists.
    if (initialised_) SetCurrentPortal();
}

void ExploreVirtualScroll::OnPortalImagePressed() {
    if (HasEnteredPortal) return;
    // Checked because calling an empty std::function throws.
    if (OnPortalImagePressedAction) OnPortalImagePressedAction();
}

}  // namespace Game
