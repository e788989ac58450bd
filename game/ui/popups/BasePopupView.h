#pragma once

#include "game/ui/popups/BaseView.h"

namespace Game {

// The base of the game's popup views (claim, offer, daily, popover and information popups among
// them): a BaseView with nothing of its own.
class BasePopupView : public BaseView {
protected:
    BasePopupView() = default;
    BasePopupView(const BasePopupView& other) = default;
};

}  // namespace Game
