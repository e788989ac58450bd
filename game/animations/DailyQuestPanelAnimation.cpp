/*
 * Builds the tween sequences of the koi claim popup: opening, hold, extra charge, cancel and
 * completion. Each step stores its model, sets some start values at once, then places tweens at
 * fixed moments in a new sequence. Small helpers give an empty tween for a missing element, and
 * KoiClaimRow drops it, so a partly filled model still plays. State passes between steps through
 * the members: the opening sets the hold's length and the koi's material, the hold captures the
 * koi's scale for the extra charge and the cancel, and the completion notes the time scale that
 * RestoreTimeScale can put back.
 */
#include "game/animations/DailyQuestPanelAnimation.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/animations/KoiBubbleVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXController.h"
#include "game/presentation/VFXSortData.h"
#include "platform/engine/Application.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SkeletonGraphic.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::Image;
using Platform::Engine::Material;
using Platform::Engine::ObjectRef;
using Platform::Engine::ParticleSystem;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector3;
using Platform::Tween::Ease;
using Platform::Tween::Sequence;
using Platform::Tween::Tweener;
namespace PT = PresentationTweens;

constexpr float RIPPLE_HOLD_SPEED = 0.6f;
constexpr float EXTRA_CHARGE_SPEED = 3.5f;
constexpr float KOI_CLAIM_SCALE = 0.15f;

// Sets the alpha at once, keeping red, green and blue, where KoiClaimFade would take time.
void KoiClaimAlpha(Platform::Engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

// A row of a table: the tween at its moment, when there is one (a missing element gives none).
void KoiClaimRow(Sequence& sequence, float at, const Tweener& tween) {
    if (!tween.IsEmpty()) sequence.Insert(at, tween);
}

// A missing graphic gives an empty tween, which KoiClaimRow skips, so callers pass model fields
// without checking them first. The scale and material helpers below follow the same rule.
Tweener KoiClaimFade(Platform::Engine::Graphic* graphic, float to, float seconds, Ease ease) {
    if (graphic == nullptr) return {};
    return PT::GraphicAlpha(graphic, to, seconds).SetEase(ease);
}

Tweener KoiClaimScale(RectTransform* rect, float to, float seconds, Ease ease) {
    if (rect == nullptr) return {};
    return PT::UniformScale(rect, to, seconds).SetEase(ease);
}

// x and y to the given values, z kept (the canvas draws in the plane; a zero depth scale would only
// make the rect's transform singular).
Tweener KoiClaimScaleXY(RectTransform* rect, float x, float y, float seconds) {
    // Checked before the call because the current z is read from the rect while the tween is being
    // built.
    if (rect == nullptr) return {};
    return PT::LocalScale(rect, {x, y, rect->LocalScale().z}, seconds);
}

// An authored curve as the ease, else the default ease.
template <class T>
T& KoiClaimCurve(T& tween, const Platform::Engine::AnimationCurve& curve) {
    // A curve with fewer than two keys describes no movement, so a preset left unfilled falls back
    // to OutQuad.
    if (curve.Length() >= 2) {
        tween.SetEase(curve.AsEase());
    } else {
        tween.SetEase(Ease::OutQuad);
    }
    return tween;
}

Tweener KoiClaimFloat(const std::shared_ptr<Material>& material, const char* property, float to, float seconds, Ease ease) {
    if (material == nullptr) return {};
    return Platform::Engine::TweenFloat(material, property, to, seconds).SetEase(ease);
}

Tweener KoiClaimColor(const std::shared_ptr<Material>& material, const char* property, Color to, float seconds, Ease ease) {
    if (material == nullptr) return {};
    return Platform::Engine::TweenColor(material, to, seconds, property).SetEase(ease);
}

// A particle system's simulation speed from its value at the start to `to`; the system is the
// tween's target.
Tweener SimulationSpeed(ParticleSystem* system, float to, float seconds) {
    if (system == nullptr) return {};
    // The getter and setter run on later frames, when the particle system may already be
    // destroyed, so they go through a checked reference and not the raw pointer.
    const ObjectRef<ParticleSystem> ref(system);
    Tweener tween = Platform::Tween::To<float>(
        [ref] { return ref ? ref->main.simulationSpeed : 0.0f; },
        [ref](const float& speed) {
            if (ref) ref.Get()->main.simulationSpeed = speed;
        },
        to, seconds);
    // The target is what lets InitializeClaimHoldAnim find and kill this tween through the charge
    // effect's pointer; the link reports whether the system still exists.
    tween.SetTarget(system).SetLink([ref] { return static_cast<bool>(ref); });
    return tween;
}

// The koi skeleton's time scale from `from` to `to`.
Tweener SkeletonSpeed(Platform::Engine::SkeletonAnimation* skeleton, float from, float to, float seconds) {
    if (skeleton == nullptr) return {};
    const ObjectRef<Platform::Engine::SkeletonAnimation> ref(skeleton);
    // The start value is given by the caller and not read from the skeleton when the tween begins.
    return Platform::Tween::Value<float>(from, to, seconds, [ref](const float& scale) {
        if (ref) ref.Get()->TimeScale = scale;
    });
}

std::shared_ptr<Material> RendererMaterial(Platform::Engine::BaseRenderer* renderer) {
    return renderer != nullptr ? renderer->GetMaterial() : nullptr;
}

// Changes the alpha of the material's main colour at once and leaves the rest of the colour as it
// was.
void SetMaterialAlpha(const std::shared_ptr<Material>& material, float alpha) {
    if (material == nullptr) return;
    Color color = material->MainColor();
    color.a = alpha;
    material->SetMainColor(color);
}

float TimeScaleNow() {
    // Without a running application the scale counts as 1, normal speed.
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? static_cast<float>(app->TimeScale()) : 1.0f;
}

Platform::Engine::SkeletonAnimation* KoiSkeleton(const DailyQuestPanelKoiClaimAnimationModel& model) {
    return model.koiBubbleVFXController != nullptr ? model.koiBubbleVFXController->koiSkeleton : nullptr;
}

}  // namespace

