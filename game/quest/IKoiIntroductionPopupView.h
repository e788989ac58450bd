#pragma once

#include <cstdint>
#include <string>

#include "game/ui/popups/BasePopupView.h"

namespace Game {

struct BaseTextButtonModel;

// The koi introduction popup's view as its controller sees it.
class IKoiIntroductionPopupView : public BasePopupView {
public:
    virtual void EditTexts(const std::string& title, const std::string& description) = 0;
    // The tap-to-continue button takes the model; a tap anywhere on the panel does what its click does.
    virtual void InitTapToCloseButton(const BaseTextButtonModel& model) = 0;
    // The koi the bubble shows.
    virtual void SetKoi(std::int32_t fishId) = 0;

protected:
    IKoiIntroductionPopupView() = default;
    IKoiIntroductionPopupView(const IKoiIntroductionPopupView& other) = default;
};

}  // namespace Game
