/*
 * Drives the current koi's progress bar, its gift boxes, its bubble and its completed look.
 * Initialize sets the starting picture; UpdateProgressBar then moves the bar, halting at each
 * unclaimed box on the way. That journey passes through StartUpdate, CheckSteps and AnimateStep,
 * with MoveBar doing each stretch, and continues from callbacks, not in one call.
 * _isSegmentedAnimationActive marks a journey under way, and an update arriving meanwhile waits in
 * _queued. Callbacks that outlive a call hold an ObjectRef and test it, since the view may be
 * destroyed between stretches.
 */
#include "game/quest/DailyQuestKoiProgressView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <utility>

#include "game/animations/KoiBubbleVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXController.h"
#include "game/quest/DailyQuestKoiProgressData.h"
#include "game/quest/RewardBoxView.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/progress/GlowRectProgressBarView.h"
#include "game/ui/progress/RectProgressBarData.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

namespace Tween = Platform::Tween;
using Platform::Engine::Color;
using Platform::Engine::ObjectRef;
using Platform::Engine::Vector3;

constexpr float INTRO_MOVE_SECONDS = 0.5f;
constexpr float SHAKE_OFFSET = 1.5f;

void SetGraphicAlpha(Platform::Engine::Graphic* graphic, float alpha) {
    if (graphic != nullptr) graphic->SetColor(ColorHelper::SetAlpha01(graphic->GetColor(), alpha));
}

// Banker's rounding of a product taken in single precision.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(static_cast<double>(value))); }

}  // namespace

// Copies the references to scene objects and the reflection preset but no running state: the data,
// claimed steps, step listener, tweens, current bubble and queued update are left out, so a clone
// needs its own Initialize. The copied pointers still name the source's objects until
// RemapReferences has run.
DailyQuestKoiProgressView::DailyQuestKoiProgressView(const DailyQuestKoiProgressView& other)
    : Cloneable(other),
      progressBarView(other.progressBarView),
      koiNameText(other.koiNameText),
      remainingTimeText(other.remainingTimeText),
      totalProgressText(other.totalProgressText),
      selfRectTransform(other.selfRectTransform),
      bubbleHolder(other.bubbleHolder),
      selfCanvasGroup(other.selfCanvasGroup),
      glowCanvasGroup(other.glowCanvasGroup),
      progressTipVFX(other.progressTipVFX),
      checkMarkImage(other.checkMarkImage),
      patternImage(other.patternImage),
      glowImage(other.glowImage),
      tokenImage(other.tokenImage),
      bubbleVFXTemplate(other.bubbleVFXTemplate),
      rewardSteps(other.rewardSteps),
      progressBarRect(other.progressBarRect),
      cardVFX(other.cardVFX),
      tokenGlowParticles(other.tokenGlowParticles),
      reflectionPreset(other.reflectionPreset),
      haloVFX(other.haloVFX) {}

int DailyQuestKoiProgressView::StepPoints(float position, int maxProgress) {
    return RoundHalfEven(position * static_cast<float>(maxProgress));
}

// Before Initialize, or with no data, both figures read as 0. CheckSteps then finds no step to
// pass, because every threshold is 0 and the previous progress is not below it.
int DailyQuestKoiProgressView::MaxProgress() const { return _data != nullptr ? _data->MaxProgress : 0; }
int DailyQuestKoiProgressView::PreviousProgress() const { return _data != nullptr ? _data->PreviousProgress : 0; }

Platform::Engine::GameObject* DailyQuestKoiProgressView::ProgressTipVFXObject() const {
    return progressTipVFX != nullptr ? &progressTipVFX->GetGameObject() : nullptr;
}

