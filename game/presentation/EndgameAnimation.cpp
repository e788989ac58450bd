/*
 * Builds the timed reveals of the normal, daily and arena level-end screens, and the reward orb's
 * idle and departure. The entry methods hide the parts while building and then schedule their
 * return; helpers that return a sequence leave it to the caller to place. Resting scales, places
 * and alphas are read just before they are overwritten, so the order inside a builder matters. On
 * the daily path, AnimateDailyEndgameUI saves pulse values that AnimateDailyRewardedWatched
 * restores, and GetRewardsSequence keeps the orb that the idle and departure methods use.
 */
#include "game/presentation/EndgameAnimation.h"

#include <algorithm>
#include <utility>

#include "framework/ui/Button.h"
#include "game/presentation/AnimationPreset.h"
#include "game/presentation/EndgameAnimationModel.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXController.h"
#include "game/seasonal/arena/ArenaPatternView.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/fade/FadeViewController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Lanmere::Tandrel::View::Button;
using Platform::Engine::CanvasGroup;
using Platform::Engine::GameObject;
using Platform::Engine::Graphic;
using Platform::Engine::Image;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
namespace Tween = Platform::Tween;
namespace PT = PresentationTweens;

void EndgameAlpha(Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    auto color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

// A missing graphic counts as alpha 0, so callers can save alphas without checking each part.
float EndgameAlphaOf(const Graphic* graphic) { return graphic != nullptr ? graphic->GetColor().a : 0.0f; }

Tween::Tweener EndgameFade(Graphic* graphic, float to, float seconds, Tween::Ease ease = Tween::Ease::Linear) {
    return PT::GraphicAlpha(graphic, to, seconds).SetEase(ease);
}

// Takes both the time and the ease from the preset. Where a step has its own time, the code calls
// PT::GraphicAlpha itself and uses ApplyEase alone.
Tween::Tweener EndgamePresetFade(Graphic* graphic, float to, const AnimationPreset& preset) {
    Tween::Tweener fade = PT::GraphicAlpha(graphic, to, preset.duration);
    return preset.ApplyEase(fade);
}

void EndgameClickable(Button* button) {
    if (button == nullptr) return;
    button->SetEnabled(true);
    button->SetInteractable(true);
}

// An image's pixels-per-unit multiplier from its value at the start to `to`.
Tween::Tweener EndgamePpu(Image* image, float from, float to, float seconds) {
    // The reference lets the tween outlive the image: once it is gone, further values are dropped.
    ObjectRef<Image> ref(image);
    return Tween::Value<float>(from, to, seconds, [ref](const float& value) {
               if (ref) ref.Get()->SetPixelsPerUnitMultiplier(value);
           })
        .SetTarget(image);
}

Tween::Tweener EndgameSize(RectTransform* rect, Vector2 to, float seconds) {
    ObjectRef<RectTransform> ref(rect);
    return Tween::To<Vector2>([ref] { return ref ? ref.Get()->SizeDelta() : Vector2{}; },
                              [ref](const Vector2& size) {
                                  if (ref) ref.Get()->SetSizeDelta(size);
                              },
                              to, seconds)
        .SetTarget(rect);
}

GameObject* EndgameObjectOf(RectTransform* rect) { return rect != nullptr ? &rect->GetGameObject() : nullptr; }

// A sequence the animation starts and keeps to itself ends with the screen (the model's parent
// rectangle), whose closing also ends the animation object its callbacks use.
Tween::Sequence& EndgameTieToScreen(Tween::Sequence& sequence, const EndgameAnimationModel& model) {
    // Without a parent rectangle the sequence is returned unlinked and runs to its end. The same
    // object comes back by reference, so callers may ignore the result.
    if (model.parentRectTransform != nullptr) {
        ObjectRef<RectTransform> screen(model.parentRectTransform);
        sequence.SetLink([screen] { return screen != nullptr; });
    }
    return sequence;
}

}  // namespace

EndgameAnimation::EndgameAnimation() = default;

EndgameAnimation::~EndgameAnimation() = default;

EndgameAnimationModel* EndgameAnimation::endgameAnimationModel() const {
    // Gives null when no model is set or when the one held is of another type.
    return dynamic_cast<EndgameAnimationModel*>(_model.get());
}

