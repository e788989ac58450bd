#pragma once

#include <string>

#include "game/ui/popups/BasePopupView.h"

namespace Game {

struct GiftClaimPopupViewModel;

// The gift-box claim popup's view as its controller sees it.
class IGiftBoxClaimPopupView : public BasePopupView {
public:
    virtual void InitializeView(const GiftClaimPopupViewModel& model) = 0;
    virtual void SetHeaderText(const std::string& text) = 0;
    // The view operator has started closing the view.
    virtual void OnStartedClosing() = 0;

protected:
    IGiftBoxClaimPopupView() = default;
    IGiftBoxClaimPopupView(const IGiftBoxClaimPopupView& other) = default;
};

}  // namespace Game