void DailyQuestKoiProgressView::Initialize(const DailyQuestKoiProgressViewModel& model) {
    // Undoes what SetCompleted did, so a view that last showed a finished koi can be initialised
    // again for a new one.
    if (bubbleHolder != nullptr) bubbleHolder->GetGameObject().SetActive(true);
    if (checkMarkImage != nullptr) checkMarkImage->GetGameObject().SetActive(false);

    // The earlier bubble is destroyed first; otherwise every further Initialize would leave one
    // more bubble under the holder.
    if (KoiBubbleVFXController* old = _currentBubble.Get()) Platform::Engine::GameObject::Destroy(old->GetGameObject());
    _currentBubble = nullptr;
    if (bubbleVFXTemplate != nullptr && bubbleHolder != nullptr) {
        _currentBubble = &Platform::Engine::GameObject::Instantiate(*bubbleVFXTemplate, &bubbleHolder->GetGameObject());
        if (auto* rect = _currentBubble->GetGameObject().GetComponent<Platform::Engine::RectTransform>()) {
            rect->SetLocalPosition({0, 0, 0});
        }
    }

    _data = model.DailyQuestMainProgressData;
    _positions = model.GiftBoxPositions;
    // A model without a claimed list means that no box is claimed. This is the view's own copy:
    // steps marked here during the animation are not written back to the model.
    _claimedSteps = model.ClaimedGiftBoxSteps.value_or(std::vector<bool>(_positions.size(), false));
    _stepListener = model.OnGiftBoxStepReached;
    _rewards = model.GiftBoxRewards;

    const int max = MaxProgress();
    // The fraction is held within 0 and 1, and a maximum of 0 gives 0 instead of a division by
    // zero. For example, 30 of 40 starts at 0.75.
    float initial = max > 0 ? static_cast<float>(std::clamp(PreviousProgress(), 0, max)) / static_cast<float>(max) : 0.0f;
    for (std::size_t i = 0; i < _positions.size() && i < _claimedSteps.size(); ++i) {
        // The bar never starts short of a claimed box. With 10 of 40 points it would begin at
        // 0.25, but a claimed box at 0.5 moves the start to 0.5.
        if (_claimedSteps[i]) initial = std::max(initial, _positions[i]);
    }
    if (progressBarView != nullptr) {
        RectProgressBarData data;
        // The bar's colours, white when one does not parse.
        const auto background = ColorHelper::TryParseHtmlString(BAR_BACKGROUND_HEX);
        const auto fill = ColorHelper::TryParseHtmlString(BAR_FILL_HEX);
        data.ProgressBarColorData.BackgroundColor = background ? ColorHelper::SetAlpha01(*background, 0.4f) : Color{1, 1, 1, 0.2f};
        data.ProgressBarColorData.FillColor = fill ? ColorHelper::SetAlpha01(*fill, 0.8f) : Color{1, 1, 1, 1};
        data.InitialProgress = initial;
        progressBarView->Initialize(data);
        progressBarView->SetBarGlow(initial, progressBarMaximumWidth, progressBarHorizontalWorldPosition);
    }
    if (koiNameText != nullptr) koiNameText->SetText(model.KoiNameText);
    if (remainingTimeText != nullptr) remainingTimeText->GetGameObject().SetActive(false);
    if (!_positions.empty()) LayOutSteps(max);
    // Has to follow the setting of the koi's name, because SetCompleted replaces that text with
    // the completed one.
    if (max > 0 && PreviousProgress() >= max) SetCompleted();
    if (totalProgressText != nullptr) totalProgressText->SetText(std::to_string(PreviousProgress()));
}

// Matches the box views to the model's positions by index. Views beyond the last position are
// hidden, and positions beyond the last view are not drawn. A claimed box gets its claimed look at
// once, without the animation AnimateStep uses.
void DailyQuestKoiProgressView::LayOutSteps(int maxProgress) {
    const float parentWidth = progressBarRect != nullptr ? progressBarRect->SizeDelta().x : progressBarMaximumWidth;
    for (std::size_t i = 0; i < rewardSteps.size(); ++i) {
        RewardBoxView* box = rewardSteps[i];
        if (box == nullptr) continue;
        if (i >= _positions.size()) {
            box->SetVisible(false);
            continue;
        }
        box->SetVisible(true);
        box->SetNormalizedPosition(_positions[i], parentWidth);
        box->SetPointValue(StepPoints(_positions[i], maxProgress));
        if (i < _rewards.size()) box->SetRewards(_rewards[i]);
        if (i < _claimedSteps.size() && _claimedSteps[i]) {
            box->SetClaimed();
        } else {
            // The boxes are reused between calls, so an unclaimed one has to be reset explicitly
            // or it would keep the claimed look of an earlier koi.
            box->ResetToUnclaimed();
        }
    }
}

