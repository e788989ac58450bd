#pragma once

#include <memory>

#include "game/animations/BotanicPopupAnimation.h"
#include "game/presentation/BaseAnimation.h"
#include "platform/tween/Sequence.h"

namespace Game {

// What the vase-repair popup hands its openings: the same parts as the plant popup's (texts, the
// stage card's rectangle and alpha adjuster, the close button's icon and background, the share
// button, the callbacks and presets), with `waitTime` read by the opening after the introduction.
struct KintsugiPopupAnimationModel : BotanicPopupAnimationModel {};

// The vase-repair popup's openings, on the plant popup's building blocks. The normal one is the
// plant popup's. After the introduction, with w = `waitTime` (at least 1.75 s): a wait of w - 1.75,
// the header and timer then, the stage text, the card and the description 0.25 s later, and the
// card's progress once all of it is in (at w, or when the card's fade ends). After a claim: the
// header at once, the stage text and the card started afresh at 0.5 s with the description, the
// progress at 1.15 s and its text at 1.25 s. The completed opening is the plant popup's. Every
// operation stores its model first. Main thread only.
class KintsugiPopupAnimation final : public BaseUIAnimation {
public:
    static constexpr float HEADER_LEAD = 1.75f;

    Platform::Tween::Sequence AnimateKintsugiPopupOpening(std::shared_ptr<KintsugiPopupAnimationModel> model);
    Platform::Tween::Sequence AnimateKintsugiIntroPopupOpening(std::shared_ptr<KintsugiPopupAnimationModel> model);
    Platform::Tween::Sequence AnimateKintsugiPopupOpeningAfterClaim(std::shared_ptr<KintsugiPopupAnimationModel> model);
    Platform::Tween::Sequence AnimateKintsugiPopupCompletedOpening(std::shared_ptr<KintsugiPopupAnimationModel> model, float delay);

private:
    BotanicPopupAnimation _blocks;
};

}  // namespace Game
