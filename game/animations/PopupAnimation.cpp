/*
 * Builds the tween sequences that open and close a popup and slide a toast in and out. Each public
 * method writes any starting pose at once, during the call, then fills a new sequence from the
 * small tween helpers below and returns it through Linked. The helpers hold ObjectRefs to the
 * rectangle or canvas group and test them before every write. Callbacks and values are taken out
 * of the model while building, so the model struct itself need not outlive the call.
 */
#include "game/animations/PopupAnimation.h"

#include <utility>

#include "game/animations/PopupAnimationModel.h"
#include "game/animations/TextToastMessageAnimationModel.h"
#include "game/ui/fade/FadeViewController.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::CanvasGroup;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Tween::Ease;
using Platform::Tween::Sequence;
using Platform::Tween::Tweener;

// Takes a getter instead of a fixed start value, so a move sets out from the y the rectangle
// already has and two moves in one sequence can follow each other, as in the toast.
Tweener MoveY(const ObjectRef<RectTransform>& rect, float y, float duration) {
    return Platform::Tween::To<float>([rect] { return rect ? rect->AnchoredPosition().y : 0.0f; },
                                      [rect](const float& value) {
                                          if (!rect) return;
                                          // The position is read anew for each write, so only y
                                          // changes and an x set elsewhere during the move
                                          // survives.
                                          Vector2 at = rect->AnchoredPosition();
                                          at.y = value;
                                          rect->SetAnchoredPosition(at);
                                      },
                                      y, duration);
}

// Unlike MoveY, the caller fixes both ends here, so the start must match the scale the rectangle
// has or the first write makes it jump.
Tweener Scale(const ObjectRef<RectTransform>& rect, float from, float to, float duration) {
    return Platform::Tween::Value<float>(from, to, duration, [rect](const float& value) {
        if (rect) rect->SetLocalScale(Vector3{value, value, 1});
    });
}

Tweener GroupAlpha(const ObjectRef<CanvasGroup>& group, float from, float to, float duration) {
    return Platform::Tween::Value<float>(from, to, duration, [group](const float& value) {
        if (group) group->SetAlpha(value);
    });
}

// The height of the canvas the popup is on, in its units.
float CanvasHeight(const RectTransform& rect) {
    // The root canvas is measured because a nested canvas can be smaller than the area the popup
    // has to leave; with no canvas above it, the rectangle's own height is used.
    if (auto* canvas = rect.GetGameObject().GetComponentInParent<Platform::Engine::Canvas>()) {
        return canvas->RootCanvas().Rect().GetRect().height;
    }
    return rect.GetRect().height;
}

// Ties the sequence to the rectangle's life. Without a rectangle no link is set, so the sequence
// still runs its time and reaches its completion callback.
Sequence Linked(Sequence sequence, const ObjectRef<RectTransform>& rect) {
    if (rect) sequence.SetLink([rect] { return rect != nullptr; });
    return sequence;
}

// Half the toast's height: the distance from its middle to its edges.
float HalfHeight(const ObjectRef<RectTransform>& rect) { return rect ? rect->SizeDelta().y * 0.5f : 0.0f; }

// A sequence of a toast whose completion calls the model's completion callback.
Sequence ToastSequence(const TextToastMessageAnimationModel& model) {
    Sequence sequence = Platform::Tween::NewSequence();
    // The callback is captured by value because the sequence completes after this call, when the
    // model reference may no longer be valid.
    sequence.OnComplete([done = model.onCompleteCallback] {
        if (done) done();
    });
    return sequence;
}

}  // namespace

