#pragma once

#include "game/presentation/BaseAnimation.h"
#include "game/presentation/BaseAnimationModel.h"
#include "game/presentation/VFXSortData.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class Text;
}  // namespace Platform::Engine

namespace Game {

class VFXController;

// The yin-yang popup's texts and the tap pulse it starts on its tap line.
struct YinYangPopupAnimationModel : BaseUIAnimationModel {
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Text* tapToClaimText = nullptr;
    const VFXController* tapPulseVFX = nullptr;
    VFXSortData sortData;
    int pulseSortingOrder = 0;
};

// The yin-yang popup's opening: its three texts clear at once, then after 0.15 s the title and
// then the description each to full alpha over 0.5 s (OutSine), after 0.1 s more the tap line the
// same way, and then the tap line's idle pulse. The sequence belongs to the caller.
class YinYangPopupAnimation final : public BaseUIAnimation {
public:
    static constexpr float START_DELAY = 0.15f;
    static constexpr float TEXT_FADE_SECONDS = 0.5f;
    static constexpr float TAP_TEXT_DELAY = 0.1f;

    Platform::Tween::Sequence AnimateYinYangPopupOpening(const YinYangPopupAnimationModel& model);
};

}  // namespace Game
