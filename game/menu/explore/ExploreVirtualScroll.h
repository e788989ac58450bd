#pragma once

#include <cstdint>
#include <functional>

#include "game/seasonal/ExploreScrollItemView.h"
#include "game/shell/scroll/VirtualizedHorizontalSnapScroll.h"
#include "platform/engine/Component.h"

namespace Game {

// The explore gallery's portal strip: the shared snapping strip over portal items, which also
// keeps the portal showing the snapped index (the first pooled item with that data index; the
// previous one stays when none has it), sends taps on a portal's picture to
// OnPortalImagePressedAction, and ignores them while a portal is entered (HasEnteredPortal; the
// gallery view also ignores drag starts then). The items' centre is the scroll's viewport. Main
// thread only.
class ExploreVirtualScroll final
    : public Platform::Engine::Cloneable<ExploreVirtualScroll, VirtualizedHorizontalSnapScroll<ExploreScrollItemView>> {
    using Base = VirtualizedHorizontalSnapScroll<ExploreScrollItemView>;

public:
    void InitScroll();
    ExploreScrollItemView* GetCurrentItem() const { return _currentPortal; }
    void SetCurrentPortal();
    void OnSnapDifferentPortal(std::int32_t index);
    void OnPortalImagePressed();

    bool HasEnteredPortal = false;
    std::function<void()> OnPortalImagePressedAction;

protected:
    void OnSnapDifferentIndexProtected(std::int32_t index) override { OnSnapDifferentPortal(index); }

private:
    ExploreScrollItemView* _currentPortal = nullptr;
    bool initialised_ = false;
};

}  // namespace Game
