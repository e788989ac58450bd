#pragma once

#include "framework/context/Hooks.h"
#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
}  // namespace Platform::Engine

namespace Game {

struct AnimationConfig;
struct BoardCreatedEvent;
struct CompleteLevelEvent;
struct LevelBeginEvent;

// Fades a button context of the level screen with the level: hidden at once when a new board is
// built, faded in when the level begins (0.75 s later, with the animation catalogue's button fade-in)
// and then announcing SetGameButtonStatusEvent(true), so that the context's connector switches its
// buttons on; faded out with the catalogue's button fade-out when the level is completed. The
// fades are tied to the canvas group and end with it. A component of each button context's template,
// bound there from its instance (eager); main thread only.
class ButtonContextAnimationScript final : public Platform::Engine::Cloneable<ButtonContextAnimationScript>,
                                           public Lanmere::Tandrel::IInitializable,
                                           public Lanmere::Tandrel::IDismissible {
public:
    static constexpr float FADE_IN_DELAY = 0.75f;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::CanvasGroup* contextCanvasGroup = nullptr;

private:
    void OnBoardCreated(const BoardCreatedEvent& event);
    void OnLevelBegin(const LevelBeginEvent& event);
    void OnCompleteLevel(const CompleteLevelEvent& event);
    void Fade(float to, float duration, Platform::Tween::Ease ease, float delay, bool announce);

    AnimationConfig* _animationConfig = nullptr;
};

}  // namespace Game