// Starts the normal level-end screen and returns the tap pulse, which may be null. The panel fade
// runs as a sequence of its own beside the main one. The model must not be null, as it is read
// without a check.
VFXController* EndgameAnimation::AnimateEndgameUI(std::shared_ptr<EndgameAnimationModel> model) {
    Tween::Sequence panel = AnimateFadePanelIn(model, Tween::Ease::Linear);
    EndgameTieToScreen(panel, *model);
    EndgameAlpha(model->titleText, 0);
    // The no-ads button is reached through an action instead of a graphic: target 0 over 0 s hides
    // it now, and AnimateEndgameButtonsAppear later asks for 1 over 0.5 s.
    if (model->fadeNoAdsButtonAction) model->fadeNoAdsButtonAction(0, 0, Tween::Ease::Linear);
    EndgameAlpha(model->levelButtonImage, 0);
    EndgameAlpha(model->nirvanaPatternImage, 0);
    EndgameAlpha(model->levelButtonMaskImage, 0);
    EndgameAlpha(model->levelButtonText, 0);
    EndgameAlpha(model->buttonPulseImage, 0);
    EndgameAlpha(model->tapToSkipText, 0);

    RectTransform* tapRt = model->tapToSkipText != nullptr ? model->tapToSkipText->GetRectTransform() : nullptr;
    VFXController* pulse = AnimateTapToClaimIdle(model->tapPulseVFX, tapRt, &model->sortData);
    // The pulse is created now but kept inactive until 0.95 s. The later callback goes through a
    // reference, because the caller also receives the pulse and it may be destroyed by then.
    if (pulse != nullptr) pulse->GetGameObject().SetActive(false);
    ObjectRef<VFXController> pulseRef(pulse);

    Tween::Sequence sequence = Tween::NewSequence();
    if (model->isSetFinished && model->SetFinishedAction) {
        sequence.InsertCallback(0, [action = model->SetFinishedAction] { action(); });
    }
    // The tap text starts at 0.65 s for a finished set and at 1 s otherwise.
    sequence.Insert(model->isSetFinished ? 0.65f : 1.0f, EndgameFade(model->tapToSkipText, 1, 0.5f));
    sequence.InsertCallback(0.95f, [pulseRef] {
        if (pulseRef) pulseRef.Get()->GetGameObject().SetActive(true);
    });
    // With a finished set this sequence leaves the title at alpha 0 and brings in no back button,
    // no-ads button or coin holder; the model's SetFinishedAction runs instead.
    if (!model->isSetFinished) {
        // The back button's image decides for the whole group: without it, the no-ads button and
        // the coin holder are not faded in here either.
        if (model->backButtonImage != nullptr) {
            Tween::Sequence buttons = Tween::NewSequence();
            buttons.AppendInterval(1.0f);
            buttons.Join(AnimateEndgameButtonsAppear(model));
            sequence.Insert(1.5f, buttons);
        }
        sequence.Insert(1.45f, EndgameFade(model->titleText, 1, 0.75f));
    }
    EndgameTieToScreen(sequence, *model);
    return pulse;
}

Tween::Sequence EndgameAnimation::AnimateEndgameButtonsAppear(std::shared_ptr<EndgameAnimationModel> model) {
    Tween::Sequence sequence = Tween::NewSequence();
    // The action is copied out of the model, so the callback does not need the model to stay
    // alive.
    sequence.AppendCallback([action = model->fadeNoAdsButtonAction] {
        if (action) action(1, 0.5f, Tween::Ease::Linear);
    });
    sequence.Join(EndgameFade(model->backButtonImage, 1, 0.5f));
    if (model->coinHolderCanvasGroup != nullptr) {
        sequence.Join(PT::GroupAlpha(model->coinHolderCanvasGroup, 1, 0.5f).SetEase(Tween::Ease::Linear));
    }
    return sequence;
}

Tween::Tweener EndgameAnimation::AnimatePortalCompletedTitle(Platform::Engine::Text* title) {
    return EndgameFade(title, 1, 1.0f);
}

