#pragma once

#include <cstdint>

#include "game/shell/types/GameMode.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class ArenaService;
class PlayerInventory;

// The game mode with the timed arena told apart from the open one: what LevelInfo answers for the
// level being played.
enum class SpecificGameMode : std::int32_t { Game = 0, DailyMeta = 1, Arena = 2, TimedArena = 3 };

// Where the player is: the mode of the level the game scene plays (process-wide, Game at every
// launch, set by whoever loads a scene for another mode), the player's level number (the
// inventory's LevelNumber item) and whether that is the tutorial level (number 0). App-wide,
// eager; the mode itself is static and usable without a context.
class LevelInfo {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    static Game::GameMode GetGameMode() { return gameMode_; }
    static void SetGameMode(Game::GameMode mode) { gameMode_ = mode; }

    std::int32_t LevelNumber() const;
    bool IsTutorialLevel() const { return LevelNumber() == 0; }
    // DailyMeta for the daily mode; TimedArena for the arena when the timed arena is open to the
    // player, else Arena; Game otherwise.
    SpecificGameMode GetSpecificGameMode() const;

private:
    static inline Game::GameMode gameMode_ = Game::GameMode::Game;

    PlayerInventory* _playerInventory = nullptr;
    ArenaService* _arenaService = nullptr;
};

}  // namespace Game
