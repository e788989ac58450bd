#pragma once

#include <cstdint>

namespace Game {

// Stand-in of the weekly arena's service, as far as the level sources, the app flags and the arena board use it:
// the number of the arena level to load and whether the timed arena is open to the player. Both
// are plain settable values here (tests and the admin panel set them); the arena's own state,
// rotation and saving come with the arena mode. Counts the questions it was asked.
class ArenaService {
public:
    static constexpr std::int32_t FIRST_ARENA_LEVEL = 11000;

    std::int32_t ArenaLevelID = FIRST_ARENA_LEVEL;   // the arena level asset to load
    std::int32_t ArenaLevelNumber = 1;                // arena levels played + 1 (the arena board's seed)
    bool timedArenaAccess = false;                   // what HasAccessTimedArena answers

    bool HasAccessTimedArena() {
        ++timedArenaAccessQuestions;
        return timedArenaAccess;
    }

    int timedArenaAccessQuestions = 0;
};

}  // namespace Game
