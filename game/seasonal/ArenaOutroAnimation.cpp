#include "game/seasonal/ArenaOutroAnimation.h"

#include "game/seasonal/ArenaEntrancePhoenixView.h"
#include "game/seasonal/ArenaExitPopupView.h"
#include "game/seasonal/ArenaOutroAnimationModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Tween::Sequence;

void Show(const ObjectRef<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

Sequence RealTime(const ObjectRef<ArenaExitPopupView>& view) {
    Sequence sequence = Platform::Tween::NewSequence();
    sequence.SetUpdate(true);
    sequence.SetLink([view] { return view != nullptr; });
    return sequence;
}

}  // namespace

Sequence ArenaOutroAnimation::AnimateArenaOutro(ArenaOutroAnimationModel& model) {
    const ObjectRef<ArenaExitPopupView> view(model.arenaExitPopupView);
    const ObjectRef<Platform::Engine::SkeletonAnimation> skeleton(model.phoenixSkeletonAnimation);
    const ObjectRef<GameObject> trail(model.flyingTrailObj);
    if (skeleton) {
        for (const char* from : {ArenaEntrancePhoenixView::IDLE, ArenaEntrancePhoenixView::FLY_OUT, ArenaEntrancePhoenixView::WINGS_OPEN}) {
            for (const char* to : {ArenaEntrancePhoenixView::IDLE, ArenaEntrancePhoenixView::FLY_OUT, ArenaEntrancePhoenixView::WINGS_OPEN}) {
                if (from != to) skeleton->SetMix(from, to, 0.2f);
            }
        }
        skeleton->SetAnimation(ArenaEntrancePhoenixView::IDLE, true);
    }
    Show(trail, false);
    Sequence sequence = RealTime(view);
    sequence.InsertCallback(EXIT_DELAY, [skeleton, trail, sound = model.phoenixFlightSoundAction] {
        if (sound) sound();
        Show(trail, true);
        if (skeleton) skeleton->SetAnimation(ArenaEntrancePhoenixView::FLY_OUT, false);
    });
    Sequence opening = model.popupOpeningSequence;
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
    const ObjectRef<Platform::Engine::RectTransform> phoenix(
        skeleton ? skeleton->GetGameObject().GetComponent<Platform::Engine::RectTransform>() : nullptr);
    if (view) view->FadePopup(0.5f, 0);
    if (skeleton) skeleton->SetAnimation(ArenaEntrancePhoenixView::WINGS_OPEN, false, true);
    Sequence sequence = RealTime(view);
    sequence.InsertCallback(APPEAR_AT, [idle, glare, sound = model.phoenixAppearSoundAction] {
        Show(idle, true);
        Show(glare, true);
        if (sound) sound();
    });
    sequence.InsertCallback(FADE_PANEL_AT, [view] {
        if (view) view->FadePanelIn();
    });
    sequence.Insert(3.5f, Platform::Tween::Value<float>(1, 0.9f, 2.0f, [phoenix](const float& scale) {
        if (phoenix) phoenix->SetLocalScale({scale, scale, 1});
    }));
    sequence.InsertCallback(IDLE_OFF_AT, [idle] { Show(idle, false); });
    return sequence;
}

}  // namespace Game
