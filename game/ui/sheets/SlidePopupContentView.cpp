/*
 * Remembers the sheet as a plain component reference and casts it back on request, which holds
 * because Initialize stores only a SlidePopupView there.
 */
#include "game/ui/sheets/SlidePopupContentView.h"

#include "game/ui/sheets/SlidePopupView.h"

namespace Game {

SlidePopupView* SlidePopupContentView::PopupView() const { return static_cast<SlidePopupView*>(popupView_.Get()); }

void SlidePopupContentView::Initialize(SlidePopupView& popupView,
                                       const std::shared_ptr<BaseSlidePopupModel>& /*slidePopupModel*/) {
    popupView_ = &popupView;
}

}  // namespace Game
