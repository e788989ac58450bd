#pragma once

#include <cstdint>

namespace Game {

// Where a finished level stands in its set: the first level, one in the middle run, the middle one,
// one of the last two before the end, or the set's last level.
enum class SetProgressState : std::int32_t {
    Started = 0,
    InProgress = 1,
    Halfway = 2,
    LastLevel = 3,
    Completed = 4,
};

}  // namespace Game
