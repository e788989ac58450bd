#pragma once

namespace Game {

struct Level;

// What the level diary asks of the scene's level logic: the level being played and its play time.
// The level logic gives itself to the diary logger when it starts (the logic lives on a higher floor).
class ILevelPlaySource {
public:
    // Seconds the level has been played.
    virtual float GetPlayTime() const = 0;
    // The level being played; null before one is loaded.
    virtual Level* CurrentLevel() const = 0;

protected:
    ~ILevelPlaySource() = default;
};

}  // namespace Game
