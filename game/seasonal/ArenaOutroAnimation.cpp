/*
 * Builds the two timelines of the arena exit: the opening, in which the phoenix rises before the
 * popup fades in, and the closing, in which the popup fades out, the phoenix spreads its wings and
 * the white fade starts. Each is returned to the caller and tied to the popup view. The opening
 * has to come first on a skeleton, because it sets the blend times that the closing's animations
 * use too. Show and the two tween helpers test their reference at every call, so a step whose
 * object has gone does nothing.
 */
#include "game/seasonal/ArenaOutroAnimation.h"

#include "game/presentation/BaseAnimation.h"
#include "game/presentation/VFXController.h"
#include "game/seasonal/ArenaEntrancePhoenixView.h"
#include "game/seasonal/ArenaExitPopupView.h"
#include "game/seasonal/ArenaOutroAnimationModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::Vector3;
using Platform::Tween::Ease;
using Platform::Tween::Sequence;

void Show(const ObjectRef<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The link holds its own reference to the view and is asked again as the sequence runs, so the
// sequence does not outlast the popup.
Sequence RealTime(const ObjectRef<ArenaExitPopupView>& view) {
    Sequence sequence = Platform::Tween::NewSequence();
    sequence.SetUpdate(true);
    sequence.SetLink([view] { return view != nullptr; });
    return sequence;
}

// The phoenix's world y from `from` to `to` (its x and z kept).
Platform::Tween::Tweener WorldY(const ObjectRef<GameObject>& phoenix, float from, float to, float seconds) {
    return Platform::Tween::Value<float>(from, to, seconds, [phoenix](const float& y) {
        if (!phoenix) return;
        // Read afresh at every step, so that a change of x or z made elsewhere is not overwritten.
        Vector3 at = phoenix->Position();
        at.y = y;
        phoenix->SetPosition(at);
    });
}

// The phoenix's local scale from `from` to `to` times s0 (x and y; z as s0's).
Platform::Tween::Tweener Scale(const ObjectRef<GameObject>& phoenix, Vector3 s0, float from, float to, float seconds) {
    // The factor is applied to the stored s0, not to the current scale, so steps do not compound:
    // with s0.x = 2, a factor of 0.9 gives 1.8 and 1.0 gives 2 again.
    return Platform::Tween::Value<float>(from, to, seconds, [phoenix, s0](const float& f) {
        if (phoenix) phoenix->SetLocalScale({f * s0.x, f * s0.y, s0.z});
    });
}

// The phoenix comes up from below the screen and settles (the popup's opening, at 1 s).
// It runs on as long as the phoenix lives (past the opening sequence, which ends at 2.75 s).
void PhoenixExit(const ArenaOutroAnimationModel& model) {
    Platform::Engine::SkeletonAnimation* skeleton = model.phoenixSkeletonAnimation;
    if (skeleton == nullptr) return;
    const ObjectRef<GameObject> phoenix(&skeleton->GetGameObject());
    const ObjectRef<Platform::Engine::SkeletonAnimation> track(skeleton);
    const ObjectRef<GameObject> trail(model.flyingTrailObj);
    const ObjectRef<GameObject> idle(model.phoenixIdleVfxObj);
    // Taken before the scale is reduced below; read afterwards, it would make the phoenix settle
    // at 0.9 of its size instead of its full size.
    const Vector3 s0 = phoenix->LocalScale();
    // Placed at once, not by the tween's first step, so the phoenix is not seen at its old height.
    phoenix->SetPosition({phoenix->Position().x, ArenaOutroAnimation::START_Y, 0});
    phoenix->SetLocalScale({0.9f * s0.x, 0.9f * s0.y, 0});
    ObjectRef<GameObject> mask;
    if (model.nirvanaMeshMaskVFX != nullptr) {
        // Spawned beside the phoenix, under the same parent, so it does not travel up with it; it
        // is hidden when the rise ends.
        VFXController* spawned = BaseAnimation::InstantiateOneShotVFXController(model.nirvanaMeshMaskVFX, phoenix->Parent(),
                                                                                &model.sortData, false, 0);
        if (spawned != nullptr) mask = ObjectRef<GameObject>(&spawned->GetGameObject());
    }
    skeleton->QueueAnimation(ArenaEntrancePhoenixView::FLY_OUT, false, 0.3f, true);
    skeleton->QueueAnimation(ArenaEntrancePhoenixView::IDLE, true, 1.4f);

    Sequence rise = Platform::Tween::NewSequence();
    rise.SetUpdate(true);
    rise.Insert(0, WorldY(phoenix, ArenaOutroAnimation::START_Y, ArenaOutroAnimation::RISE_TO_Y, ArenaOutroAnimation::RISE)
                       .SetEase(Ease::OutSine));
    rise.InsertCallback(0.2f, [sound = model.phoenixFlightSoundAction] {
        if (sound) sound();
    });
    rise.InsertCallback(0.7f, [trail] { Show(trail, true); });
    rise.InsertCallback(ArenaOutroAnimation::RISE, [mask] { Show(mask, false); });
    Sequence settle = Platform::Tween::NewSequence();
    settle.Insert(0, WorldY(phoenix, ArenaOutroAnimation::RISE_TO_Y, ArenaOutroAnimation::SETTLE_TO_Y, ArenaOutroAnimation::SETTLE)
                         .SetEase(Ease::InOutSine)
                         .SetDelay(ArenaOutroAnimation::SETTLE_DELAY));
    // Within the settle the growth starts at once, while the move in y waits for SETTLE_DELAY; the
    // trail and idle effects are switched off after both.
    settle.Insert(0, Scale(phoenix, s0, 0.9f, 1.0f, ArenaOutroAnimation::SETTLE).SetEase(Ease::InOutSine));
    rise.Append(settle);
    rise.AppendCallback([trail, idle] {
        Show(trail, false);
        Show(idle, false);
    });
    rise.SetLink([phoenix] { return phoenix != nullptr; });
}

}  // namespace