// Also covers an animation destroyed in the middle of a completion: the noted time scale is put
// back here.
DailyQuestPanelAnimation::~DailyQuestPanelAnimation() { Stop(); }

// Can be called repeatedly: once the note is cleared, RestoreTimeScale returns without touching
// the game's time.
void DailyQuestPanelAnimation::Stop() {
    _openingSequence.Kill();
    RestoreTimeScale();
}

void DailyQuestPanelAnimation::Store(const DailyQuestPanelKoiClaimAnimationModel& model) {
    // The stored model is a copy, but its pointers still refer to elements owned elsewhere.
    SetModel(std::make_shared<DailyQuestPanelKoiClaimAnimationModel>(model));
}

std::shared_ptr<Material> DailyQuestPanelAnimation::BubbleImageMaterial(const DailyQuestPanelKoiClaimAnimationModel& model) {
    if (model.bubbleImage != nullptr) {
        // The new material is set on the image itself, so later steps that call this method work
        // on the same material instead of each making another.
        if (model.bubbleImage->GetMaterial() == nullptr) model.bubbleImage->SetMaterial(std::make_shared<Material>("KoiClaimBubble"));
        return model.bubbleImage->GetMaterial();
    }
    return model.koiBubbleVFXController != nullptr ? model.koiBubbleVFXController->GetMaterialInstance() : nullptr;
}

// Starts the bubble's flight and the popup's UI together at 0. The completion callback is
// appended, so it runs after the longer of the two has ended.
void DailyQuestPanelAnimation::AnimateClaimPopupOpening(const DailyQuestPanelKoiClaimAnimationModel& model) {
    // Must come before AnimateKoiClaimUI, which reads the stored model back through Model() for
    // the background glow.
    Store(model);
    _bottomDarknessInitColor = BOTTOM_DARKNESS_INIT_COLOR;
    // Kept for the hold and the extra charge, which use this value and not the holdDuration of the
    // model they are given.
    _holdDuration = model.holdDuration;
    const Platform::Engine::SkeletonGraphic* graphic = model.bubbleKoiSkeletonGraphic;
    // A material of its own keeps the colour, fill and render queue changes of this claim off the
    // material the graphic came with. Without a graphic or material a new one is made, so the koi
    // tweens still have something to work on.
    _koiSkeletonMaterial = graphic != nullptr && graphic->material != nullptr ? Material::Instance(*graphic->material)
                                                                             : std::make_shared<Material>("KoiClaimKoi");
    // A second opening must not leave the first one's tweens moving the same bubble.
    _openingSequence.Kill();
    _openingSequence = Platform::Tween::NewSequence();
    _openingSequence.Insert(0, AnimateKoiClaimBubble(model));
    _openingSequence.Insert(0, AnimateKoiClaimUI(model));
    // Copied out because the callback runs long after this call, when the caller's model may be
    // gone.
    auto done = model.onOpeningCompleted;
    _openingSequence.AppendCallback([done] {
        if (done) done();
    });
}