void DailyQuestKoiProgressView::SetCompleted() {
    if (bubbleHolder != nullptr) bubbleHolder->GetGameObject().SetActive(false);
    if (checkMarkImage != nullptr) checkMarkImage->GetGameObject().SetActive(true);
    if (koiNameText != nullptr) koiNameText->SetText(Lanmere::Corvane::Tools::Localization::GetText(COMPLETED_TEXT_KEY));
}

void DailyQuestKoiProgressView::UpdateProgressBar(float targetProgress, Action onAnimationComplete, int targetQuestCount,
                                                  Action onLastProgressMade) {
    // A count of 0 makes this the finishing update: the caller's callback runs first, then the
    // view switches to its completed look. The reference is tested after the callback because that
    // callback may have destroyed the view.
    if (targetQuestCount == 0) {
        const ObjectRef<DailyQuestKoiProgressView> self(this);
        onLastProgressMade = [self, before = std::move(onLastProgressMade)] {
            if (before) before();
            if (self) self.Get()->SetCompleted();
        };
    }
    // An update never interrupts a running one, which may be waiting at a gift box. There is one
    // waiting place, so a newer call replaces the target and callbacks already held there.
    if (_isSegmentedAnimationActive) {
        _hasQueuedUpdate = true;
        _queued = {targetProgress, std::move(onAnimationComplete), std::move(onLastProgressMade)};
        return;
    }
    StartUpdate(targetProgress, std::move(onAnimationComplete), std::move(onLastProgressMade));
}

void DailyQuestKoiProgressView::StartUpdate(float target, Action onAnimationComplete, Action onLastProgressMade) {
    _isSegmentedAnimationActive = true;
    const ObjectRef<DailyQuestKoiProgressView> self(this);
    CheckSteps(target, std::move(onLastProgressMade), [self, onAnimationComplete = std::move(onAnimationComplete)] {
        DailyQuestKoiProgressView* view = self.Get();
        // Cleared before the caller's callback runs, so an UpdateProgressBar made inside that
        // callback starts at once and is not queued.
        if (view != nullptr) view->_isSegmentedAnimationActive = false;
        if (onAnimationComplete) onAnimationComplete();
        // The view is looked up a second time because the callback just run may have destroyed it.
        view = self.Get();
        if (view == nullptr || !view->_hasQueuedUpdate) return;
        view->_hasQueuedUpdate = false;
        // The waiting update is moved out and its place emptied before it starts, so that a
        // further update arriving during it can be queued in turn.
        QueuedUpdate next = std::move(view->_queued);
        view->_queued = {};
        view->StartUpdate(next.target, std::move(next.onAnimationComplete), std::move(next.onLastProgressMade));
    });
}

// Finds the boxes this move newly reaches, comparing whole points and not fractions. With a
// maximum of 40, a target of 0.8 and a previous progress of 12, the target is 32 points; boxes at
// 0.25, 0.5 and 1 stand at 10, 20 and 40, so only the one at 20 is passed.
void DailyQuestKoiProgressView::CheckSteps(float target, Action onLastProgressMade, Action onComplete) {
    const int max = MaxProgress();
    const int targetPoints = RoundHalfEven(static_cast<float>(max) * target);
    std::vector<int> passed;
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        // PreviousProgress comes from the data and is not advanced here, so this flag is what
        // keeps a later update from stopping again at a box already opened.
        if (i < _claimedSteps.size() && _claimedSteps[i]) continue;
        const int threshold = StepPoints(_positions[i], max);
        if (targetPoints >= threshold && PreviousProgress() < threshold) passed.push_back(static_cast<int>(i));
    }
    if (passed.empty()) {
        MoveBar(target, [onLastProgressMade = std::move(onLastProgressMade), onComplete = std::move(onComplete)] {
            if (onLastProgressMade) onLastProgressMade();
            if (onComplete) onComplete();
        });
        return;
    }
    // The model's positions need not be in order, but the bar must meet the boxes from left to
    // right. Boxes at the same place keep their index order.
    std::stable_sort(passed.begin(), passed.end(), [this](int a, int b) { return _positions[a] < _positions[b]; });
    AnimateStep(std::move(passed), 0, target, std::move(onLastProgressMade), std::move(onComplete));
}

