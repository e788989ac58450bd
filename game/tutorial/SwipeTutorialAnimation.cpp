/*
 * Builds two tween timelines, the orb's single run and the hand's endless loop, and returns them
 * for the caller to hold, delay, complete or kill. Building already does work: it spawns the orb,
 * hides it and the hand and puts both at their starting points, while the steps inside callbacks
 * wait until the timeline reaches them. Those callbacks hold scene objects through ObjectRef and
 * test them first. The orb's timeline leads to the hand's only through the model's
 * startHandAnimationCallback.
 */
#include "game/tutorial/SwipeTutorialAnimation.h"

#include "game/presentation/OrbVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace PT = PresentationTweens;
namespace Tween = Platform::Tween;
using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector3;

namespace {

constexpr float HAND_FADE_IN = 0.25f;
constexpr float HAND_PRESS_FROM = 1.2f;
constexpr float HAND_PRESS_TO = 0.8f;
constexpr float HAND_PRESS = 0.35f;
constexpr float HAND_MOVE = 1.0f;
constexpr float HAND_LIFT = 0.25f;
// Counted from the start of a cycle, unlike the other times. Fade-in, press and two moves end at
// 0.25 + 0.35 + 1 + 1 = 2.6 and the lift at 2.85, so a fade-out at 2.8 overlaps the lift's last
// 0.05 s. A change to an earlier duration has to be matched here.
constexpr float HAND_FADE_OUT_AT = 2.8f;
constexpr float HAND_FADE_OUT = 0.13f;
constexpr float HAND_REST = 1.2f;

// An index past the end gives the last point: with two points, index 2 gives path[1]. The path
// must not be empty, as size() - 1 would wrap round; both callers return early in that case.
Vector3 PathPoint(const std::vector<Vector3>& path, std::size_t index) {
    return path[index < path.size() ? index : path.size() - 1];
}

// With fewer than two keys there is no curve to follow, and the tween keeps the ease it came with.
Tween::Tweener SwipeCurveEase(Tween::Tweener tween, const Platform::Engine::AnimationCurve& curve) {
    if (curve.Length() >= 2) tween.SetEase(curve.AsEase());
    return tween;
}

}  // namespace

OrbVFXController* SwipeTutorialAnimation::Orb() const { return _orb.Get(); }

Tween::Sequence SwipeTutorialAnimation::AnimateSwipeTutorial(std::shared_ptr<SwipeTutorialAnimationModel> model) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(ORB_START_DELAY);
    sequence.Append(OrbSequence(model));
    return sequence;
}

Tween::Sequence SwipeTutorialAnimation::OrbSequence(const std::shared_ptr<SwipeTutorialAnimationModel>& model) {
    Tween::Sequence sequence = Tween::NewSequence();
    if (model->orbParentRt == nullptr || model->orbSwipePath.empty()) return sequence;
    OrbVFXController* orb = InstantiateOneShotOrbVFXController(model->hintTutorialOrb, &model->orbParentRt->GetGameObject());
    RectTransform* orbRt = orb != nullptr ? orb->GetGameObject().GetRectTransform() : nullptr;
    _orb = orb;
    // With a width of 720 the orb starts at (-400, -120) and leaves 360 to the right of the second
    // point. Without the view's area the width is 0, and the flight out has no sideways travel.
    const float width = model->tutorialSelfRt != nullptr ? model->tutorialSelfRt->GetRect().width : 0;
    const Vector3 p0 = PathPoint(model->orbSwipePath, 0);
    const Vector3 p1 = PathPoint(model->orbSwipePath, 1);
    if (orb != nullptr) {
        // Hidden through the start delay; the first callback shows it.
        orb->GetGameObject().SetActive(false);
        orb->SetTrailDuration(ORB_TRAIL_DURATION);
        AnimateOrbIdle(orb, ORB_IDLE_TIME_SCALE);
    }
    if (model->swipeTrail != nullptr) {
        const RectTransform* parent = model->orbParentRt;
        // The path is local to the orb's parent, but SetPosition takes world coordinates.
        const auto world = parent->TransformPoint({p0.x, p0.y});
        model->swipeTrail->SetPosition({world.x, world.y, 0});
    }
    if (orbRt != nullptr) orbRt->SetAnchoredPosition({-width / 1.8f, -width / 6.0f});

    const CurvedAnimationPreset& in = model->swipeTutorialInPreset;
    // Only the duration of orbMovePreset2 is used; the sweep has its own sine eases.
    const float sweep = SWEEP_SHARE * model->orbMovePreset2.displacementDuration;
    ObjectRef<OrbVFXController> orbRef(orb);
    sequence.AppendCallback([model, orbRef] {
        SafeRun(model->tutorialEntryOrOverlaySound);
        if (orbRef) orbRef->GetGameObject().SetActive(true);
    });
    sequence.Append(SwipeCurveEase(PT::LocalX(orbRt, p0.x, in.displacementDuration), in.horizontalPositionCurve));
    sequence.Join(SwipeCurveEase(PT::LocalY(orbRt, p0.y, in.displacementDuration), in.verticalPositionCurve));
    sequence.AppendCallback([model] {
        SafeRun(model->firstTextFadeInAction);
        SafeRun(model->tutorialIntroSweepSoundCallback);
    });
    sequence.Join(PT::LocalX(orbRt, p1.x, sweep).SetEase(Tween::Ease::InOutSine));
    // Ends 2 units below the second point; the flight out brings the orb back up to p1.y.
    sequence.Join(PT::LocalY(orbRt, p1.y - 2, sweep).SetEase(Tween::Ease::OutSine));
    sequence.AppendInterval(HAND_START_AFTER_SWEEP);
    sequence.AppendCallback([model] { SafeRun(model->startHandAnimationCallback); });
    const CurvedAnimationPreset& out = model->orbMovePreset;
    sequence.Append(SwipeCurveEase(PT::LocalX(orbRt, p1.x + width / 2, out.displacementDuration), out.horizontalPositionCurve));
    sequence.Join(SwipeCurveEase(PT::LocalY(orbRt, p1.y, out.displacementDuration), out.verticalPositionCurve));
    ObjectRef<GameObject> trail(model->swipeTrail);
    sequence.AppendCallback([orbRef, trail] {
        if (orbRef) orbRef->GetGameObject().SetActive(false);
        if (trail) trail->SetActive(false);
    });
    return sequence;
}

