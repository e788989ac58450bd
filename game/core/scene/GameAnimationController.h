#pragma once

#include <functional>

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class GameUIAlphaHelper;

// Fades the whole gameplay UI in or out in half a second through the game scene's alpha helper
// (the background's effects are left alone): the narrow gameplay buttons fade it out when the back
// button is pressed, with the menu's load as the completion. A missing completion is an empty one.
// Registered lazily in the game scene's UI context, which owns it and the helper it points to. Main
// thread only.
class GameAnimationController {
public:
    static constexpr float FADE_DURATION = 0.5f;

    void Inject(Lanmere::Tandrel::Injector& in);

    void GameInAnimation(std::function<void()> onComplete);
    void GameOutAnimation(std::function<void()> onComplete);

private:
    void Fade(float fade, float from, std::function<void()> onComplete);

    GameUIAlphaHelper* _gameUIAlphaHelper = nullptr;
};

}  // namespace Game
