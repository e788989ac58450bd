#pragma once

#include <string>

#include "game/core/save/LevelInGameSaveDataController.h"

namespace Game {

// The in-level save of the arena: the level record under "arena_save_data_key".
class ArenaInGameSaveDataController final : public LevelInGameSaveDataController {
public:
    static constexpr const char* ARENA_LEVEL_SAVE_DATA_KEY = "arena_save_data_key";

    std::string SaveDataKey() const override { return ARENA_LEVEL_SAVE_DATA_KEY; }
};

}  // namespace Game