// Moves the bubble to its parent's centre while growing it, and dims the surroundings. Start
// values are set while building; the tweens and the ripple's activation wait for the sequence.
Sequence DailyQuestPanelAnimation::AnimateKoiClaimBubble(const DailyQuestPanelKoiClaimAnimationModel& model) {
    const CurvedAnimationPreset& preset = model.bubbleMoveAnimationPreset;
    const float dd = preset.displacementDuration;
    const float sd = preset.scaleDuration;
    const std::shared_ptr<Material> bubbleMaterial = BubbleImageMaterial(model);
    const std::shared_ptr<Material> koiMaterial = _koiSkeletonMaterial;
    // The rear overlay stays under its own parent, centred there: the bubble is lent by the koi bar
    // and may be destroyed by it, which would take a child of the popup with it.
    if (model.rearOverlayImage != nullptr) {
        if (RectTransform* rear = model.rearOverlayImage->GetGameObject().GetRectTransform()) rear->SetAnchoredPosition({0, 0});
    }
    if (koiMaterial != nullptr) {
        koiMaterial->SetColor(COLOR, {1, 1, 1, 0.7f});
        // Queue 2999 draws the koi just before the transparent queue, 3000. The completion raises
        // it to 3000 when the bubble bursts.
        koiMaterial->SetRenderQueue(KOI_BEHIND_RENDER_QUEUE);
    }
    if (bubbleMaterial != nullptr) bubbleMaterial->SetColor(BOTTOM_DARKNESS_COLOR, BOTTOM_DARKNESS_INIT_COLOR);
    // From here the graphic and _koiSkeletonMaterial share one material, so later steps can reach
    // the koi through either.
    if (model.bubbleKoiSkeletonGraphic != nullptr) model.bubbleKoiSkeletonGraphic->material = koiMaterial;
    // The ripple under the bubble: a copy of its template three parents up from the bubble, drawn
    // over the popup, waiting at the bubble for the sequence's start.
    Platform::Engine::GameObject* rippleParent = nullptr;
    if (model.koiBubbleRt != nullptr) {
        rippleParent = model.koiBubbleRt->GetGameObject().Parent();
        // The bubble's direct parent was the first step up, and this loop takes two more. If the
        // hierarchy is shallower the result is null and no ripple is made.
        for (int up = 0; up < 2 && rippleParent != nullptr; ++up) rippleParent = rippleParent->Parent();
    }
    ObjectRef<VFXController> ripple;
    if (model.koiBubbleRippleVFX != nullptr && rippleParent != nullptr) {
        const VFXSortData sortData{1, "PopupOverlay"};
        if (VFXController* copy = InstantiateOneShotVFXController(model.koiBubbleRippleVFX, rippleParent, &sortData, false, 0)) {
            copy->GetGameObject().SetPosition(model.koiBubbleRt->GetGameObject().Position());
            // Hidden until the callback at 0 shows it, so building the sequence alone displays
            // nothing.
            copy->GetGameObject().SetActive(false);
            ripple = ObjectRef<VFXController>(copy);
        }
    }

    Sequence sequence = Platform::Tween::NewSequence();
    sequence.InsertCallback(0, [ripple] {
        if (ripple) ripple->GetGameObject().SetActive(true);
    });
    KoiClaimRow(sequence, 0, KoiClaimFloat(bubbleMaterial, GLOW_INTENSITY, 1, dd, Ease::InOutSine));
    if (model.koiBubbleVFXController != nullptr) {
        // The koi bar's own bubble background vanishes in the first quarter second, before the
        // sideways movement begins.
        KoiClaimRow(sequence, 0, KoiClaimFade(model.koiBubbleVFXController->koiBubbleBackground, 0, 0.25f, Ease::Linear));
    }
    if (RectTransform* bubble = model.koiBubbleRt) {
        // The sideways move starts 0.25 s after the vertical one, which bends the path. With a
        // displacement duration of 1, y runs from 0 to 1 and x from 0.25 to 1.25. The tween needs
        // a name because KoiClaimCurve takes it by reference.
        Tweener x = PT::LocalX(bubble, 0, dd);
        KoiClaimRow(sequence, 0.25f, KoiClaimCurve(x, preset.horizontalPositionCurve));
    }
    KoiClaimRow(sequence, 0, KoiClaimFade(model.rearOverlayImage, 0.35f, 0.5f, Ease::Linear));
    if (RectTransform* bubble = model.koiBubbleRt) {
        Tweener y = PT::LocalY(bubble, 0, dd);
        KoiClaimRow(sequence, 0, KoiClaimCurve(y, preset.verticalPositionCurve));
        Tweener grow = PT::UniformScale(bubble, BUBBLE_CLAIM_SCALE, sd);
        KoiClaimRow(sequence, 0, KoiClaimCurve(grow, preset.scaleCurve));
    }
    if (model.koiRt != nullptr) {
        Tweener koi = PT::UniformScale(model.koiRt, KOI_CLAIM_SCALE, sd);
        KoiClaimRow(sequence, 0, KoiClaimCurve(koi, preset.scaleCurve));
    }
    // 1.1 is the resting size of the bubble picture; the cancel returns it to this value, so the
    // two numbers must agree.
    KoiClaimRow(sequence, 0, KoiClaimScale(model.bubbleImageRt, 1.1f, 0.3f, Ease::OutSine));
    // The same fill colour is the cancel's goal, while the hold takes it to white.
    KoiClaimRow(sequence, 0, KoiClaimColor(koiMaterial, FILL_COLOR, _KoiClaimColor, dd, Ease::OutQuad));
    return sequence;
}

