#pragma once

#include <functional>

#include "game/presentation/BaseAnimation.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class KoiBubbleVFXController;

// What the koi claim popup hands its panel animation: the hold's length, its overlays, effects,
// texts and buttons, the koi's bubble, and the two actions the sequences call back.
struct DailyQuestPanelAnimationModel {
    float holdDuration = 3.5f;
    Platform::Engine::Image* rearOverlayImage = nullptr;
    Platform::Engine::Image* frontOverlayImage = nullptr;
    Platform::Engine::Image* midOverlayImage = nullptr;
    Platform::Engine::Image* claimFadePanel = nullptr;
    Platform::Engine::Image* chargeImage = nullptr;      // the ring that grows while charging
    Platform::Engine::Image* explosionImage = nullptr;   // the burst at the release
    Platform::Engine::Image* buttonPulseImage = nullptr;
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Text* infoText = nullptr;
    Platform::Engine::RectTransform* holdButton = nullptr;
    Platform::Engine::RectTransform* addToPondButton = nullptr;
    Platform::Engine::RectTransform* bubbleParent = nullptr;
    KoiBubbleVFXController* koiBubbleVFXController = nullptr;
    std::function<void(int)> claimTextChangeAction;
    std::function<void()> onOpeningCompleted;
};

// The koi claim popup's sequences. The opening brings the bubble in (scale from 0.6, OutBack, 0.8 s)
// with the rear glow, then the title, the description, the info line and the hold button fade in
// one after another, and runs onOpeningCompleted at OPENING_SECONDS. The hold first sets the info
// line to the first hold text, then brings the front glow to 1 and the bubble to scale 1.3 over the
// hold's length (Linear). The extra charge first sets the second hold text, then pulses the middle
// glow (seven 0.25-s swings). The cancel puts glow, ring and bubble back over 0.3 s. The completion bursts the bubble:
// the burst image grows and fades, the glows go out, the bubble's disc is hidden while its koi stays,
// and the info line fades out. Each returns its sequence, which belongs to the caller.
class DailyQuestPanelAnimation final : public BaseUIAnimation {
public:
    static constexpr float OPENING_SECONDS = 1.5f;
    static constexpr float HOLD_BUBBLE_SCALE = 1.3f;
    static constexpr float CANCEL_SECONDS = 0.3f;
    static constexpr float BURST_SECONDS = 0.6f;

    Platform::Tween::Sequence AnimateClaimPopupOpening(const DailyQuestPanelAnimationModel& model);
    Platform::Tween::Sequence AnimateKoiClaimHold(const DailyQuestPanelAnimationModel& model);
    Platform::Tween::Sequence AnimateKoiClaimExtraCharge(const DailyQuestPanelAnimationModel& model);
    Platform::Tween::Sequence AnimateKoiClaimCancelled(const DailyQuestPanelAnimationModel& model);
    Platform::Tween::Sequence AnimateClaimCompletion(const DailyQuestPanelAnimationModel& model);
};

}  // namespace Game