Tween::Sequence SwipeTutorialAnimation::AnimateSwipeTutorialHand(std::shared_ptr<SwipeTutorialAnimationModel> model) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    RectTransform* hand = model->tutorialHandRt;
    if (hand == nullptr || model->wheelSwipePath.empty()) return sequence;
    const Vector3 h0 = PathPoint(model->wheelSwipePath, 0);
    const Vector3 h1 = PathPoint(model->wheelSwipePath, 1);
    const Vector3 h2 = PathPoint(model->wheelSwipePath, 2);
    hand->GetGameObject().SetPosition(h0);
    SetImageAlpha(model->tutorialHandImage, 0);

    ObjectRef<RectTransform> handRef(hand);
    ObjectRef<GameObject> trail(model->swipeTrail);
    // Every cycle starts on the first letter, wherever the last one ended.
    sequence.AppendCallback([handRef, h0] {
        if (handRef) handRef->GetGameObject().SetPosition(h0);
    });
    sequence.Append(PT::GraphicAlpha(model->tutorialHandImage, 1, HAND_FADE_IN));
    sequence.AppendCallback([handRef, trail] {
        if (!handRef) return;
        handRef->SetLocalScale({1, 1, 1});
        if (!trail) return;
        trail->SetParent(&handRef->GetGameObject(), false);
        trail->SetLocalPosition({0, 0, 0});
        trail->SetActive(true);
    });
    // The press runs between fixed scales, so every cycle presses alike.
    sequence.Join(Tween::Value<float>(HAND_PRESS_FROM, HAND_PRESS_TO, HAND_PRESS,
                                      [handRef](const float& scale) {
                                          if (handRef) handRef->SetLocalScale({scale, scale, scale});
                                      })
                      .SetTarget(hand)
                      .SetEase(Tween::Ease::InOutSine));
    // A path of one point gives h0 = h1 = h2, so the hand stays on that letter through both moves.
    sequence.Append(PT::WorldPosition(hand, h1, HAND_MOVE).SetEase(Tween::Ease::InOutSine));
    sequence.Append(PT::WorldPosition(hand, h2, HAND_MOVE).SetEase(Tween::Ease::InOutSine));
    sequence.AppendCallback([trail] {
        if (trail) trail->SetActive(false);
    });
    sequence.Join(PT::UniformScale(hand, HAND_PRESS_FROM, HAND_LIFT).SetEase(Tween::Ease::InOutSine));
    sequence.Insert(HAND_FADE_OUT_AT, PT::GraphicAlpha(model->tutorialHandImage, 0, HAND_FADE_OUT).SetEase(Tween::Ease::InOutSine));
    // Appended after the latest end, 2.8 + 0.13 = 2.93, which makes the cycle 4.13 s.
    sequence.AppendInterval(HAND_REST);
    sequence.SetLoops(-1, Tween::LoopType::Restart);
    return sequence;
}

}  // namespace Game
