#pragma once

#include "framework/context/Hooks.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class BoardView;
struct LevelBeginEvent;

// Starts the board's level-begin animation when the level begins. A service of the board scene;
// the board view outlives it.
class BoardLevelBeginController : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

private:
    void OnLevelBegin(const LevelBeginEvent& event);

    BoardView* _boardView = nullptr;
};

}  // namespace Game