// Handles the k-th passed box and then calls itself for the next through callbacks; once k reaches
// the end it makes the closing move and reports completion. The list must not be empty, which
// CheckSteps ensures, because the closing move reads its last entry.
void DailyQuestKoiProgressView::AnimateStep(std::vector<int> steps, std::size_t k, float target, Action onLastProgressMade,
                                            Action onComplete) {
    const ObjectRef<DailyQuestKoiProgressView> self(this);
    if (k >= steps.size()) {
        const float last = _positions[steps.back()];
        // Rounding can count a box as reached while the target lies slightly before it, and the
        // bar must not slide back. With a maximum of 10, a box at 0.34 and a target of 0.3 both
        // round to 3 points, so the bar stays at 0.34.
        MoveBar(std::max(target, last), [onLastProgressMade = std::move(onLastProgressMade), onComplete = std::move(onComplete)] {
            if (onLastProgressMade) onLastProgressMade();
            if (onComplete) onComplete();
        });
        return;
    }
    const int step = steps[k];
    MoveBar(_positions[step], [self, steps, k, step, target, onLastProgressMade = std::move(onLastProgressMade),
                               onComplete = std::move(onComplete)]() mutable {
        DailyQuestKoiProgressView* view = self.Get();
        // If the view is gone the chain ends here, and neither of the caller's callbacks is run.
        if (view == nullptr) return;
        // Marked before the claim animation and the listener, so whatever they trigger already
        // finds the step claimed.
        if (static_cast<std::size_t>(step) < view->_claimedSteps.size()) view->_claimedSteps[step] = true;
        if (static_cast<std::size_t>(step) < view->rewardSteps.size() && view->rewardSteps[step] != nullptr) {
            view->rewardSteps[step]->AnimateClaimed();
        }
        auto next = [self, steps, k, target, onLastProgressMade = std::move(onLastProgressMade), onComplete = std::move(onComplete)] {
            if (self) self.Get()->AnimateStep(steps, k + 1, target, onLastProgressMade, onComplete);
        };
        view->_stepDelay.Kill();
        view->_stepDelay = Tween::NewSequence();
        view->_stepDelay.AppendInterval(STEP_LISTENER_DELAY);
        view->_stepDelay.AppendCallback([self, step, next = std::move(next)] {
            DailyQuestKoiProgressView* owner = self.Get();
            if (owner == nullptr) return;
            // A bar without a step listener goes on at once rather than waiting for ever.
            if (owner->_stepListener) {
                // The listener receives the continuation and decides when the bar moves on, for
                // instance after showing the reward. Until it calls next, the journey counts as
                // active and new updates wait.
                owner->_stepListener(step, next);
            } else {
                next();
            }
        });
    });
}

void DailyQuestKoiProgressView::MoveBar(float fraction, Action onArrived) {
    _progressSequence.Kill();
    _patternGlowSequence.Kill();
    // Without a bar the move counts as finished at once, so the steps and completion callbacks
    // that depend on arrival still take place.
    if (progressBarView == nullptr) {
        if (onArrived) onArrived();
        return;
    }
    _progressSequence = progressBarView->AnimateGlowProgressBar(fraction, ProgressTipVFXObject(), {}, progressBarMaximumWidth,
                                                                progressBarHorizontalWorldPosition);
    _progressSequence.OnComplete([onArrived = std::move(onArrived)] {
        if (onArrived) onArrived();
    });
    _patternGlowSequence = progressBarView->AnimatePatternGlow(patternImage, glowCanvasGroup);
}

