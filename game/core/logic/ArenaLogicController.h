#pragma once

#include <string>

#include "game/core/logic/GameLogicController.h"

namespace Game {

class ArenaService;

// The arena's level logic: the arena moves to its next level at the last word, and the level end
// carries no set progress.
class ArenaLogicController final : public GameLogicController {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    std::string LevelPassReason() const override { return "arena_level_passed"; }
    ::Game::GameMode GameMode() const override { return ::Game::GameMode::Arena; }
    void LastWordFound(bool admin) override;
    void SendLevelEndEvent() override;

private:
    ArenaService* arenaService = nullptr;
};

}  // namespace Game