// Fades in the popup's overlay, panel and hold label and raises the bubble's visibility and
// highlight. It makes no flight of its own and relies on the opening to run it beside the bubble's
// sequence.
Sequence DailyQuestPanelAnimation::AnimateKoiClaimUI(const DailyQuestPanelKoiClaimAnimationModel& model) {
    const std::shared_ptr<Material> bubbleMaterial = BubbleImageMaterial(model);
    Sequence sequence = Platform::Tween::NewSequence();
    // Darkens to 0.7 here; the completion's UI later eases the same overlay to 0.3.
    KoiClaimRow(sequence, 0, KoiClaimFade(model.midOverlayImage, 0.7f, 1, Ease::Linear));
    if (model.claimFadePanel != nullptr) {
        KoiClaimRow(sequence, 0, PT::GraphicAlphaFrom(model.claimFadePanel, 0, 1).SetEase(Ease::Linear));
    }
    KoiClaimRow(sequence, 0.25f, KoiClaimFade(model.holdButtonText, 1, 1, Ease::OutQuad));
    KoiClaimRow(sequence, 0, KoiClaimFloat(bubbleMaterial, VISIBILITY, 0.6f, 1, Ease::InOutSine));
    KoiClaimRow(sequence, 0, KoiClaimFloat(bubbleMaterial, HIGHLIGHT_INTENSITY, 2, 1, Ease::OutQuad));
    if (model.backgroundGlowVFXController != nullptr) {
        // The overlay effect takes a shared base model, so the stored copy is used and not the
        // reference passed in. If nothing is stored, the glow is left out.
        auto stored = std::dynamic_pointer_cast<BaseUIAnimationModel>(Model());
        if (stored != nullptr) sequence.Insert(0, AnimateEndgameOverlayFX(stored, false));
    }
    Platform::Engine::GameObject* tapPulse =
        model.tapPulseParticleRenderer != nullptr ? &model.tapPulseParticleRenderer->GetGameObject() : nullptr;
    const ObjectRef<Platform::Engine::GameObject> pulse(tapPulse);
    // Appended and not inserted, so the tap hint appears only once the rows above have finished.
    // With a hold label, that is no sooner than 1.25 s, when its fade ends.
    sequence.AppendCallback([pulse] {
        if (pulse) pulse.Get()->SetActive(true);
    });
    return sequence;
}

// Resets what an earlier hold, extra charge or cancel may have changed, so that each new hold
// starts from the same state. These changes apply at once, before the hold's sequence is built.
void DailyQuestPanelAnimation::InitializeClaimHoldAnim(const DailyQuestPanelKoiClaimAnimationModel& model) {
    if (model.koiRt != nullptr) {
        // This is the scale the extra charge multiplies and the cancel returns to. Only x and y
        // are kept, since KoiClaimScaleXY reads z from the rect.
        const Vector3 scale = model.koiRt->LocalScale();
        _initialKoiScale = {scale.x, scale.y};
    }
    const std::shared_ptr<Material> chargeMaterial = RendererMaterial(model.chargeVFXRenderer);
    // Tweens still running on the charge effect or its material would overwrite the speed and
    // alpha set below.
    if (model.chargeVFX != nullptr) Platform::Tween::KillByTarget(model.chargeVFX);
    if (chargeMaterial != nullptr) Platform::Tween::KillByTarget(chargeMaterial.get());
    if (const auto bubbleMaterial = BubbleImageMaterial(model)) bubbleMaterial->SetColor(BOTTOM_DARKNESS_COLOR, _bottomDarknessInitColor);
    KoiClaimAlpha(model.frontOverlayImage, 0);
    // The cancel fades this material out, so without the reset the next charge would play unseen.
    SetMaterialAlpha(chargeMaterial, 1);
    if (model.chargeVFX != nullptr) model.chargeVFX->main.simulationSpeed = 1;
    if (model.rippleVFX != nullptr) model.rippleVFX->main.simulationSpeed = RIPPLE_HOLD_SPEED;
    if (model.chargeVFX != nullptr) {
        model.chargeVFX->GetGameObject().SetActive(true);
        model.chargeVFX->Play();
    }
    // Puts the bubble at full claim size even if it is not there yet; the hold's short scale tween
    // then has the same goal.
    if (model.koiBubbleRt != nullptr) model.koiBubbleRt->SetLocalScale({BUBBLE_CLAIM_SCALE, BUBBLE_CLAIM_SCALE, model.koiBubbleRt->LocalScale().z});
}

