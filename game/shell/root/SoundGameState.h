#pragma once

#include "game/presentation/ISoundGameState.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class DailyGameService;
class SetService;

// The sound manager's view of the sets and the daily puzzle, answered by the set service (the
// current set's ambient track, whether the level is its set's first) and the daily game service
// (the stage being played). App-wide, lazy; registered as ISoundGameState.
class SoundGameState final : public ISoundGameState {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    std::string CurrentAmbientTrack() override;
    bool IsFirstLevelOfSet() override;
    std::int32_t DailyStage() override;

private:
    SetService* _setService = nullptr;
    DailyGameService* _dailyGameService = nullptr;
};

}  // namespace Game
