#pragma once

#include <string>

#include "game/ui/popups/BasePopupView.h"

namespace Game {

struct ClaimPopupModel;

// The claim popup's view as its controller sees it.
class IClaimPopupView : public BasePopupView {
public:
    virtual void InitializeView(const ClaimPopupModel& model) = 0;
    virtual void SetHeaderText(const std::string& text) = 0;
    // The view operator has started closing the view.
    virtual void OnStartedClosing() = 0;

protected:
    IClaimPopupView() = default;
    IClaimPopupView(const IClaimPopupView& other) = default;
};

}  // namespace Game
