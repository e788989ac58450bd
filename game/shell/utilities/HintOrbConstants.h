#pragma once

#include <array>

#include "game/shell/events/HintUsageSource.h"

namespace Game {

// The flying hint orb's motion by the hint's source: where it spawns relative to its origin, its
// first upward move, how long it flies and how long it waits first. The board's effect service
// copies the row of a hint's source into the orb's animation model. Values are fixed.
class HintOrbConstants {
public:
    static constexpr float HINT_ORB_SPAWN_POSITION_Y_OFFSET = 1.0f;
    static constexpr float HINT_ORB_SPAWN_POSITION_Y_OFFSET_EXTRA_WORDS = 0.25f;
    static constexpr float HINT_ORB_SPAWN_POSITION_Y_OFFSET_CELL_FOUND = 0.75f;
    static constexpr float HINT_ORB_INITIAL_MOVEMENT_Y_OFFSET = 40.0f;
    static constexpr float HINT_ORB_INITIAL_MOVEMENT_Y_OFFSET_EXTRA_WORDS = 10.0f;
    static constexpr float HINT_ORB_INITIAL_MOVEMENT_Y_OFFSET_CELL_FOUND = 30.0f;
    static constexpr float HINT_ORB_MOVEMENT_DURATION = 0.25f;
    static constexpr float HINT_ORB_MOVEMENT_DURATION_EXTRA_WORDS = 0.4f;
    static constexpr float HINT_ORB_MOVEMENT_DURATION_CELL_FOUND = 0.4f;
    static constexpr float HINT_ORB_DELAY = 0.0f;
    static constexpr float HINT_ORB_DELAY_EXTRA_WORDS = 0.0f;
    static constexpr float HINT_ORB_DELAY_CELL_FOUND = 0.75f;
    static constexpr float HINT_ORB_SPAWN_POSITION_X_OFFSET = 0.0f;
    static constexpr float HINT_ORB_SPAWN_POSITION_X_OFFSET_EXTRA_WORDS = 0.0f;
    static constexpr float HINT_ORB_SPAWN_POSITION_X_OFFSET_CELL_FOUND = 0.0f;

    // One value per source, indexed HintButton, BoosterTutorial, ExtraWordReward, CellFound.
    using Table = std::array<float, 4>;

    const Table spawnPositionYOffsets{HINT_ORB_SPAWN_POSITION_Y_OFFSET, HINT_ORB_SPAWN_POSITION_Y_OFFSET,
                                      HINT_ORB_SPAWN_POSITION_Y_OFFSET_EXTRA_WORDS,
                                      HINT_ORB_SPAWN_POSITION_Y_OFFSET_CELL_FOUND};
    const Table initialMovementYOffset{HINT_ORB_INITIAL_MOVEMENT_Y_OFFSET, HINT_ORB_INITIAL_MOVEMENT_Y_OFFSET,
                                       HINT_ORB_INITIAL_MOVEMENT_Y_OFFSET_EXTRA_WORDS,
                                       HINT_ORB_INITIAL_MOVEMENT_Y_OFFSET_CELL_FOUND};
    const Table spawnPositionXOffsets{HINT_ORB_SPAWN_POSITION_X_OFFSET, HINT_ORB_SPAWN_POSITION_X_OFFSET,
                                      HINT_ORB_SPAWN_POSITION_X_OFFSET_EXTRA_WORDS,
                                      HINT_ORB_SPAWN_POSITION_X_OFFSET_CELL_FOUND};
    const Table movementDuration{HINT_ORB_MOVEMENT_DURATION, HINT_ORB_MOVEMENT_DURATION,
                                 HINT_ORB_MOVEMENT_DURATION_EXTRA_WORDS, HINT_ORB_MOVEMENT_DURATION_CELL_FOUND};
    const Table delay{HINT_ORB_DELAY, HINT_ORB_DELAY, HINT_ORB_DELAY_EXTRA_WORDS, HINT_ORB_DELAY_CELL_FOUND};

    static constexpr float Of(const Table& table, HintUsageSource source) {
        return table[static_cast<std::size_t>(source)];
    }
};

}  // namespace Game
