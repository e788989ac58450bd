#pragma once

#include <cstdint>

namespace Game {

// What the arena asks of the chapter sets: the set service, which answers whether every chapter is
// done and which chapter holds a level number. Bound by the project context's installer.
class IArenaSetSource {
public:
    virtual ~IArenaSetSource() = default;
    virtual bool IsLastLevelCompleted() const = 0;
    virtual std::int32_t GetSetNumber(std::int32_t level) = 0;
};

}  // namespace Game
