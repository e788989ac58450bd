#pragma once

#include "framework/context/Hooks.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
}  // namespace Platform::Engine

namespace Game {

struct FadeUIEvent;

// Fades the game screen's two canvases on FadeUIEvent. A component of the game UI context's
// template, bound there from its instance (eager): Initialize follows the event, Dismiss unfollows it.
//
// A fade stops whatever tween runs on a canvas group, sets the group's alpha to `from` and tweens it
// to `fade` over `duration` seconds with the tween library's default ease; the narrow group's tween
// calls the event's onComplete (through safe invocation) when it completes, the wide group's has no
// completion action, and with `ignoreWideCanvasGroup` only the narrow group fades. A target of 0.5
// or less first fades every active effect out over 0.5 s. The tweens are tied to their groups: when
// a group is destroyed (its scene unloads) its tween ends without completing, so onComplete is never
// called for a screen that is gone. Main thread only.
class GameUIAlphaHelper final : public Platform::Engine::Cloneable<GameUIAlphaHelper>,
                                public Lanmere::Tandrel::IInitializable,
                                public Lanmere::Tandrel::IDismissible {
public:
    void Initialize() override;
    void Dismiss() override;

    void FadeGameUI(const FadeUIEvent& event);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Set in the scene: the canvas groups of the wide and narrow game UI canvases.
    Platform::Engine::CanvasGroup* canvasGroupWide = nullptr;
    Platform::Engine::CanvasGroup* canvasGroupNarrow = nullptr;
    bool ignoreWideCanvasGroup = false;
};

}  // namespace Game
