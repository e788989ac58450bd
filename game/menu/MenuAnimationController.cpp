/*
 * Fades the menu on fade events and keeps its buttons in step. Initialize subscribes FadeMenuUI,
 * which wraps the event's completion and passes a changed copy to the view. A hub that has not
 * called SetButtonConnector before the event is left out of that fade.
 */
#include "game/menu/MenuAnimationController.h"

#include <functional>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/menu/IMenuButtonHub.h"
#include "game/menu/MenuUIAnimationView.h"
#include "game/presentation/VFXController.h"
#include "game/shell/events/FadeUIEvent.h"

namespace Game {

void MenuAnimationController::Inject(Lanmere::Tandrel::Injector& in) { in(_menuUIAnimationView, false); }

void MenuAnimationController::Initialize() {
    FollowEvent<FadeUIEvent>(this, TANDREL_LISTENER(this, &MenuAnimationController::FadeMenuUI), 0);
    following_ = true;
}

void MenuAnimationController::Dismiss() {
    if (!following_) return;
    following_ = false;
    UnfollowEvent<FadeUIEvent>(this, TANDREL_LISTENER(this, &MenuAnimationController::FadeMenuUI));
}

void MenuAnimationController::FadeMenuUI(const FadeUIEvent& payload) {
    // Exactly 0.5 counts as a fade out.
    const bool fadeIn = payload.fade > 0.5f;
    if (fadeIn) {
        VFXController::FadeInAllVFX(payload.withBg, payload.duration);
    } else {
        if (_menuButtonConnector != nullptr) _menuButtonConnector->DisableGameUI();
        VFXController::FadeOutAllVFX(payload.withBg, payload.duration);
    }
    FadeUIEvent fade = payload;
    IMenuButtonHub* connector = _menuButtonConnector;
    std::function<void()> own = payload.onComplete;
    // The hub pointer is captured when the fade starts, so that hub must still exist when the
    // completion runs.
    fade.onComplete = [own, fadeIn, connector] {
        if (own) own();
        if (fadeIn && connector != nullptr) connector->EnableGameUI();
    };
    if (_menuUIAnimationView != nullptr) {
        _menuUIAnimationView->FadeMenuUI(fade);
    } else if (fade.onComplete) {
        // Without a view there is no tween to wait for, so the completion runs at once.
        fade.onComplete();
    }
}

}  // namespace Game