// Builds the level button's entrance and the moment the screen's buttons accept clicks. Building
// has effects at once: the model is stored and the button shrunk. The returned sequence is not
// tied to the screen, yet its first callback uses this object, so the caller has to tie it or the
// sequence that holds it.
Tween::Sequence EndgameAnimation::AnimateButtonAppear(std::shared_ptr<EndgameAnimationModel> model, bool hiddenButtonMode,
                                                      bool arenaMode, float delay) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(delay);
    sequence.AppendCallback([this, model] {
        if (model->buttonAppearSound) model->buttonAppearSound();
        if (model->isLastLevel) AnimateEndgameOverlayFX(model, false);
    });
    // Arena mode leaves the button out in every case; hidden-button mode does so until the set is
    // finished. With hiddenButtonMode true and isSetFinished true the button is shown. Sound,
    // pattern and click handling go on when it is left out.
    const bool skipButton = arenaMode || (hiddenButtonMode && !model->isSetFinished);
    if (!skipButton) {
        RectTransform* rect = model->levelButtonRt;
        // The current scale becomes the growth's target and has to be read before the shrink. The
        // button must therefore be at full size when this is built: a second build while it stands
        // at 0.5 would make 0.5 its final size.
        const Vector3 scale = rect != nullptr ? rect->LocalScale() : Vector3{1, 1, 1};
        if (rect != nullptr) rect->SetLocalScale({0.5f, 0.5f, 0.5f});
        Tween::Tweener grow = PT::LocalScale(rect, scale, model->levelButtonScaleInPreset.duration);
        sequence.Append(model->levelButtonScaleInPreset.ApplyEase(grow));
        sequence.Join(EndgamePresetFade(model->levelButtonImage, 1, model->levelButtonFadeInPreset));
        // The mask image goes to 1/255, about 0.004: one step above zero in an 8-bit channel, so
        // it is practically unseen without being fully transparent.
        sequence.Join(EndgamePresetFade(model->levelButtonMaskImage, 1.0f / 255.0f, model->levelButtonFadeInPreset));
        sequence.Join(EndgamePresetFade(model->levelButtonText, 1, model->levelButtonFadeInPreset));
        sequence.Join(AnimateButtonPulse(model, 0.15f));
    }
    // Outside the button's branch, so the pattern fades in even when the button is left out. It
    // borrows the preset's ease but takes 0.25 s of its own.
    if (model->nirvanaPatternImage != nullptr) {
        Tween::Tweener pattern = PT::GraphicAlpha(model->nirvanaPatternImage, 1, 0.25f);
        sequence.Join(model->levelButtonFadeInPreset.ApplyEase(pattern));
    }
    ObjectRef<Button> level(model->levelButton);
    ObjectRef<Button> portal(model->portalButton);
    ObjectRef<Button> back(model->backButton);
    ObjectRef<Button> noAds(model->noAdsButton);
    ObjectRef<CanvasGroup> group(model->levelButtonCanvasGroup);
    ObjectRef<CanvasGroup> coins(model->coinHolderCanvasGroup);
    const bool setFinished = model->isSetFinished;
    // Placed at a fixed time from the sequence's start, so `delay` does not move it: a longer
    // delay brings the clicks closer to the button's entrance. The references are copied, and a
    // button destroyed meanwhile is skipped.
    sequence.InsertCallback(BUTTONS_CLICKABLE_AT, [=] {
        if (Button* button = level.Get()) button->SetInteractable(true);
        EndgameClickable(portal.Get());
        if (CanvasGroup* canvasGroup = group.Get()) {
            canvasGroup->SetInteractable(true);
            canvasGroup->SetBlocksRaycasts(true);
        }
        // For a finished set the back button, the no-ads button and the coin holder keep their
        // present state, in line with the reveals, which do not bring them in either.
        if (setFinished) return;
        EndgameClickable(back.Get());
        EndgameClickable(noAds.Get());
        if (CanvasGroup* holder = coins.Get()) holder->SetBlocksRaycasts(true);
    });
    return sequence;
}

Tween::Sequence EndgameAnimation::AnimateButtonPulse(std::shared_ptr<EndgameAnimationModel> model, float delay) {
    Image* pulse = model->buttonPulseImage;
    RectTransform* pulseRt = model->buttonPulseRt;
    const float buttonPpu = model->levelButtonImage != nullptr ? model->levelButtonImage->PixelsPerUnitMultiplier() : 1.0f;
    if (pulse != nullptr && model->levelButtonImage != nullptr) {
        pulse->SetPixelsPerUnitMultiplier(buttonPpu);
        auto color = model->levelButtonImage->GetColor();
        // The pulse takes the button's colour but keeps its own alpha, so a hidden pulse stays
        // hidden until its first step.
        color.a = pulse->GetColor().a;
        pulse->SetColor(color);
    }
    // Each step is placed at its own start: a joined step would start after the delay of the one
    // before it.
    const AnimationPreset& ease = model->levelButtonScaleInPreset;
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Insert(delay, EndgameFade(pulse, 1, 0.01f, Tween::Ease::OutQuad));
    if (pulseRt != nullptr) {
        // The target is worked out from the size at building time, and the pulse is left at the
        // larger size: 300 x 100 ends at 340 x 140. A second pulse would aim at 380 x 180 unless
        // the size is restored first, as AnimateDailyRewardedWatched does.
        const Vector2 size = pulseRt->SizeDelta();
        Tween::Tweener swell = EndgameSize(pulseRt, {size.x + 40, size.y + 40}, 1.25f);
        sequence.Insert(delay, ease.ApplyEase(swell));
    }
    Tween::Tweener corners = EndgamePpu(pulse, buttonPpu, 1.1f, 1.25f);
    sequence.Insert(delay, ease.ApplyEase(corners));
    Tween::Tweener fade = PT::GraphicAlpha(pulse, 0, 1.0f);
    sequence.Insert(delay + 0.25f, ease.ApplyEase(fade));
    return sequence;
}

