#pragma once

#include <cstdint>
#include <string>

namespace Game {

// What the sound side reads of the features above it: the current set's ambient track name and
// whether the player's level is the first of its set (the chapter sets), and the daily puzzle's
// stage being played. The composition root answers it from the set service and the daily game
// service (SoundGameState).
class ISoundGameState {
public:
    virtual ~ISoundGameState() = default;

    virtual std::string CurrentAmbientTrack() = 0;
    virtual bool IsFirstLevelOfSet() = 0;
    virtual std::int32_t DailyStage() = 0;
};

}  // namespace Game
