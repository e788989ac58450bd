#pragma once

#include "game/economy/ExtraWordPopupModel.h"
#include "game/ui/popups/BasePopupView.h"

namespace Game {

// The extra-words popup's view as its controller sees it.
class IExtraWordPopupView : public BasePopupView {
public:
    virtual void InitializeView(const ExtraWordPopupModel& model) = 0;

protected:
    IExtraWordPopupView() = default;
    IExtraWordPopupView(const IExtraWordPopupView& other) = default;
};

}  // namespace Game