// Charges the claim while the button is held: the overlay and the koi's fill take the full hold,
// the bubble picture half of it.
Sequence DailyQuestPanelAnimation::AnimateKoiClaimHold(const DailyQuestPanelKoiClaimAnimationModel& model) {
    Store(model);
    InitializeClaimHoldAnim(model);
    // Zero until an opening has run, which would leave the hold's main tweens without any length.
    const float h = _holdDuration;
    Sequence sequence = Platform::Tween::NewSequence();
    auto change = model.claimTextChangeAction;
    // The change is made when the sequence starts, not when it is built; the function is copied so
    // that it does not depend on the caller's model.
    sequence.InsertCallback(0, [change] {
        if (change) change(0);
    });
    KoiClaimRow(sequence, 0, KoiClaimFade(model.frontOverlayImage, 1, h, Ease::InSine));
    KoiClaimRow(sequence, 0, KoiClaimColor(_koiSkeletonMaterial, FILL_COLOR, {1, 1, 1, 1}, h, Ease::OutQuad));
    KoiClaimRow(sequence, 0, KoiClaimFade(model.claimInfoText, 1, 0.5f, Ease::OutSine));
    KoiClaimRow(sequence, 0, KoiClaimScale(model.koiBubbleRt, BUBBLE_CLAIM_SCALE, 0.1f, Ease::OutQuad));
    // With a hold of 3.5 s the picture reaches 1.3 after 1.75 s, leaving the second half for the
    // extra charge to take it on to 1.65.
    KoiClaimRow(sequence, 0, KoiClaimScale(model.bubbleImageRt, 1.3f, 0.5f * h, Ease::Linear));
    return sequence;
}

// Tightens the second half of the hold. Its main tweens last half the hold, so when started at the
// halfway point they end together with the hold's overlay and fill.
Sequence DailyQuestPanelAnimation::AnimateKoiClaimExtraCharge(const DailyQuestPanelKoiClaimAnimationModel& model) {
    Store(model);
    const float h = _holdDuration;
    Sequence sequence = Platform::Tween::NewSequence();
    auto change = model.claimTextChangeAction;
    sequence.InsertCallback(0, [change] {
        if (change) change(1);
    });
    // The old fade ends at 0.25 s and the one below begins at 0.3 s, so the two never work on the
    // label at the same time.
    KoiClaimRow(sequence, 0, KoiClaimFade(model.claimInfoText, 0, 0.25f, Ease::OutQuad));
    KoiClaimRow(sequence, 0, SimulationSpeed(model.chargeVFX, EXTRA_CHARGE_SPEED, 0.5f * h).SetEase(Ease::OutQuad));
    KoiClaimRow(sequence, 0, KoiClaimScale(model.bubbleImageRt, 1.65f, 0.5f * h, Ease::Linear));
    // Relative to the captured scale and not to the current one: a koi captured at 0.15 grows to
    // 0.195.
    Tweener koi = KoiClaimScaleXY(model.koiRt, 1.3f * _initialKoiScale.x, 1.3f * _initialKoiScale.y, 0.5f * h);
    if (!koi.IsEmpty()) koi.SetEase(Ease::InSine);
    KoiClaimRow(sequence, 0, koi);
    KoiClaimRow(sequence, 0.3f, KoiClaimFade(model.claimInfoText, 1, 0.5f, Ease::OutQuad));
    return sequence;
}

