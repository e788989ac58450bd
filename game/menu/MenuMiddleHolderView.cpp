/*
 * Sizes the menu's middle holder for a button layout and passes the upcoming-chapter model on to
 * its label; a missing reference skips that part.
 */
#include "game/menu/MenuMiddleHolderView.h"

#include "game/menu/UpcomingChapterTextView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

void MenuMiddleHolderView::SetLayoutType(MenuButtonLayoutType type) {
    // Stored before the null test, so LayoutType() gives the requested layout even when there is
    // no rect to resize.
    _layoutType = type;
    if (rectTransform == nullptr) return;
    const float height = type == MenuButtonLayoutType::Extended        ? EXTENDED_LAYOUT_HEIGHT
                         : type == MenuButtonLayoutType::SuperExtended ? SUPER_EXTENDED_LAYOUT_HEIGHT
                                                                       : DEFAULT_LAYOUT_HEIGHT;
    // A size delta of (300, 56) becomes (300, 128) for Extended.
    rectTransform->SetSizeDelta({rectTransform->SizeDelta().x, height});
}

void MenuMiddleHolderView::InitializeUpcomingChapterTextView(const UpcomingChapterTextModel& model) {
    if (upcomingChapterTextView != nullptr) upcomingChapterTextView->InitializeView(model);
}

void MenuMiddleHolderView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(rectTransform);
    map.Remap(upcomingChapterTextView);
}

}  // namespace Game