// Starts the daily level-end screen. Hidden states are set straight away, so nothing shows during
// the delay, and the helpers called below also move and shrink their parts while the sequence is
// being built.
void EndgameAnimation::AnimateDailyEndgameUI(std::shared_ptr<EndgameAnimationModel> model) {
    SetModel(model);
    BaseAnimation::SetCanvasGroupAlpha(model->backgroundCg, 0);
    EndgameAlpha(model->titleText, 0);
    EndgameAlpha(model->subTitleText, 0);
    BaseAnimation::SetCanvasGroupAlpha(model->coinHolderCanvasGroup, 0);
    EndgameAlpha(model->backButtonImage, 0);
    EndgameAlpha(model->endgameGlowImage, 0);
    EndgameAlpha(model->levelButtonImage, 0);
    EndgameAlpha(model->levelButtonMaskImage, 0);
    EndgameAlpha(model->levelButtonText, 0);
    EndgameAlpha(model->buttonPulseImage, 0);
    // Has to come before AnimateButtonAppear below, whose pulse builder changes the pulse and
    // reads its size. The button's alpha is already 0 here, so the saved colour is transparent
    // too.
    BackUpInitialButtonPulseValues(model);

    // D, then the background over 0.18 s; from there each step at its own start (title at D + 0.18,
    // subtitle 0.15 later, rewards 0.25, level button 0.65, watch-ad button 1.0 and the back button
    // and coin holder 1.5 after the title).
    const float d = model->dailyEndgameDelay;
    // With a delay of 0.5 s the title starts at 0.68 s, the rewards at 0.93 s and the level button
    // at 1.33 s.
    const float title = d + 0.18f;
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(d);
    if (model->backgroundCg != nullptr) {
        sequence.Append(PT::GroupAlpha(model->backgroundCg, 1, 0.18f).SetEase(Tween::Ease::Linear));
    } else {
        // Keeps the sequence's length the same when there is no background to fade.
        sequence.AppendInterval(0.18f);
    }
    sequence.Insert(title, EndgameFade(model->titleText, 1, 0.75f));
    sequence.Insert(title + 0.15f, EndgameFade(model->subTitleText, 1, 0.75f));
    sequence.Insert(title + 0.25f, GetRewardsSequence(model));
    sequence.Insert(title + 0.65f, AnimateButtonAppear(model, false, false, 0));
    sequence.Insert(title + 1.0f, AnimateSecondaryButtonAppear(model));
    if (!model->isSetFinished && model->backButtonImage != nullptr) {
        sequence.Insert(title + 1.5f, AnimateEndgameButtonsAppear(model));
    }
    // The rewards start at d + 0.43 and their longest move takes 1.15 s, so they have settled by d
    // + 1.58, before the idle begins. The idle needs the orb that GetRewardsSequence stored.
    sequence.InsertCallback(d + 2.0f, [this] { AnimateRewardIdle(); });
    EndgameTieToScreen(sequence, *model);
}

// Saves what a pulse run changes, so that a second run can start from the same values. Multiplier
// and colour come from the level button, because AnimateButtonPulse copies them from there; the
// size is the pulse's own.
void EndgameAnimation::BackUpInitialButtonPulseValues(std::shared_ptr<EndgameAnimationModel> model) {
    if (model->levelButtonImage != nullptr) {
        _buttonPpu = model->levelButtonImage->PixelsPerUnitMultiplier();
        _pulseColor = model->levelButtonImage->GetColor();
    }
    if (model->buttonPulseRt != nullptr) _pulseSizeDelta = model->buttonPulseRt->SizeDelta();
    _pulseValuesSaved = true;
}

