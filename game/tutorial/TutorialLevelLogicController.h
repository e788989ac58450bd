#pragma once

#include <memory>
#include <string>

#include "game/core/logic/BaseGameLogicController.h"

namespace Game {

class LevelSaveData;
struct TutorialIntroAnimationFinishedEvent;

// The scripted first level's logic, bound in the tutorial-level scene instead of a mode's. Each run
// of the tutorial level sets the swipe tutorial back to not done. The level starts when the intro
// has finished, at once (no set-start step, no stream step); once the wheel is built the swipe
// tutorial is told the first horizontal and the first vertical word to show. At the last word the
// level number goes from the tutorial's 0 to 1 ("tutorial_level_passed") before the level-end
// signals, and the level end sets the first-run flag and grants the remote-configured initial coins
// ("initial_coin") before the shared sequence: from then on a start opens the menu. The end carries
// the set status taken at the last word to the end-of-level screen after 1.5 s. The tutorial keeps
// no record of its own: its level-end report counts no found extra words and no hints.
class TutorialLevelLogicController final : public BaseGameLogicController {
public:
    static constexpr float LEVEL_END_DELAY = 1.5f;

    TutorialLevelLogicController();
    ~TutorialLevelLogicController() override;

    std::string LevelPassReason() const override { return "tutorial_level_passed"; }
    float LevelEndDelay() const override { return LEVEL_END_DELAY; }
    ::Game::GameMode GameMode() const override { return ::Game::GameMode::Game; }
    std::unique_ptr<ISaveData> GameModeSaveData() const override;
    void SendLevelEndEvent() override;
    void Initialize() override;
    void LastWordFound(bool admin) override;
    void OnLevelComplete(float delay) override;
    void StartGame() override;
    int GetFoundWordCount() override { return 0; }
    ISaveData* GetLastSaveData() override;
    void FollowEvents() override;
    void UnfollowEvents() override;

    const SetStatus& LevelEndSetStatus() const { return levelEndSetStatus; }

private:
    void OnTutorialWheelCreated(const WheelCreatedEvent& event);
    void OnIntroFinished(const TutorialIntroAnimationFinishedEvent& event);

    std::unique_ptr<LevelSaveData> lastSaveData_;   // the record GetLastSaveData hands out
};

}  // namespace Game
