#pragma once

#include <memory>

#include "game/core/logic/BaseGameLogicController.h"

namespace Game {

// The level logic of the normal and arena modes: the 1.4 s level-end delay, a level save record,
// and the word finds and the set-start step followed besides the base's events.
class GameLogicController : public BaseGameLogicController {
public:
    static constexpr float LEVEL_END_DELAY = 1.4f;

    float LevelEndDelay() const override { return LEVEL_END_DELAY; }
    std::unique_ptr<ISaveData> GameModeSaveData() const override;
    void FollowEvents() override;
    void UnfollowEvents() override;
};

}  // namespace Game