Sequence ArenaOutroAnimation::AnimateArenaOutro(ArenaOutroAnimationModel& model) {
    const ObjectRef<ArenaExitPopupView> view(model.arenaExitPopupView);
    if (Platform::Engine::SkeletonAnimation* skeleton = model.phoenixSkeletonAnimation) {
        skeleton->UseUnscaledTime = false;
        // The pairs follow the order of play: fly out to idle in PhoenixExit, then idle to wings
        // open and on to initial in the closing.
        skeleton->SetMix(ArenaEntrancePhoenixView::FLY_OUT, ArenaEntrancePhoenixView::IDLE, 1.0f);
        skeleton->SetMix(ArenaEntrancePhoenixView::IDLE, ArenaEntrancePhoenixView::WINGS_OPEN, 1.0f);
        skeleton->SetMix(ArenaEntrancePhoenixView::WINGS_OPEN, ArenaEntrancePhoenixView::INITIAL, 0.4f);
    }
    // Hidden until 0.7 s into the rise, which is 1.7 s into the opening.
    Show(ObjectRef<GameObject>(model.flyingTrailObj), false);
    Sequence sequence = RealTime(view);
    // The callback runs after this function has returned, so it carries a copy of the model rather
    // than the caller's reference.
    const ArenaOutroAnimationModel kept = model;
    sequence.InsertCallback(EXIT_DELAY, [kept] { PhoenixExit(kept); });
    Sequence opening = model.popupOpeningSequence;
    // The popup's own sequence is started here instead of being nested, so it does not lengthen
    // this one. The fade from 2.75 s takes 0.25 s and has the popup fully visible at 3 s.
    sequence.InsertCallback(POPUP_FADE_IN_AT, [view, opening]() mutable {
        if (!view) return;
        view->FadePopup(0.25f, 1);
        opening.Play();
    });
    return sequence;
}

Sequence ArenaOutroAnimation::AnimatePhoenixExitClosing(ArenaOutroAnimationModel& model) {
    const ObjectRef<ArenaExitPopupView> view(model.arenaExitPopupView);
    const ObjectRef<Platform::Engine::SkeletonAnimation> skeleton(model.phoenixSkeletonAnimation);
    const ObjectRef<GameObject> idle(model.phoenixIdleVfxObj);
    const ObjectRef<GameObject> glare(model.glareVFXObj);
    const ObjectRef<GameObject> phoenix(skeleton ? &skeleton->GetGameObject() : nullptr);
    // With no skeleton the reference is empty and the scale a plain one; the shrink at the end
    // then changes nothing but still takes its time.
    const Vector3 s = phoenix ? phoenix->LocalScale() : Vector3{1, 1, 1};
    if (skeleton) {
        // Takes effect during this call, not as a step of the sequence, so build the closing only
        // when it is to play.
        skeleton->SetAnimation(ArenaEntrancePhoenixView::WINGS_OPEN, false, true);
        skeleton->QueueAnimation(ArenaEntrancePhoenixView::INITIAL, false, 3.2f);
    }
    Sequence sequence = RealTime(view);
    sequence.AppendCallback([view] {
        if (view) view->FadePopup(0.5f, 0);
    });
    sequence.InsertCallback(APPEAR_AT, [idle, glare, sound = model.phoenixAppearSoundAction] {
        Show(idle, true);
        Show(glare, true);
        if (sound) sound();
    });
    // Hands over to the view's white fade, whose actions carry out the rest of the exit; this
    // sequence does not wait for it.
    sequence.InsertCallback(FADE_PANEL_AT, [view] {
        if (view) view->FadePanelIn();
    });
    sequence.InsertCallback(IDLE_OFF_AT, [idle] { Show(idle, false); });
    // Append counts from the end of what is already in the sequence, so moving the last callback
    // above to a later time delays the shrink as well.
    sequence.Append(Scale(phoenix, s, 1.0f, 0.9f, 2.0f).SetDelay(SHRINK_DELAY));
    return sequence;
}

}  // namespace Game