// Plays the progress made since the last showing and reveals the bubble once the bar arrives; with
// no change, or no bar to move, the reveal comes at once. Going from 10 to 20 of 40 moves the bar
// to 0.5, while the number changes to 20 immediately.
void DailyQuestKoiProgressView::OnIntroPopupClosed() {
    if (_data == nullptr) return;
    const ObjectRef<DailyQuestKoiProgressView> self(this);
    auto reveal = [self] {
        DailyQuestKoiProgressView* view = self.Get();
        KoiBubbleVFXController* bubble = view != nullptr ? view->_currentBubble.Get() : nullptr;
        if (bubble == nullptr || bubble->bubbleRenderer == nullptr) return;
        bubble->AnimateBubbleReveal();
    };
    if (_data->PreviousProgress != _data->Progress && MaxProgress() > 0 && progressBarView != nullptr) {
        _progressSequence.Kill();
        _progressSequence = progressBarView->SetProgress(static_cast<float>(_data->Progress) / static_cast<float>(MaxProgress()),
                                                         INTRO_MOVE_SECONDS);
        if (totalProgressText != nullptr) totalProgressText->SetText(std::to_string(_data->Progress));
        _progressSequence.OnComplete(reveal);
        return;
    }
    reveal();
}

void DailyQuestKoiProgressView::OnClaimPopupClosed() {
    // Comes first because it activates the check mark's object; the animation then starts from a
    // transparent, enlarged image.
    SetCompleted();
    AnimateCheckImage(checkMarkImage);
}

// Waits 0.15 s, then shrinks the image from 1.5 times its size to normal in 0.32 s while it fades
// in over the first 0.16 s, and holds for 0.2 s: 0.67 s altogether. A null image yields an empty
// sequence, so a caller gets a sequence either way.
Tween::Sequence DailyQuestKoiProgressView::AnimateCheckImage(Platform::Engine::Image* image) {
    Tween::Sequence sequence = Tween::NewSequence();
    if (image == nullptr) return sequence;
    SetGraphicAlpha(image, 0);
    auto* rect = image->GetRectTransform();
    if (rect != nullptr) rect->SetLocalScale({1.5f, 1.5f, 1});
    sequence.AppendInterval(0.15f);
    if (rect != nullptr) sequence.Append(PresentationTweens::LocalScale(rect, Vector3{1, 1, 1}, 0.32f).SetEase(Tween::Ease::OutBack));
    sequence.Join(PresentationTweens::GraphicAlpha(image, 1, 0.16f));
    sequence.AppendInterval(0.2f);
    return sequence;
}

// The displayed text itself holds the running total. It counts only if the whole string is an
// integer: "12" plus 5 becomes "17", whereas an empty text or "12/40" is replaced by "5".
void DailyQuestKoiProgressView::AccumulateTokens(int tokens) {
    if (totalProgressText == nullptr) return;
    const std::string& shown = totalProgressText->GetText();
    int current = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), current);
    const bool integer = !shown.empty() && error == std::errc{} && end == shown.data() + shown.size();
    totalProgressText->SetText(std::to_string(integer ? current + tokens : tokens));
}

// Claims boxes without moving the bar or calling the step listener. Indices out of range and steps
// already claimed are skipped, so duplicates do no harm, and later updates pass these boxes
// without stopping.
void DailyQuestKoiProgressView::MarkGiftBoxStepsClaimed(const std::vector<int>& stepIndices) {
    for (int index : stepIndices) {
        if (index < 0 || static_cast<std::size_t>(index) >= _claimedSteps.size() || _claimedSteps[index]) continue;
        _claimedSteps[index] = true;
        if (static_cast<std::size_t>(index) < rewardSteps.size() && rewardSteps[index] != nullptr) rewardSteps[index]->SetClaimed();
    }
}

void DailyQuestKoiProgressView::FadeRewardParticles(bool fadeIn) {
    for (RewardBoxView* box : rewardSteps) {
        if (box != nullptr) box->FadeParticles(fadeIn);
    }
}

