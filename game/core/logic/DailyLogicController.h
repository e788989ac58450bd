#pragma once

#include <memory>

#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/save/DailySaveData.h"

namespace Game {

// Stand-in of the level logic of the daily puzzle.
class DailyLogicController final : public BaseGameLogicController {
public:
    ::Game::GameMode GameMode() const override { return ::Game::GameMode::DailyMeta; }
    std::unique_ptr<ISaveData> GameModeSaveData() const override { return std::make_unique<DailySaveData>(); }
};

}  // namespace Game