// Goes through the reward views twice: first to lift and grow each view, then to add an orb for
// the daily progress reward. Places and scales are changed during the call, not when the sequence
// starts.
Tween::Sequence EndgameAnimation::GetRewardsSequence(std::shared_ptr<EndgameAnimationModel> model) {
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Join(EndgameFade(model->endgameGlowImage, 0.6f, 1.0f));
    const AnimationPreset& rise = model->rewardMoveInPreset;
    for (const EndgameRewardViewParts& view : model->rewardViews) {
        RectTransform* rect = view.selfRectTransform;
        if (rect == nullptr) continue;
        // Place and scale are read before being changed, as they are the targets. A view at y =
        // 100 is put at 88 and rises back in 1.15 s, while its scale returns from 0 in 0.25 s. The
        // x scale is used for all three axes.
        const Vector2 at = rect->AnchoredPosition();
        const float k = rect->LocalScale().x;
        rect->SetAnchoredPosition({at.x, at.y - 12});
        rect->SetLocalScale({0, 0, 0});
        Tween::Tweener up = PT::AnchoredY(rect, at.y, 1.15f);
        sequence.Join(rise.ApplyEase(up));
        Tween::Tweener grow = PT::LocalScale(rect, {k, k, k}, 0.25f);
        sequence.Join(rise.ApplyEase(grow));
        sequence.Join(EndgameFade(view.rewardImage, 1, 0.25f));
    }
    for (const EndgameRewardViewParts& view : model->rewardViews) {
        if (!view.isDailyProgressReward || model->dailyClaimOrb == nullptr) continue;
        RectTransform* rect = view.selfRectTransform;
        // This pass does not skip views without a rectangle, so the parent object is taken through
        // a helper that accepts null.
        OrbVFXController* orb = InstantiateOneShotOrbVFXController(model->dailyClaimOrb, EndgameObjectOf(rect));
        if (orb == nullptr || orb->orbParentRt == nullptr) continue;
        orb->orbParentRt->SetLocalScale({0, 0, 0});
        // The orb and its view are kept for AnimateRewardIdle and AnimateRewardOrbOutAnimation. If
        // several views are marked as daily progress rewards, the last one with a usable orb is
        // kept.
        _dailyRewardOrb = orb;
        _orbRewardTransform = rect;
        sequence.Join(PT::LocalScale(orb->orbParentRt, {1.5f, 1.5f, 1.5f}, 0.5f).SetEase(Tween::Ease::OutQuad));
        sequence.Join(PT::AnchoredY(orb->orbParentRt, 27, 0.5f).SetEase(Tween::Ease::InOutSine));
        Platform::Engine::Text* amount = view.rewardAmountText;
        // The orb's own tweens are already joined, so a view without an amount text still gets its
        // orb.
        if (amount == nullptr) continue;
        sequence.Join(PT::GraphicAlphaFrom(amount, 0, 0.25f).SetEase(Tween::Ease::Linear));
        if (RectTransform* amountRt = amount->GetRectTransform()) {
            const Vector2 place = amountRt->AnchoredPosition();
            amountRt->SetAnchoredPosition({place.x, place.y - 7});
            Tween::Tweener settle = PT::AnchoredY(amountRt, place.y, 0.4f);
            sequence.Join(rise.ApplyEase(settle));
        }
    }
    return sequence;
}

// Builds the second button's entrance. Its steps are appended, so the parts follow one another
// after the growth: with a scale time of 0.3 s and a fade time of 0.2 s, growth and five fades
// take 1.3 s.
Tween::Sequence EndgameAnimation::AnimateSecondaryButtonAppear(std::shared_ptr<EndgameAnimationModel> model) {
    Tween::Sequence sequence = Tween::NewSequence();
    RectTransform* rect = model->secondaryButtonRt;
    const Vector3 scale = rect != nullptr ? rect->LocalScale() : Vector3{1, 1, 1};
    // Alphas are saved before being cleared and serve as the fade targets, so a part that was
    // hidden, such as a loading image at 0, stays hidden instead of being faded to 1.
    const float face = EndgameAlphaOf(model->secondaryButtonImage);
    const float caption = EndgameAlphaOf(model->secondaryButtonText);
    const float loading = EndgameAlphaOf(model->secondaryButtonLoadingImage);
    const float ads = EndgameAlphaOf(model->secondaryButtonAdsImage);
    if (rect != nullptr) rect->SetLocalScale({0.5f, 0.5f, 0.5f});
    EndgameAlpha(model->secondaryButtonImage, 0);
    EndgameAlpha(model->secondaryButtonText, 0);
    EndgameAlpha(model->secondaryButtonLoadingImage, 0);
    EndgameAlpha(model->secondaryButtonAdsImage, 0);
    if (model->secondaryButtonMaskImage != nullptr && model->secondaryButtonImage != nullptr) {
        // The mask takes the button's tint with alpha 0, then fades to the same 1/255 as the level
        // button's mask.
        auto color = model->secondaryButtonImage->GetColor();
        color.a = 0;
        model->secondaryButtonMaskImage->SetColor(color);
    }
    const AnimationPreset& fade = model->levelButtonFadeInPreset;
    Tween::Tweener grow = PT::LocalScale(rect, scale, model->levelButtonScaleInPreset.duration);
    sequence.Append(model->levelButtonScaleInPreset.ApplyEase(grow));
    sequence.Append(EndgamePresetFade(model->secondaryButtonImage, face, fade));
    sequence.Append(EndgamePresetFade(model->secondaryButtonMaskImage, 1.0f / 255.0f, fade));
    sequence.Append(EndgamePresetFade(model->secondaryButtonText, caption, fade));
    sequence.Append(EndgamePresetFade(model->secondaryButtonLoadingImage, loading, fade));
    sequence.Append(EndgamePresetFade(model->secondaryButtonAdsImage, ads, fade));
    return sequence;
}

