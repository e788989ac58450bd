#pragma once

#include "framework/context/MonoInstaller.h"
#include "platform/engine/Component.h"

namespace Game {

class BoardView;
class BonusWordTutorialView;

// The installer component of the board context's template: registers the board's services for the
// scene and the current game mode. In the tutorial-level scene the scripted level's controller and
// creator and no rewarded tile; otherwise the mode's board controller and creator (arena, daily, or
// the normal pair for any other mode) followed by the rewarded tile. Always the animation
// controller (lazy), the level-begin trigger, the installer's board view and the board's effects;
// the bonus-word tutorial's factory and controllers only while that tutorial is not done. The mode
// is read when Install runs. `boardView` is the scene's board view and `bonusWordTutorialView` the
// tutorial's view template; both belong to the scene content and outlive the context.
class BoardUIMonoInstaller final : public Platform::Engine::Cloneable<BoardUIMonoInstaller, Lanmere::Tandrel::MonoInstaller> {
public:
    void Install(Lanmere::Tandrel::Context& context) override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    BoardView* boardView = nullptr;
    const BonusWordTutorialView* bonusWordTutorialView = nullptr;
};

}  // namespace Game
