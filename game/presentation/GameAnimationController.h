// Stand-in: plays the game screen's in and out animations (comes with the presentation)
#pragma once

#include <functional>
#include <utility>

#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace Game {

// Stand-in of the controller of the game screen's in and out animations, registered by the game
// scene: the out animation (the level UI fading out) is only its 0.5 s, after which its completion
// runs; each is counted in `gameOuts`. The fades come with the presentation. A pending completion
// goes with the controller.
class GameAnimationController {
public:
    static constexpr float GAME_OUT_SECONDS = 0.5f;

    GameAnimationController() = default;
    GameAnimationController(const GameAnimationController&) = delete;
    GameAnimationController& operator=(const GameAnimationController&) = delete;
    ~GameAnimationController() { _gameOut.Kill(); }

    void GameOutAnimation(std::function<void()> onComplete) {
        ++gameOuts;
        _gameOut.Kill();
        _gameOut = Platform::Tween::DelayedCall(GAME_OUT_SECONDS, std::move(onComplete));
    }

    int gameOuts = 0;

private:
    Platform::Tween::Tween _gameOut;
};

}  // namespace Game