// Undoes the hold and the extra charge. Its goals are the values the opening left, so a new hold
// can follow from the same look.
Sequence DailyQuestPanelAnimation::AnimateKoiClaimCancelled(const DailyQuestPanelKoiClaimAnimationModel& model) {
    Store(model);
    if (model.bubbleKoiSkeletonGraphic != nullptr && model.bubbleKoiSkeletonGraphic->material != nullptr) {
        model.bubbleKoiSkeletonGraphic->material->SetColor(COLOR, {1, 1, 1, 0.5f});
    }
    const std::shared_ptr<Material> chargeMaterial = RendererMaterial(model.chargeVFXRenderer);
    Sequence sequence = Platform::Tween::NewSequence();
    KoiClaimRow(sequence, 0, KoiClaimFade(model.frontOverlayImage, 0, 0.15f, Ease::Linear));
    KoiClaimRow(sequence, 0, KoiClaimFade(model.claimInfoText, 0, 0.35f, Ease::Linear));
    KoiClaimRow(sequence, 0, SimulationSpeed(model.chargeVFX, 1, 0.15f).SetEase(Ease::OutQuad));
    KoiClaimRow(sequence, 0, KoiClaimColor(_koiSkeletonMaterial, FILL_COLOR, _KoiClaimColor, 0.2f, Ease::OutQuad));
    KoiClaimRow(sequence, 0, KoiClaimScale(model.bubbleImageRt, 1.1f, 0.15f, Ease::OutSine));
    // Needs the scale captured by InitializeClaimHoldAnim; with no hold before it, this would be
    // the default of 1 by 1.
    Tweener koi = KoiClaimScaleXY(model.koiRt, _initialKoiScale.x, _initialKoiScale.y, 0.15f);
    if (!koi.IsEmpty()) koi.SetEase(Ease::OutSine);
    KoiClaimRow(sequence, 0, koi);
    if (chargeMaterial != nullptr) {
        KoiClaimRow(sequence, 0, FadeSingleParticleMaterial(model.chargeVFXRenderer, 0, 0.15f));
    }
    const ObjectRef<ParticleSystem> charge(model.chargeVFX);
    // Comes at 0.15 s, when the charge's fade is over, so clearing the remaining particles causes
    // no visible cut.
    sequence.InsertCallback(0.15f, [charge] {
        if (charge) charge.Get()->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    });
    return sequence;
}

