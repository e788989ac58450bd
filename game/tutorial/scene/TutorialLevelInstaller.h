#pragma once

#include "framework/context/Installer.h"

namespace Game {

// The tutorial-level scene context's plain installer (named in the scene's context data): registers
// the scene's own event records on the scene context's bus, then records the tutorial level as the
// loaded scene (both the last and the previous scene read TUTORIAL_LEVEL from here on). Plain
// installers run before the component installers, so every context below sees the scene flag and
// binds the tutorial variants.
class TutorialLevelInstaller final : public Lanmere::Tandrel::Installer {
public:
    void Install(Lanmere::Tandrel::Context& context) override;
};

}  // namespace Game
