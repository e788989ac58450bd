/*
 * Builds the opening of a claim popup as one timeline of tweens and callbacks placed at fixed
 * times. The model is copied into shared storage, which the base class's blocks and the later
 * callbacks read, so the caller's own model may go away after the call. The wave is spawned before
 * the timeline exists and is picked up again by its last callback. Missing parts drop their own
 * entries without shifting the others' start times.
 */
#include "game/animations/ClaimAnimation.h"

#include <memory>

#include "game/animations/ClaimAnimationModel.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Tween::Ease;
using Platform::Tween::Sequence;
namespace PT = PresentationTweens;

RectTransform* ClaimRectOf(const Platform::Engine::Component* part) {
    return part != nullptr ? part->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

// The text from alpha 0 (written now) back to its own alpha.
void FadeTextIn(Sequence& sequence, float at, Platform::Engine::Graphic* text) {
    if (text != nullptr) sequence.Insert(at, PT::GraphicAlphaFrom(text, 0, ClaimAnimation::TEXT_FADE).SetEase(Ease::Linear));
}

}  // namespace

Sequence ClaimAnimation::AnimateClaim(const ClaimAnimationModel& model) {
    auto stored = std::make_shared<ClaimAnimationModel>(model);
    SetModel(stored);
    Platform::Engine::GameObject* popup = stored->claimPopupRt != nullptr ? &stored->claimPopupRt->GetGameObject() : nullptr;
    // Each call replaces the remembered wave, and sets it to null when the template or the popup's
    // rectangle is missing.
    _wave = stored->waveVFX != nullptr && popup != nullptr
                ? InstantiateOneShotVFXController(stored->waveVFX, popup, &stored->sortData, false, 0)
                : nullptr;

    Sequence sequence = Platform::Tween::NewSequence();
    sequence.Insert(0, AnimateFadePanelIn(stored, Ease::Linear));
    if (Platform::Engine::Image* glow = stored->overlayGlowImage) {
        sequence.Insert(GLOW_AT, PT::GraphicAlpha(glow, GLOW_ALPHA, GLOW_FADE).SetEase(Ease::OutQuad));
        if (RectTransform* rect = ClaimRectOf(glow)) {
            // The small scale is set at the call, not at 0.45 s, so the glow is already at a tenth
            // of its size when its fade begins.
            rect->SetLocalScale({GLOW_FROM_SCALE, GLOW_FROM_SCALE, GLOW_FROM_SCALE});
            Platform::Tween::Tweener growth = PT::UniformScale(rect, 1, GLOW_GROWTH);
            sequence.Insert(GLOW_AT, stored->overlayGlowScaleInPreset.ApplyEase(growth));
        }
    }
    sequence.Insert(GLOW_AT, AnimateEndgameOverlayFX(stored, false));
    BackgroundAnimationService* background = stored->backgroundAnimationService;
    sequence.InsertCallback(GLOW_AT, [background] {
        if (background != nullptr) background->SlowDownBackgroundParticles();
    });
    sequence.InsertCallback(GLOW_AT, [stored] {
        if (stored->popupOpenSound) stored->popupOpenSound();
    });
    // The three fades overlap and end at 2.0, 2.125 and 2.25 s. The tap text is therefore about
    // two thirds in, (2 - 1.5) / 0.75, when the pulse starts at 2 s.
    FadeTextIn(sequence, TITLE_AT, stored->claimTitleText);
    FadeTextIn(sequence, DESCRIPTION_AT, stored->descriptionText);
    FadeTextIn(sequence, TAP_AT, stored->tapToClaimText);
    if (stored->tapPulseVFX != nullptr) {
        sequence.InsertCallback(PULSE_AT, AnimateTaptoClaimIdle(stored->tapPulseVFX, ClaimRectOf(stored->tapToClaimText), &stored->sortData,
                                                                stored->overridePulseSortingOrder, stored->pulseSortingOrder));
    }
    const ObjectRef<VFXController> wave(_wave);
    // This must stay after all the inserts, because it is appended at the end reached so far.
    // Without the glow's 3 s growth that end can come earlier. The reference is tested because the
    // wave may be destroyed before then.
    sequence.AppendCallback([wave] {
        if (wave) wave.Get()->FadeAllParticleMaterials(WAVE_FADE, 1, false, 0);
    });
    if (stored->claimPopupRt != nullptr) {
        const ObjectRef<RectTransform> rect(stored->claimPopupRt);
        // Ties the sequence to the popup's rectangle, so its life is bounded by the popup's and
        // not only by its own length.
        sequence.SetLink([rect] { return static_cast<bool>(rect); });
    }
    return sequence;
}

}  // namespace Game
