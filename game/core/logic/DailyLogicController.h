#pragma once

#include <memory>
#include <string>

#include "game/core/logic/BaseGameLogicController.h"

namespace Game {

class DailyGameService;
class SoundManager;

// The daily puzzle's level logic: the stage is completed at the last word; after a streak popup the
// ad-break decision waits half the delay (0.7 s), and the first stage of the very first daily
// puzzle never shows an ad break; the board's end animation plays the stage's win sound; the level
// end carries no set progress.
class DailyLogicController final : public BaseGameLogicController {
public:
    static constexpr float LEVEL_END_DELAY = 1.4f;

    void Inject(Lanmere::Tandrel::Injector& in);

    std::string LevelPassReason() const override { return "daily_level_passed"; }
    float LevelEndDelay() const override { return LEVEL_END_DELAY; }
    ::Game::GameMode GameMode() const override { return ::Game::GameMode::DailyMeta; }
    std::unique_ptr<ISaveData> GameModeSaveData() const override;
    void SendLevelEndEvent() override;
    void LastWordFound(bool admin) override;
    void OnLevelComplete(float delay) override;
    void PlayLevelEndSound() override;
    void FollowEvents() override;
    void UnfollowEvents() override;

private:
    DailyGameService* dailyGameService = nullptr;
    SoundManager* soundManager = nullptr;
};

}  // namespace Game