// Bobs the orb without end. From y = 10 it first sinks to 8 in 1.5 s, then swings between 8 and
// 14, 3 s each way. Nothing happens without an orb.
void EndgameAnimation::AnimateRewardIdle() {
    OrbVFXController* orb = _dailyRewardOrb.Get();
    RectTransform* bob = orb != nullptr ? orb->orbRt : nullptr;
    if (bob == nullptr) return;
    const float y = bob->LocalPosition().y;
    Tween::Sequence idle = Tween::NewSequence();
    idle.Append(PT::LocalY(bob, y - 2, 1.5f).SetEase(Tween::Ease::InOutSine));
    Tween::Sequence loop = Tween::NewSequence();
    loop.Append(PT::LocalY(bob, y + 4, 3.0f).SetEase(Tween::Ease::InOutSine));
    loop.SetLoops(-1, Tween::LoopType::Yoyo);
    ObjectRef<RectTransform> alive(bob);
    // The loop has no end of its own, so the link to the orb's rectangle is what stops it when the
    // orb is destroyed.
    loop.SetLink([alive] { return alive != nullptr; });
    idle.SetLink([alive] { return alive != nullptr; });
    idle.OnComplete([loop]() mutable { loop.Play(); });
    // Held back until the first sequence completes; otherwise both would move the same rectangle
    // at once.
    loop.Pause();
    _rewardIdle = idle;
}

