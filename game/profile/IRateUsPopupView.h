#pragma once

#include <array>
#include <functional>
#include <string>

#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/popups/BasePopupView.h"
#include "platform/engine/math/Color.h"

namespace Game {

// What the rate-us popup shows: the title (its "@" already the highlight colour), the six
// descriptions (0 before a star is touched, n for n stars), the thank-you state's title and
// description, the colours, the four buttons and what a star touch reports (the rating, 1 to 5).
struct RateUsPopupModel {
    std::string title;
    std::array<std::string, 6> descriptions;
    std::string secondStateTitle;
    std::string secondStateDescription;
    Platform::Engine::Color titleColor;
    Platform::Engine::Color descriptionColor;
    BaseTextButtonModel rateButton;
    BaseTextButtonModel notNowButton;
    BaseTextButtonModel feedbackButton;
    BaseButtonModel::Action onClose;
    std::function<void(int)> onStarSelected;
    // Played as each star starts its selection (a Light haptic).
    BaseButtonModel::Action onStarAnimationStart;
};

// The rate-us popup's view as its controller sees it.
class IRateUsPopupView : public BasePopupView {
public:
    virtual void InitializeRateUsPopup(const RateUsPopupModel& model) = 0;
    // The thank-you state, with the feedback button and its description when enabled.
    virtual void InitializeFeedbackState(bool isFeedbackEnabled) = 0;
    // Plays every star's deselected animation, to show where to touch.
    virtual void HighlightStars() = 0;

protected:
    IRateUsPopupView() = default;
    IRateUsPopupView(const IRateUsPopupView& other) = default;
};

}  // namespace Game
