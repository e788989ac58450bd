#pragma once

#include <string>

#include "game/core/logic/GameLogicController.h"

namespace Game {

// The normal levels' logic: reports the player's level number to the SDK at start; at the last
// word takes the level's place in its set and lets the set service complete the set, and after the
// level-end signals raises "LevelNumber" by one (reason "level_passed"); the level end carries the
// set progress to the end-of-level screen.
class NormalLogicController final : public GameLogicController {
public:
    std::string LevelPassReason() const override { return "level_passed"; }
    ::Game::GameMode GameMode() const override { return ::Game::GameMode::Game; }
    void Initialize() override;
    void LastWordFound(bool admin) override;
    void SendLevelEndEvent() override;

    const SetStatus& LevelEndSetStatus() const { return levelEndSetStatus; }
};

}  // namespace Game
