#pragma once

#include "framework/context/MonoInstaller.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Game {

// The game scene context's component installer: registers the game UI context, a copy of the
// `gameUIContext` template placed under the installer's own object, then waits for the end of the
// frame and sets the plane distance of the canvas on the installer's first child object to 1. The
// wait is a routine of this component, so it never runs once the scene is gone.
class GameMonoInstaller final : public Platform::Engine::Cloneable<GameMonoInstaller, Lanmere::Tandrel::MonoInstaller> {
public:
    void Install(Lanmere::Tandrel::Context& context) override;

    const Lanmere::Tandrel::Context* gameUIContext = nullptr;  // a context template (not owned)

private:
    Platform::Engine::Routine SetPlaneDistance();
};

}  // namespace Game
