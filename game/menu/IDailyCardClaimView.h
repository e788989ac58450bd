#pragma once

#include <memory>

#include "game/ui/popups/BasePopupView.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class Sprite;
}  // namespace Platform::Engine

namespace Game {

struct DailyCardClaimModel;

// The daily card claim popup's view as its controller sees it.
class IDailyCardClaimView : public BasePopupView {
public:
    virtual void Initialize(const DailyCardClaimModel& model) = 0;
    virtual void SetImageSprite(std::shared_ptr<Platform::Engine::Sprite> sprite) = 0;
    // Plays the card's flight away; the caller attaches what follows to the returned sequence.
    virtual Platform::Tween::Sequence AnimateCardClaim() = 0;
    // The tap-to-close button stops taking taps.
    virtual void DisableButton() = 0;

protected:
    IDailyCardClaimView() = default;
    IDailyCardClaimView(const IDailyCardClaimView& other) = default;
};

}  // namespace Game
