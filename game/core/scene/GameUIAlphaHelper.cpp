/*
 * Turns each fade event into one tween per canvas group, restarted from the event's own start
 * alpha. FadeGameUI picks the groups and FadeGroup does the same work for both, with the
 * completion action handed to one group alone so that it runs at most once per fade. The event is
 * followed between Initialize and Dismiss.
 */
#include "game/core/scene/GameUIAlphaHelper.h"

#include <functional>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/presentation/VFXController.h"
#include "game/shell/events/FadeUIEvent.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

using Platform::Engine::CanvasGroup;
using Platform::Engine::ObjectRef;

// Restarts the group's fade from `from` to `to`; `onComplete` (when set) runs once it completes.
void FadeGroup(CanvasGroup& group, float from, float to, float duration, std::function<void()> onComplete) {
    // The old tween has to stop before the alpha is set, or its next update would write over the
    // new start value.
    Platform::Tween::KillByTarget(&group);
    group.SetAlpha(from);
    // The tween outlives this call, so its lambdas hold a checked reference and not `group`, which
    // may be destroyed first.
    ObjectRef<CanvasGroup> alive(group);
    auto tween = Platform::Tween::To<float>(
                     [alive] { return alive ? alive->Alpha() : 0.0f; },
                     [alive](const float& alpha) {
                         if (CanvasGroup* target = alive.Get()) target->SetAlpha(alpha);
                     },
                     to, duration)
                     .SetTarget(&group)
                     .SetLink([alive] { return alive != nullptr; });
    if (onComplete) {
        tween.OnComplete([onComplete = std::move(onComplete)] {
            using Action = Lanmere::Tandrel::Listener<void()>;
            Lanmere::Tandrel::Tools::SafeInvoke(Lanmere::Tandrel::ListenerList<void()>(
                Action::FromCallable(onComplete, "onComplete")));
        });
    }
}

}  // namespace

void GameUIAlphaHelper::Initialize() {
    FollowEvent<FadeUIEvent>(this, TANDREL_LISTENER(this, &GameUIAlphaHelper::FadeGameUI));
}

void GameUIAlphaHelper::Dismiss() {
    UnfollowEvent<FadeUIEvent>(this, TANDREL_LISTENER(this, &GameUIAlphaHelper::FadeGameUI));
}

void GameUIAlphaHelper::FadeGameUI(const FadeUIEvent& event) {
    if (!(event.fade > 0.5f)) VFXController::FadeOutAllVFX(event.withBg, 0.5f);
    // onComplete travels with this group only, so with no narrow group set it is not called at
    // all.
    if (canvasGroupNarrow != nullptr) {
        FadeGroup(*canvasGroupNarrow, event.from, event.fade, event.duration, event.onComplete);
    }
    if (!ignoreWideCanvasGroup && canvasGroupWide != nullptr) {
        FadeGroup(*canvasGroupWide, event.from, event.fade, event.duration, nullptr);
    }
}

void GameUIAlphaHelper::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(canvasGroupWide);
    map.Remap(canvasGroupNarrow);
}

}  // namespace Game
