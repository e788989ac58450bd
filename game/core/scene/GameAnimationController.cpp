/*
 * Turns both public calls into one FadeUIEvent record, which is handed to the alpha helper by a
 * direct call instead of being sent as an event.
 */
#include "game/core/scene/GameAnimationController.h"

#include <utility>

#include "framework/injection/Injector.h"
#include "game/core/scene/GameUIAlphaHelper.h"
#include "game/shell/events/FadeUIEvent.h"

namespace Game {

void GameAnimationController::Inject(Lanmere::Tandrel::Injector& in) { in(_gameUIAlphaHelper); }

void GameAnimationController::GameInAnimation(std::function<void()> onComplete) { Fade(1.0f, 0.0f, std::move(onComplete)); }

void GameAnimationController::GameOutAnimation(std::function<void()> onComplete) { Fade(0.0f, 1.0f, std::move(onComplete)); }

void GameAnimationController::Fade(float fade, float from, std::function<void()> onComplete) {
    if (!onComplete) onComplete = [] {};
    FadeUIEvent record;
    record.fade = fade;
    record.duration = FADE_DURATION;
    // The starting value is given explicitly: a fade in runs from 0 to 1, a fade out from 1 to 0.
    record.from = from;
    record.onComplete = std::move(onComplete);
    record.withBg = false;
    if (_gameUIAlphaHelper != nullptr) _gameUIAlphaHelper->FadeGameUI(record);
}

}  // namespace Game