// Bursts the bubble, slows the game and shows the reward. Scales and speeds are read while
// building, before this sequence's own tweens can change them.
Sequence DailyQuestPanelAnimation::AnimateClaimCompletion(const DailyQuestPanelKoiClaimAnimationModel& model) {
    Store(model);
    if (model.chargeVFX != nullptr) model.chargeVFX->Stop();
    // Hides the ripple at once; the row at the end of this method fades it back in from 0.6 s.
    SetMaterialAlpha(RendererMaterial(model.rippleVFXRenderer), 0);
    Platform::Engine::SkeletonGraphic* graphic = model.bubbleKoiSkeletonGraphic;
    RectTransform* graphicRt = graphic != nullptr ? graphic->GetGameObject().GetRectTransform() : nullptr;
    // Both koi scale tweens below are factors of this scale, so the settling size does not depend
    // on where the first one ends. Without a graphic the value is unused.
    const Vector3 s = graphicRt != nullptr ? graphicRt->LocalScale() : Vector3{1, 1, 1};
    Platform::Engine::SkeletonAnimation* skeleton = KoiSkeleton(model);
    const float k = skeleton != nullptr ? skeleton->TimeScale : 1.0f;
    // Has to be read before the slowdown starts, or the slowed value would be the one restored.
    const float t = TimeScaleNow();
    // The time scale to come back to stays noted until the restore has run, so that an animation
    // gone before it (its popup closed, its scene ended) can put it back itself.
    *_restoreNote = t;
    const std::shared_ptr<Material> bubbleMaterial = BubbleImageMaterial(model);
    const std::shared_ptr<Material> koiMaterial = _koiSkeletonMaterial;

    Sequence sequence = Platform::Tween::NewSequence();
    KoiClaimRow(sequence, 0, Platform::Engine::TweenTimeScale(SLOWED_TIME_SCALE, 0.3f).SetEase(Ease::InSine));
    std::vector<ObjectRef<ParticleSystem>> bursts;
    for (ParticleSystem* burst : {model.explosionVFX, model.explosionLensFlareVFX, model.explosionGlitterVFX}) {
        if (burst != nullptr) bursts.emplace_back(burst);
    }
    // Held weakly so that a sequence outliving the animation does not keep the koi's material
    // alive.
    const std::weak_ptr<Material> weakKoi = koiMaterial;
    sequence.InsertCallback(0, [bursts, weakKoi] {
        for (const auto& burst : bursts) {
            if (burst) {
                burst.Get()->GetGameObject().SetActive(true);
                burst.Get()->Play();
            }
        }
        // The bubble no longer covers the koi, so it joins the normal transparent queue.
        if (auto koi = weakKoi.lock()) koi->SetRenderQueue(TRANSPARENT_RENDER_QUEUE);
    });
    KoiClaimRow(sequence, 0, KoiClaimFloat(bubbleMaterial, DISSOLVE_AMOUNT, 1.1f, 0.25f, Ease::OutSine));
    KoiClaimRow(sequence, 0, KoiClaimFloat(bubbleMaterial, DISSOLVE_EDGE_WIDTH, 0.2f, 0.25f, Ease::OutSine));
    KoiClaimRow(sequence, 0, KoiClaimScale(model.bubbleImageRt, 1.72f, 0.3f, Ease::InSine));
    // Built here so that its at-build steps come first (the koi's fill phase set to 0).
    Sequence ui = AnimateClaimCompletionUI(model);
    KoiClaimRow(sequence, 0, KoiClaimFloat(koiMaterial, FILL_PHASE, 0, 1, Ease::OutQuad));
    KoiClaimRow(sequence, 0, KoiClaimColor(koiMaterial, COLOR, {1, 1, 1, 1}, 1, Ease::OutQuad));
    KoiClaimRow(sequence, 0, KoiClaimFade(model.holdButtonText, 0, 0.5f, Ease::OutQuad));
    KoiClaimRow(sequence, 0, KoiClaimFade(model.holdButtonText, 0, 0.35f, Ease::OutQuad));
    KoiClaimRow(sequence, 0, KoiClaimFade(model.claimInfoText, 0, 0.23f, Ease::Linear));
    // Overshoots to 1.3 times the scale by 0.35 s; the settling tween starts at 0.4 s, after this
    // one has ended, and eases back to 1.15 over two seconds.
    Tweener burstScale = KoiClaimScaleXY(graphicRt, 1.3f * s.x, 1.3f * s.y, 0.35f);
    if (!burstScale.IsEmpty()) burstScale.SetEase(Ease::InOutSine);
    KoiClaimRow(sequence, 0, burstScale);
    KoiClaimRow(sequence, 0, SkeletonSpeed(skeleton, k, 3, 1).SetEase(Ease::OutQuad));
    Tweener settle = KoiClaimScaleXY(graphicRt, 1.15f * s.x, 1.15f * s.y, 2);
    if (!settle.IsEmpty()) KoiClaimCurve(settle, model.claimBubbleKoiScaleOutCurve);
    KoiClaimRow(sequence, 0.4f, settle);
    KoiClaimRow(sequence, 1.25f, SkeletonSpeed(skeleton, k, 1, 1).SetEase(Ease::OutQuad));
    // The slowdown ends at 0.3 s and this starts at 0.425 s. The 0.125 s of game time between them
    // last 0.625 s of real time at a scale of 0.2.
    KoiClaimRow(sequence, TIME_SCALE_RESTORE_AT, Platform::Engine::TweenTimeScale(t, TIME_SCALE_RESTORE_SECONDS).SetEase(Ease::InSine));
    const std::weak_ptr<std::optional<float>> noted = _restoreNote;
    // Runs at 0.525 s, when the restoring tween has ended, and clears the note so that a later
    // Stop leaves the time scale alone. The weak pointer makes it do nothing if the animation is
    // already gone.
    sequence.InsertCallback(TIME_SCALE_RESTORE_AT + TIME_SCALE_RESTORE_SECONDS, [noted] {
        if (auto note = noted.lock()) note->reset();
    });
    // The UI's own times count from here, so its add-to-pond button, placed at 1, begins at 1.6 s
    // of the completion.
    sequence.Insert(0.6f, ui);
    const ObjectRef<ParticleSystem> ripple(model.rippleVFX);
    sequence.InsertCallback(0.6f, [ripple] {
        if (ripple) ripple.Get()->GetGameObject().SetActive(true);
    });
    if (model.rippleVFXRenderer != nullptr) KoiClaimRow(sequence, 0.6f, FadeSingleParticleMaterial(model.rippleVFXRenderer, 1, 1.5f));
    return sequence;
}

// Brings in the patterns, title, description and button in overlapping fades, from the first row
// at 0 to the button's pulse at the end.
Sequence DailyQuestPanelAnimation::AnimateClaimCompletionUI(const DailyQuestPanelKoiClaimAnimationModel& model) {
    if (model.bubbleKoiSkeletonGraphic != nullptr && model.bubbleKoiSkeletonGraphic->material != nullptr) {
        // Takes effect while building and not when this sequence's turn comes at 0.6 s.
        model.bubbleKoiSkeletonGraphic->material->SetFloat(FILL_PHASE, 0);
    }
    if (model.claimBubbleWispsVFX != nullptr) VFXController::FadeAllParticleMaterials(model.claimBubbleWispsVFX->GetVFXModel(nullptr), 1, 0, false, 0);
    Sequence sequence = Platform::Tween::NewSequence();
    KoiClaimRow(sequence, 0, KoiClaimFade(model.koiClaimLeftPatternImage, 1, 1.25f, Ease::Linear));
    KoiClaimRow(sequence, 0, KoiClaimFade(model.koiClaimRightPatternImage, 1, 1.25f, Ease::Linear));
    KoiClaimRow(sequence, 0, KoiClaimFade(model.midOverlayImage, 0.3f, 1, Ease::Linear));
    KoiClaimRow(sequence, 0.5f, KoiClaimFade(model.claimTitleText, 1, 1.25f, Ease::OutQuad));
    KoiClaimRow(sequence, 0.8f, KoiClaimFade(model.claimDescriptionText, 1, 2, Ease::OutQuad));
    sequence.Insert(1, AnimateAddToPondButton(model));
    return sequence;
}