// Plays the change after the rewarded video: the amounts are shown anew with an effect, the second
// button shrinks away and the level button enters again. The completion runs at the end of the
// main sequence, so it is not called if the screen closes first.
void EndgameAnimation::AnimateDailyRewardedWatched(std::shared_ptr<EndgameAnimationModel> model,
                                                   std::function<void()> onComplete) {
    SetModel(model);
    EndgameAlpha(model->levelButtonImage, 0);
    EndgameAlpha(model->levelButtonMaskImage, 0);
    EndgameAlpha(model->levelButtonText, 0);
    // Restores the values from before the first pulse, ahead of AnimateButtonAppear, which reads
    // the size while building. The flag keeps default values from being written when nothing was
    // saved.
    if (_pulseValuesSaved) {
        if (model->buttonPulseImage != nullptr) {
            model->buttonPulseImage->SetPixelsPerUnitMultiplier(_buttonPpu);
            model->buttonPulseImage->SetColor(_pulseColor);
        }
        if (model->buttonPulseRt != nullptr) model->buttonPulseRt->SetSizeDelta(_pulseSizeDelta);
    }
    EndgameAlpha(model->buttonPulseImage, 0);

    for (const EndgameRewardViewParts& view : model->rewardViews) {
        Platform::Engine::Text* amount = view.rewardAmountText;
        if (amount == nullptr) continue;
        InstantiateOneShotVFXController(model->scoreVFX, &amount->GetGameObject(), &model->sortData, false, 0);
        RectTransform* amountRt = amount->GetRectTransform();
        const Vector2 place = amountRt != nullptr ? amountRt->AnchoredPosition() : Vector2{};
        if (amountRt != nullptr) amountRt->SetAnchoredPosition({place.x, place.y - 7});
        // Each amount gets a separate sequence, tied to the screen on its own, so the amounts do
        // not lengthen or delay the button change below. The effect is created at once and the
        // text follows 0.15 s later.
        Tween::Sequence reward = Tween::NewSequence();
        reward.AppendInterval(0.15f);
        reward.Append(PT::GraphicAlphaFrom(amount, 0, 0.25f).SetEase(Tween::Ease::Linear));
        if (amountRt != nullptr) {
            Tween::Tweener settle = PT::AnchoredY(amountRt, place.y, 0.4f);
            reward.Join(model->rewardMoveInPreset.ApplyEase(settle));
        }
        EndgameTieToScreen(reward, *model);
    }

    const AnimationPreset& fade = model->levelButtonFadeInPreset;
    // The parts fade in 40% of the preset's time: 0.25 s becomes 0.1 s.
    const float out = 0.4f * fade.duration;
    Tween::Sequence sequence = Tween::NewSequence();
    Tween::Tweener shrink = PT::LocalScale(model->secondaryButtonRt, {0.3f, 0.3f, 0.3f}, model->levelButtonScaleInPreset.duration);
    sequence.Append(model->levelButtonScaleInPreset.ApplyEase(shrink));
    for (Graphic* part : {static_cast<Graphic*>(model->secondaryButtonImage), static_cast<Graphic*>(model->secondaryButtonMaskImage),
                          static_cast<Graphic*>(model->secondaryButtonText),
                          static_cast<Graphic*>(model->secondaryButtonLoadingImage),
                          static_cast<Graphic*>(model->secondaryButtonAdsImage)}) {
        Tween::Tweener gone = PT::GraphicAlpha(part, 0, out);
        sequence.Join(fade.ApplyEase(gone));
    }
    sequence.Join(EndgameFade(model->endgameGlowImage, 0.8f, 0.5f, Tween::Ease::InSine));
    // Appended, so it waits for the shrink and the first glow step. The glow then falls from 0.8
    // to 0.6, the value GetRewardsSequence left it at, while the level button enters.
    sequence.Append(EndgameFade(model->endgameGlowImage, 0.6f, 0.5f, Tween::Ease::InOutSine));
    sequence.Join(AnimateButtonAppear(model, false, false, 0));
    sequence.AppendCallback([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    EndgameTieToScreen(sequence, *model);
}

// Shortens times for rewards further right: x = 0 or less gives 1, 40 gives 0.75, and 80 or more
// gives 0.5.
float EndgameAnimation::RewardOrbFlightFactor(float worldX) { return 1.0f - 0.5f * std::clamp(worldX / 80.0f, 0.0f, 1.0f); }

// Sends the orb off: before the last stage it shrinks away in place, and at the last stage it
// flies to a fixed world x while rising and shrinking. Without an orb the sequence is empty, so
// the caller can still chain it.
Tween::Sequence EndgameAnimation::AnimateRewardOrbOutAnimation(bool isLastStage, const CurvedAnimationPreset& preset) {
    Tween::Sequence sequence = Tween::NewSequence();
    OrbVFXController* orb = _dailyRewardOrb.Get();
    RectTransform* parent = orb != nullptr ? orb->orbParentRt : nullptr;
    if (parent == nullptr) return sequence;
    if (!isLastStage) {
        sequence.Append(PT::LocalScale(parent, {0, 0, 0}, 0.35f).SetEase(Tween::Ease::InOutSine));
        return sequence;
    }
    RectTransform* view = _orbRewardTransform.Get();
    // The factor comes from the reward view's place rather than the orb's; a view that is gone
    // counts as x = 0, which gives the full time.
    const float x = view != nullptr ? view->GetGameObject().Position().x : 0.0f;
    const float k = RewardOrbFlightFactor(x);
    const float y = parent->GetGameObject().Position().y;
    auto across = PT::WorldAxis(parent, false, 14, k * preset.displacementDuration);
    // A curve with a Length below 2 is not applied, and the tween keeps its default ease. The two
    // curves below follow the same rule.
    if (preset.horizontalPositionCurve.Length() >= 2) across.SetEase(preset.horizontalPositionCurve.AsEase());
    sequence.Join(across);
    // The vertical time adds the factor to the duration (as authored), where the others multiply.
    auto up = PT::WorldAxis(parent, true, y + 2, k + preset.displacementDuration);
    if (preset.verticalPositionCurve.Length() >= 2) up.SetEase(preset.verticalPositionCurve.AsEase());
    sequence.Join(up);
    auto shrink = PT::LocalScale(parent, {0.32f, 0.32f, 0.32f}, k * preset.scaleDuration);
    if (preset.scaleCurve.Length() >= 2) shrink.SetEase(preset.scaleCurve.AsEase());
    sequence.Join(shrink);
    return sequence;
}

// Starts the arena level-end screen. The texts are hidden and the tap pulse is made inactive at
// once; the pattern's animation starts after 0.3 s and the texts fade in along with it.
void EndgameAnimation::AnimateArenaEndgameUI(std::shared_ptr<EndgameAnimationModel> model) {
    SetModel(model);
    ArenaPatternView* pattern = model->arenaPatternView;
    if (pattern != nullptr) pattern->OnStart();
    EndgameAlpha(model->tapToSkipText, 0);
    EndgameAlpha(model->titleText, 0);
    RectTransform* tapRt = model->tapToSkipText != nullptr ? model->tapToSkipText->GetRectTransform() : nullptr;
    VFXController* pulse = AnimateTapToClaimIdle(model->tapPulseVFX, tapRt, &model->sortData);
    if (pulse != nullptr) pulse->GetGameObject().SetActive(false);
    ObjectRef<VFXController> pulseRef(pulse);

    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(0.3f);
    sequence.AppendCallback([pattern, sound = model->phoenixSoundAction] {
        if (pattern != nullptr) pattern->AnimateEndGame(sound);
    });
    if (pattern != nullptr) {
        sequence.Append(pattern->AnimateFadeIn(1.3f, 0));
    } else {
        // Stands in for the pattern's fade, so the later steps keep their times without a pattern.
        sequence.AppendInterval(1.3f);
    }
    sequence.Join(EndgameFade(model->tapToSkipText, 1, 0.75f));
    sequence.Join(EndgameFade(model->titleText, 1, 0.75f, Tween::Ease::InQuint));
    sequence.AppendCallback([pulseRef] {
        if (pulseRef) pulseRef.Get()->GetGameObject().SetActive(true);
    });
    sequence.Join(AnimateOverlayImages(model));
    // Timed from the start of the sequence, independent of the steps above: a delay of 0.5 s gives
    // 1.7 s. The callback uses this object, which is why the sequence is tied to the screen.
    sequence.InsertCallback(model->arenaEndgameDelay + 1.2f, [this] { OnMidCallback(); });
    EndgameTieToScreen(sequence, *model);
}

// The glows are cleared while building; their rise to 0.7 ends 3 s after this sequence starts.
Tween::Sequence EndgameAnimation::AnimateOverlayImages(std::shared_ptr<EndgameAnimationModel> model) {
    EndgameAlpha(model->leftGlowImage, 0);
    EndgameAlpha(model->rightGlowImage, 0);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(1.0f);
    sequence.Append(EndgameFade(model->leftGlowImage, 0.7f, 2.0f, Tween::Ease::InOutSine));
    sequence.Join(EndgameFade(model->rightGlowImage, 0.7f, 2.0f, Tween::Ease::InOutSine));
    return sequence;
}

Tween::Sequence EndgameAnimation::AnimateFadePanelCustomColorInOut(std::shared_ptr<EndgameAnimationModel> model,
                                                                   float duration, Platform::Engine::Color color,
                                                                   float interval) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    FadeViewController* panel = model->fadePanel;
    sequence.AppendCallback([this] { OnStartCallback(); });
    if (panel == nullptr) return sequence;
    const Image* image = panel->FadeView() != nullptr ? panel->FadeView()->FadeImage() : nullptr;
    // Read while building, before the first fade changes it. The panel model's initial colour is
    // used when there is no image to ask.
    const Platform::Engine::Color before = image != nullptr ? image->GetColor() : panel->Model().initialColor;
    sequence.Append(panel->AnimatePanelFadeCustom(duration, color));
    sequence.AppendInterval(interval);
    // The red, green and blue return to their earlier values, but the alpha ends at 0.8 whatever
    // it was before.
    sequence.Append(panel->AnimatePanelFadeCustom(duration, {before.r, before.g, before.b, 0.8f}));
    return sequence;
}

void EndgameAnimation::SetMaskableMaterialForPortalOpening(const EndgameAnimationModel& model) {
    if (model.fadePanel != nullptr) model.fadePanel->SetCustomFadePanelMaterial(model.portableMaskableMaterial);
}

void EndgameAnimation::FadeParticleMaterials() {
    // Does nothing until a particle model has been set.
    if (_particleModel != nullptr) BaseAnimation::FadeParticleMaterials(*_particleModel, 0.1f, 0, false, 0);
}

}  // namespace Game
