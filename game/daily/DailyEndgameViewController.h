// Stand-in: shows the daily puzzle's end screen (comes with the daily puzzle)
#pragma once

#include "framework/context/Hooks.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class MonoActionService;
struct CompleteLevelEvent;

// Stand-in of the controller of the daily puzzle's end screen, registered by the game scene in the
// daily mode. Until the end screen comes with the daily puzzle, a stage's end leads back to the
// menu the way the screen's back button does: when the level logic raises CompleteLevelEvent (the
// stage already stored as solved), it waits BACK_DELAY seconds, which lets the board's end play,
// and loads the menu scene in the normal mode, since the daily popup that the menu opens in the
// daily mode comes with the daily puzzle too. Eager, game scene; main thread only.
class DailyEndgameViewController final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr double BACK_DELAY = 1.5;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    bool IsLeaving() const { return _leaving; }

private:
    void OnCompleteLevel(const CompleteLevelEvent& event);
    Platform::Engine::Routine BackToMenu();

    MonoActionService* _monoActionService = nullptr;
    Platform::Engine::RoutineHandle _routine;
    bool _leaving = false;
};

}  // namespace Game
