#include "game/animations/DailyQuestPanelAnimation.h"

#include "game/animations/KoiBubbleVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Tween::Ease;

void SetPanelAlpha(Platform::Engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    auto color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

Platform::Engine::RectTransform* BubbleRect(const DailyQuestPanelAnimationModel& model) {
    return model.koiBubbleVFXController != nullptr ? model.koiBubbleVFXController->bubbleRt : nullptr;
}

void FadeGraphicAt(Platform::Tween::Sequence& sequence, float at, Platform::Engine::Graphic* graphic, float to, float seconds, Ease ease) {
    if (graphic != nullptr) sequence.Insert(at, PresentationTweens::GraphicAlpha(graphic, to, seconds).SetEase(ease));
}

void FadeButtonAt(Platform::Tween::Sequence& sequence, float at, Platform::Engine::RectTransform* button, float seconds) {
    if (button == nullptr) return;
    for (auto* graphic : button->GetGameObject().GetComponentsInChildren<Platform::Engine::Graphic>()) {
        const float to = graphic->GetColor().a;
        SetPanelAlpha(graphic, 0);
        sequence.Insert(at, PresentationTweens::GraphicAlpha(graphic, to, seconds).SetEase(Ease::OutSine));
    }
}

}  // namespace

Platform::Tween::Sequence DailyQuestPanelAnimation::AnimateClaimPopupOpening(const DailyQuestPanelAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    for (Platform::Engine::Graphic* text : {static_cast<Platform::Engine::Graphic*>(model.titleText),
                                            static_cast<Platform::Engine::Graphic*>(model.descriptionText),
                                            static_cast<Platform::Engine::Graphic*>(model.infoText)}) {
        SetPanelAlpha(text, 0);
    }
    SetPanelAlpha(model.frontOverlayImage, 0);
    SetPanelAlpha(model.chargeImage, 0);
    SetPanelAlpha(model.explosionImage, 0);
    const float rearAlpha = model.rearOverlayImage != nullptr ? model.rearOverlayImage->GetColor().a : 0;
    SetPanelAlpha(model.rearOverlayImage, 0);
    FadeGraphicAt(sequence, 0, model.rearOverlayImage, rearAlpha, 0.8f, Ease::OutSine);
    if (Platform::Engine::RectTransform* bubble = BubbleRect(model)) {
        bubble->SetLocalScale({0.6f, 0.6f, 1});
        sequence.Insert(0, PresentationTweens::UniformScale(bubble, 1, 0.8f).SetEase(Ease::OutBack));
    }
    FadeGraphicAt(sequence, 0.3f, model.titleText, 1, 0.5f, Ease::OutSine);
    FadeGraphicAt(sequence, 0.45f, model.descriptionText, 1, 0.5f, Ease::OutSine);
    FadeGraphicAt(sequence, 0.6f, model.infoText, 1, 0.5f, Ease::OutSine);
    FadeButtonAt(sequence, 0.7f, model.holdButton, 0.5f);
    const auto done = model.onOpeningCompleted;
    sequence.InsertCallback(OPENING_SECONDS, [done] {
        if (done) done();
    });
    return sequence;
}

Platform::Tween::Sequence DailyQuestPanelAnimation::AnimateKoiClaimHold(const DailyQuestPanelAnimationModel& model) {
    if (model.claimTextChangeAction) model.claimTextChangeAction(0);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    FadeGraphicAt(sequence, 0, model.frontOverlayImage, 1, model.holdDuration, Ease::Linear);
    if (Platform::Engine::RectTransform* bubble = BubbleRect(model)) {
        sequence.Insert(0, PresentationTweens::UniformScale(bubble, HOLD_BUBBLE_SCALE, model.holdDuration).SetEase(Ease::Linear));
    }
    if (model.chargeImage != nullptr) {
        if (auto* ring = model.chargeImage->GetGameObject().GetRectTransform()) {
            ring->SetLocalScale({0.8f, 0.8f, 1});
            sequence.Insert(0, PresentationTweens::UniformScale(ring, 1.4f, model.holdDuration).SetEase(Ease::Linear));
        }
        FadeGraphicAt(sequence, 0, model.chargeImage, 0.7f, model.holdDuration * 0.5f, Ease::OutSine);
    }
    return sequence;
}

Platform::Tween::Sequence DailyQuestPanelAnimation::AnimateKoiClaimExtraCharge(const DailyQuestPanelAnimationModel& model) {
    if (model.claimTextChangeAction) model.claimTextChangeAction(1);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model.midOverlayImage != nullptr) {
        sequence.Insert(0, PresentationTweens::GraphicAlpha(model.midOverlayImage, 0.6f, 0.25f).SetEase(Ease::InOutSine).SetLoops(7, Platform::Tween::LoopType::Yoyo));
    }
    return sequence;
}

Platform::Tween::Sequence DailyQuestPanelAnimation::AnimateKoiClaimCancelled(const DailyQuestPanelAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    FadeGraphicAt(sequence, 0, model.frontOverlayImage, 0, CANCEL_SECONDS, Ease::OutSine);
    FadeGraphicAt(sequence, 0, model.midOverlayImage, 0, CANCEL_SECONDS, Ease::OutSine);
    FadeGraphicAt(sequence, 0, model.chargeImage, 0, CANCEL_SECONDS, Ease::OutSine);
    if (Platform::Engine::RectTransform* bubble = BubbleRect(model)) {
        sequence.Insert(0, PresentationTweens::UniformScale(bubble, 1, CANCEL_SECONDS).SetEase(Ease::OutSine));
    }
    return sequence;
}

Platform::Tween::Sequence DailyQuestPanelAnimation::AnimateClaimCompletion(const DailyQuestPanelAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model.koiBubbleVFXController != nullptr && model.koiBubbleVFXController->bubbleRenderer != nullptr) {
        model.koiBubbleVFXController->bubbleRenderer->SetEnabled(false);   // the bubble bursts; its koi stays
    }
    if (model.explosionImage != nullptr) {
        SetPanelAlpha(model.explosionImage, 1);
        if (auto* burst = model.explosionImage->GetGameObject().GetRectTransform()) {
            burst->SetLocalScale({0.5f, 0.5f, 1});
            sequence.Insert(0, PresentationTweens::UniformScale(burst, 2.2f, BURST_SECONDS).SetEase(Ease::OutCubic));
        }
        FadeGraphicAt(sequence, 0, model.explosionImage, 0, BURST_SECONDS, Ease::InSine);
    }
    FadeGraphicAt(sequence, 0, model.frontOverlayImage, 0, BURST_SECONDS, Ease::OutSine);
    FadeGraphicAt(sequence, 0, model.midOverlayImage, 0, BURST_SECONDS, Ease::OutSine);
    FadeGraphicAt(sequence, 0, model.chargeImage, 0, 0.2f, Ease::OutSine);
    FadeGraphicAt(sequence, 0, model.infoText, 0, 0.3f, Ease::OutSine);
    if (Platform::Engine::RectTransform* bubble = BubbleRect(model)) {
        sequence.Insert(0, PresentationTweens::UniformScale(bubble, 1, BURST_SECONDS).SetEase(Ease::OutBack));
    }
    FadeButtonAt(sequence, 0.4f, model.addToPondButton, 0.5f);
    return sequence;
}

}  // namespace Game
