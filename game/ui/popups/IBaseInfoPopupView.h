#pragma once

#include "game/ui/popups/BasePopupView.h"

namespace Game {

struct BaseInfoPopupViewModel;

// The information popup's view as its controller sees it: a popup view filled from its model.
class IBaseInfoPopupView : public BasePopupView {
public:
    virtual void Initialize(const BaseInfoPopupViewModel& model) = 0;

protected:
    IBaseInfoPopupView() = default;
    IBaseInfoPopupView(const IBaseInfoPopupView& other) = default;
};

}  // namespace Game
