#pragma once

#include <memory>

#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/save/LevelSaveData.h"

namespace Game {

// Stand-in of the level logic of the arena.
class ArenaLogicController final : public BaseGameLogicController {
public:
    ::Game::GameMode GameMode() const override { return ::Game::GameMode::Arena; }
    std::unique_ptr<ISaveData> GameModeSaveData() const override { return std::make_unique<LevelSaveData>(); }
};

}  // namespace Game
