#pragma once

#include <cstdint>
#include <string>

namespace Game {

// One stage of the memory-match game: its place in the table, its grid, what entering it costs in
// temple stones and how many pair checks it grants. The stone cost and the moves are changed in
// place by the remote overrides (MiniGameStageLayoutConfig::ApplyRemoteConfig).
struct MiniGameStageDefinition {
    std::int32_t StageIndex = 0;
    std::int32_t Rows = 0;
    std::int32_t Columns = 0;
    std::int32_t RequiredTempleStones = 0;
    std::int32_t MoveCount = 0;
    std::string HeaderText;        // the stage's title, carried into the popup's view model
    std::string DescriptionText;   // the stage's flavour line

    std::int32_t SlotCount() const { return Rows * Columns; }
};

}  // namespace Game
