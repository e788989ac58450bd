// Stand-in: holds the mini-game's stage layouts, their boards and their stone costs (comes with the mini-game)
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/shell/parameters/MiniGameParameters.h"
#include "game/shell/remote/RemoteConfigController.h"

namespace Game {

// Stand-in of the mini-game's stage layouts, as far as the menu's temple-stone grant asks them: the
// stones a stage costs, from the remote record's RequiredStoneArray when it lists the stage, else 6
// for every stage. The layouts and their boards come with the mini-game.
class MiniGameStageLayoutConfig final {
public:
    static constexpr std::int32_t DEFAULT_STAGE_COST = 6;

    static std::int32_t GetStageCost(std::int32_t stage) {
        const auto parameters = RemoteConfigController::GetMiniGameParameters();
        if (parameters != nullptr && stage >= 0 && static_cast<std::size_t>(stage) < parameters->RequiredStoneArray.size()) {
            return parameters->RequiredStoneArray[static_cast<std::size_t>(stage)];
        }
        return DEFAULT_STAGE_COST;
    }
};

}  // namespace Game