void DailyQuestKoiProgressView::AnimateReflection() {
    if (tokenGlowParticles != nullptr && !tokenGlowParticles->IsPlaying()) tokenGlowParticles->Play();
    // A repeated call restarts the effect instead of running two sequences on the same halo and
    // token.
    _reflectionSequence.Kill();
    _reflectionSequence = Tween::NewSequence();
    if (haloVFX != nullptr) {
        auto& halo = haloVFX->GetGameObject();
        if (!halo.ActiveSelf()) halo.SetActive(true);
        const auto& particles = haloVFX->ParticleSystems();
        for (std::size_t i = 0; i < particles.size() && i < 2; ++i) {
            if (particles[i] != nullptr && !particles[i]->IsPlaying()) particles[i]->Play();
        }
        if (auto* rect = halo.GetComponent<Platform::Engine::RectTransform>()) {
            _reflectionSequence.Insert(0, PresentationTweens::LocalRotationZ(rect, -270, 1.5f).SetEase(Tween::Ease::InOutSine));
        }
        const ObjectRef<Platform::Engine::GameObject> haloRef(&halo);
        // Appended after the 1.5 s turn, so the halo is switched off when the turn ends. It holds
        // a reference to the halo object, not to this view, as that object is all it touches.
        _reflectionSequence.AppendCallback([haloRef] {
            if (haloRef) haloRef.Get()->SetActive(false);
        });
    }
    if (tokenImage != nullptr && tokenImage->GetRectTransform() != nullptr) {
        auto* rect = tokenImage->GetRectTransform();
        auto grow = PresentationTweens::LocalScale(rect, Vector3{1.2f, 1.2f, 1}, 0.5f);
        reflectionPreset.ApplyEase(grow);
        // The token grows during the first 0.5 s, stays large until 1.0 s and is back to normal at
        // 1.35 s, all while the halo is still turning.
        _reflectionSequence.Insert(0, grow);
        _reflectionSequence.Insert(1.0f, PresentationTweens::LocalScale(rect, Vector3{1, 1, 1}, 0.35f).SetEase(Tween::Ease::InOutSine));
    }
}

void DailyQuestKoiProgressView::AnimateLockedStateShake(Platform::Engine::RectTransform* transform) {
    // A shake under way is left to finish. Starting again in the middle would read a displaced x
    // as the centre and leave the transform shifted.
    if (transform == nullptr || _shakeSequence.IsActive()) return;
    const float x0 = transform->LocalPosition().x;
    _shakeSequence = Tween::NewSequence();
    // Each round goes right, left and back to the centre in 0.3 s, so two rounds take 0.6 s. From
    // x = 10 the stops are 11.5, 8.5 and 10, and the last one restores the starting place.
    for (int round = 0; round < 2; ++round) {
        _shakeSequence.Append(PresentationTweens::LocalX(transform, x0 + SHAKE_OFFSET, 0.075f).SetEase(Tween::Ease::Linear));
        _shakeSequence.Append(PresentationTweens::LocalX(transform, x0 - SHAKE_OFFSET, 0.15f).SetEase(Tween::Ease::Linear));
        _shakeSequence.Append(PresentationTweens::LocalX(transform, x0, 0.075f).SetEase(Tween::Ease::Linear));
    }
    _shakeSequence.SetEase(Tween::Ease::InOutSine);
}

// Stops the tweens held by this view, whose targets and callbacks belong to objects that may be
// going away with it. A sequence added as a new member needs its own Kill here.
void DailyQuestKoiProgressView::OnDestroy() {
    _progressSequence.Kill();
    _patternGlowSequence.Kill();
    _shakeSequence.Kill();
    _reflectionSequence.Kill();
    _stepDelay.Kill();
}

// Completes the copy constructor by passing the copied scene references through the clone map. A
// new reference member has to be added in both places. bubbleVFXTemplate is left out, so a clone
// creates its bubbles from the same template as its source.
void DailyQuestKoiProgressView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(progressBarView);
    map.Remap(koiNameText);
    map.Remap(remainingTimeText);
    map.Remap(totalProgressText);
    map.Remap(selfRectTransform);
    map.Remap(bubbleHolder);
    map.Remap(selfCanvasGroup);
    map.Remap(glowCanvasGroup);
    map.Remap(progressTipVFX);
    map.Remap(checkMarkImage);
    map.Remap(patternImage);
    map.Remap(glowImage);
    map.Remap(tokenImage);
    for (auto*& box : rewardSteps) map.Remap(box);
    map.Remap(progressBarRect);
    map.Remap(cardVFX);
    map.Remap(tokenGlowParticles);
    map.Remap(haloVFX);
}

}  // namespace Game
