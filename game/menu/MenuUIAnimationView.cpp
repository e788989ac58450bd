/*
 * Runs the menu's fades on one canvas group, one at a time: a new fade replaces the running one,
 * whose completion is then not called.
 */
#include "game/menu/MenuUIAnimationView.h"

#include <exception>
#include <functional>
#include <string>

#include "game/presentation/PresentationTweens.h"
#include "game/shell/events/FadeUIEvent.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/logging/Log.h"

namespace Game {

void MenuUIAnimationView::FadeMenuUI(const FadeUIEvent& payload) {
    // Copied out of the payload, since the tween finishes after this call has returned and the
    // payload may be gone by then.
    std::function<void()> onComplete = payload.onComplete;
    const auto guarded = [onComplete] {
        if (!onComplete) return;
        try {
            onComplete();
        } catch (const std::exception& error) {
            Lanmere::Corvane::Core::Log::Error(LOG_TAG, std::string("The menu fade's completion failed: ") + error.what());
        }
    };
    // With no group to fade, the completion still runs, at once, so whoever waits for it goes on.
    if (canvasGroup == nullptr) {
        guarded();
        return;
    }
    Platform::Tween::KillByTarget(canvasGroup);
    canvasGroup->SetAlpha(payload.from);
    PresentationTweens::GroupAlpha(canvasGroup, payload.fade, payload.duration).OnComplete(guarded);
}

void MenuUIAnimationView::OnDestroy() {
    if (canvasGroup != nullptr) Platform::Tween::KillByTarget(canvasGroup);
}

void MenuUIAnimationView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(canvasGroup);
}

}  // namespace Game