Sequence PopupAnimation::AnimatePopupOpening(const PopupAnimationModel& model, std::function<void()> onComplete) {
    const ObjectRef<RectTransform> rect(model.popupRect);
    FadeViewController* fade = model.fadePanel;
    Sequence sequence = Platform::Tween::NewSequence();
    if (model.startCallback) model.startCallback();   // the animation starts now
    if (model.openingAnimationType == PopupAnimationType::Scaled) {
        const ObjectRef<CanvasGroup> group(model.popupCanvasGroup);
        // Alpha and scale are set now, not by the tweens, which start only after the delay;
        // otherwise the popup would show in its old state for 0.1 s.
        if (group) group->SetAlpha(0);
        if (rect) rect->SetLocalScale(Vector3{SCALED_START_SCALE, SCALED_START_SCALE, 1});
        if (fade != nullptr && !model.isPanelOnly && !model.isOnTop) {
            // The panel's fade covers the delay too: 0.1 + 0.3 = 0.4 s, ending together with the
            // scaling. The canvas group is opaque earlier, at 0.1 + 0.15 = 0.25 s.
            sequence.Join(fade->AnimatePanelFadeIn(SCALED_OPEN_DELAY + SCALED_SCALE_IN_DURATION, Ease::OutQuad));
        }
        sequence.Insert(SCALED_OPEN_DELAY,
                        GroupAlpha(group, 0, 1, SCALED_FADE_IN_DURATION).SetEase(Ease::OutQuart));
        sequence.Insert(SCALED_OPEN_DELAY,
                        Scale(rect, SCALED_START_SCALE, 1, SCALED_SCALE_IN_DURATION).SetEase(Ease::OutQuad));
    } else {
        if (fade != nullptr && !model.isPanelOnly && !model.isOnTop) {
            sequence.Join(fade->AnimatePanelFadeIn(model.primaryPreset.duration, model.primaryPreset.ease));
        }
        // Only the target is given, so the popup must already stand at its off-screen y; one
        // already at 0 shows no slide.
        sequence.Join(MoveY(rect, 0, model.primaryPreset.duration).SetEase(model.primaryPreset.ease));
    }
    if (onComplete) sequence.OnComplete(std::move(onComplete));
    return Linked(sequence, rect);
}

Sequence PopupAnimation::AnimatePopupClosing(const PopupAnimationModel& model, std::function<void()> onComplete) {
    const ObjectRef<RectTransform> rect(model.popupRect);
    FadeViewController* fade = model.fadePanel;
    Sequence sequence = Platform::Tween::NewSequence();
    if (model.closingAnimationType == PopupAnimationType::Scaled) {
        if (model.startCallback) model.startCallback();
        const ObjectRef<CanvasGroup> group(model.popupCanvasGroup);
        // Scale and alpha start from their current values, so a closing that interrupts an opening
        // does not jump: caught at 0.97, the popup shrinks from 0.97 to 0.8.
        const float scale = rect ? rect->LocalScale().x : 1.0f;
        sequence.Join(Scale(rect, scale, SCALED_END_SCALE, SCALED_CLOSE_DURATION).SetEase(Ease::InQuad));
        sequence.Join(GroupAlpha(group, group ? group->Alpha() : 1.0f, 0, SCALED_CLOSE_DURATION));
        if (fade != nullptr) sequence.Join(fade->AnimatePanelFadeOut(SCALED_CLOSE_DURATION, Ease::Linear));
    } else {
        const float height = rect ? CanvasHeight(*rect) : 0.0f;
        sequence.Join(MoveY(rect, height, model.secondaryPreset.duration).SetEase(model.secondaryPreset.ease));
        // The opening skips the panel for panel-only and on-top popups; the closing fades out
        // whichever panel it is given.
        if (fade != nullptr) sequence.Join(fade->AnimatePanelFadeOut(model.secondaryPreset.duration, Ease::Linear));
    }
    sequence.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    return Linked(sequence, rect);
}

Sequence PopupAnimation::AnimateToastMessage(const TextToastMessageAnimationModel& model) {
    const ObjectRef<RectTransform> rect(model.popupRect);
    const float h = HalfHeight(rect);
    // With a toast 100 high, a safe-area margin of 20 and a top margin of 10, h is 50: the toast
    // starts at y 70 and slides to -60. The slide time depends on h alone, so larger margins make
    // it faster, not longer.
    const float above = h + model.safeAreaTopMargin;
    if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, above});
    Sequence sequence = ToastSequence(model);
    sequence.Append(MoveY(rect, -(h + model.toastMessageTopMargin), h * TOAST_SLIDE_SECONDS_PER_UNIT)
                        .SetEase(model.toastMessageInPreset.ease));
    sequence.AppendCallback([arrived = model.onOpeningComplete] {
        if (arrived) arrived();
    });
    sequence.AppendInterval(model.toastMessageWaitDuration * model.waitDurationScaler);
    sequence.Append(MoveY(rect, above, TOAST_OUT_DURATION).SetEase(Ease::InOutSine));
    return Linked(sequence, rect);
}

// Builds a separate sequence and does not stop the one from AnimateToastMessage; the caller must
// kill that one first, or both write the same y.
Sequence PopupAnimation::AnimateToastMessageClosing(const TextToastMessageAnimationModel& model) {
    const ObjectRef<RectTransform> rect(model.popupRect);
    Sequence sequence = ToastSequence(model);
    sequence.Append(MoveY(rect, HalfHeight(rect) + model.safeAreaTopMargin, TOAST_EARLY_CLOSE_DURATION)
                        .SetEase(Ease::InSine));
    return Linked(sequence, rect);
}

}  // namespace Game
