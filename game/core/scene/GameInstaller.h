#pragma once

#include "framework/context/Installer.h"

namespace Game {

// The game scene context's plain installer (named in the scene's context data): registers the
// scene's own event records on the scene context's bus. The app-wide records (NewGameEvent,
// FadeUIEvent, CompleteLevelEvent …) stay with the project context.
class GameInstaller final : public Lanmere::Tandrel::Installer {
public:
    void Install(Lanmere::Tandrel::Context& context) override;
};

}  // namespace Game