// Shows the button first, then a pulse copied from its background that spreads outward and fades.
Sequence DailyQuestPanelAnimation::AnimateAddToPondButton(const DailyQuestPanelKoiClaimAnimationModel& model) {
    const AnimationPreset& ease = model.buttonEaseIn;
    const float de = ease.duration;
    Image* background = model.addToPondButton.backgroundColorImage;
    Image* pulse = model.buttonPulseImage;
    // Set to zero while building, so the button stays hidden for the whole wait before its
    // sequence starts.
    KoiClaimAlpha(background, 0);
    KoiClaimAlpha(pulse, 0);
    KoiClaimAlpha(model.addToPondButton.buttonText, 0);
    if (pulse != nullptr && background != nullptr) {
        pulse->SetPixelsPerUnitMultiplier(background->PixelsPerUnitMultiplier());
        // Copies the colour after the background's alpha was set to 0, so the pulse stays
        // invisible too until its own fade at 0.64 s.
        pulse->SetColor(background->GetColor());
    }
    RectTransform* pulseRt = pulse != nullptr ? pulse->GetGameObject().GetRectTransform() : nullptr;
    const Platform::Engine::Vector2 size = pulseRt != nullptr ? pulseRt->SizeDelta() : Platform::Engine::Vector2{0, 0};

    Sequence sequence = Platform::Tween::NewSequence();
    // The preset is captured by reference, which holds because the lambda is used only while this
    // method runs. Empty tweens pass through untouched for KoiClaimRow to drop.
    const auto curved = [&ease](Tweener tween) {
        if (!tween.IsEmpty()) ease.ApplyEase(tween);
        return tween;
    };
    if (model.addToPondButton.selfRectTransform != nullptr) {
        KoiClaimRow(sequence, 0, curved(PT::LocalScaleFrom(model.addToPondButton.selfRectTransform, 0.5f, de)));
    }
    KoiClaimRow(sequence, 0, curved(KoiClaimFade(background, 1, de, Ease::OutQuad)));
    KoiClaimRow(sequence, 0, curved(KoiClaimFade(model.addToPondButton.buttonText, 1, de, Ease::OutQuad)));
    // A hundredth of a second makes the pulse appear practically at once, just as it begins to
    // spread.
    KoiClaimRow(sequence, 0.64f, KoiClaimFade(pulse, 1, 0.01f, Ease::OutQuad));
    if (pulseRt != nullptr) {
        // Adds 40 to each side length: a pulse of 200 by 80 ends at 240 by 120.
        KoiClaimRow(sequence, 0.64f, curved(PT::SizeDelta(pulseRt, {size.x + 40, size.y + 40}, 1.25f)));
        const ObjectRef<Image> ref(pulse);
        // The multiplier has its own getter and setter, checked on each call because the image may
        // be destroyed while the tween runs.
        Tweener ppu = Platform::Tween::To<float>(
            [ref] { return ref ? ref->PixelsPerUnitMultiplier() : 1.0f; },
            [ref](const float& multiplier) {
                if (ref) ref.Get()->SetPixelsPerUnitMultiplier(multiplier);
            },
            1.1f, 1.25f);
        ppu.SetLink([ref] { return static_cast<bool>(ref); });
        KoiClaimRow(sequence, 0.64f, curved(ppu));
    }
    // Begins 0.25 s after the spread and ends with it: 0.89 + 1 and 0.64 + 1.25 are both 1.89.
    KoiClaimRow(sequence, 0.89f, curved(KoiClaimFade(pulse, 0, 1, Ease::OutQuad)));
    return sequence;
}

// Acts only between the building of a completion and the clearing of its note.
void DailyQuestPanelAnimation::RestoreTimeScale() {
    if (!_restoreNote->has_value()) return;
    // Copied before the reset below empties the note. The note is cleared even when there is no
    // application to receive the scale.
    const float scale = **_restoreNote;
    _restoreNote->reset();
    if (auto* app = Platform::Engine::Application::TryCurrent()) app->SetTimeScale(scale);
}

}  // namespace Game
