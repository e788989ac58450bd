#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/core/sets/SetStatus.h"
#include "game/shell/types/GameMode.h"
#include "game/telemetry/ILevelPlaySource.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Lanmere::Tandrel {
class Stream;
}  // namespace Lanmere::Tandrel

namespace Game {

class AdController;
class AnalyticsEventDispatcher;
class BaseLevelService;
class IBaseStreamer;
class ISaveData;
class ISaveDataController;
class MonoActionService;
class PlayerInventory;
class SetService;
class UserActionLogger;
struct AdminLevelPassEvent;
struct LastWordFoundNotificationCompletedEvent;
struct Level;
struct PreloadLevelEvent;
struct SetStartAnimationFinishedEvent;
struct WheelCreatedEvent;
struct WordFoundEvent;

// Carries one level of the game scene from its start to its end. When the set-start step has
// finished (and after every opening popup queued before it) the level is loaded, its save restored
// or a fresh record made (a fresh level reports its start once, a resumed one never),
// NewGameEvent and LevelBeginEvent raised and the play time counted every frame. When no board word
// is left it raises LastWordFoundEvent and then LastWordFoundNotificationCompletedEvent; since sends
// made during a delivery are queued, the controller hears the second only after every follower of
// the first has run (the streak among them), and runs the level end from there: an optional streak
// popup, an optional no-ads offer and ad break, the in-level save and level cache deleted, and after
// the mode's delay (1.4 s) CompleteLevelEvent. A level passed from the admin panel runs the same
// sequence without waits. PreloadLevelEvent builds the level and board ahead of the set-start step;
// the level then begins once, when both are ready. When the level source has no level to play
// (neither the mode's own nor one in its place), the game stops: a Severe line and the
// application's quit with NO_LEVEL_EXIT_CODE.
//
// The waits are routines on the frame hub, scene-local (a scene-load request stops them) and also
// stopped at Dismiss, as is the per-frame duration listener, so nothing outlives the controller
// when its scene goes by another road. Callbacks handed to popups and ads do nothing once the
// controller is gone. One per game scene, bound by mode as BaseGameLogicController; the services
// it points to belong to the scene or the project context, which outlive it. Main thread only.
class BaseGameLogicController : public Lanmere::Tandrel::IInitializable,
                                public Lanmere::Tandrel::IDismissible,
                                public ILevelPlaySource {
public:
    static constexpr float AD_RESULT_DELAY = 0.6f;
    static constexpr float STREAK_FADE_DURATION = 0.5f;
    static constexpr float GAME_UI_FADE_IN_DURATION = 0.25f;
    // The process exit code of a run that stops for want of a level to play.
    static constexpr int NO_LEVEL_EXIT_CODE = 1;

    BaseGameLogicController();
    ~BaseGameLogicController() override;

    void Inject(Lanmere::Tandrel::Injector& in);

    virtual std::string LevelPassReason() const = 0;
    virtual float LevelEndDelay() const = 0;
    virtual ::Game::GameMode GameMode() const = 0;
    // A fresh save record of the mode.
    virtual std::unique_ptr<ISaveData> GameModeSaveData() const = 0;
    virtual void SendLevelEndEvent() = 0;
    // Sends CompleteLevelEvent with the set's status at the level's end (the modes that end a level
    // of a set).
    void SendCompleteLevelEvent();
    void Initialize() override;
    virtual void LastWordFound(bool admin);
    virtual void OnLevelComplete(float delay);
    virtual void StartGame();
    virtual int GetFoundWordCount();
    virtual ISaveData* GetLastSaveData();
    void Dismiss() override;
    virtual void PlayLevelEndSound() {}
    virtual void FollowEvents();
    virtual void UnfollowEvents();

    // The game screen's back button, before it leaves for the menu: the play time stops and the
    // save is written.
    void OnBackButtonClicked();
    // The play time of the running level (seconds), from the save controller.
    float GetPlayTime() const override;
    // Starts the level once the opening steps are over; also called by the tutorial level's intro.
    void OnGameStartStreamEnded();

    Level* CurrentLevel() const override { return level; }
    ISaveData* CurrentSaveData() const { return _saveData; }
    bool IsLevelEnded() const { return _levelEnd; }
    const std::string& LevelSuffixInUse() const { return levelSuffix; }

protected:
    // The ad-break decision and what follows it (the no-ads offer first when asked for).
    void HandleAdBreak(float delay, bool skipAd);
    // After delay x 0.5 the game UI fades out, then the streak popup opens with onComplete.
    void HandleStreakPopup(float delay, std::function<void()> onComplete);
    // Deletes the save and the level cache now, and raises the level end after the delay.
    void FinishLevel(float delay);
    // Starts a scene-local routine on the frame hub, stopped at the latest at Dismiss.
    void StartRoutine(Platform::Engine::Routine routine);
    // A callback that runs `action` while this controller lives, and does nothing afterwards.
    std::function<void()> WhileAlive(std::function<void()> action);
    // What the modes with word finds and a set-start step follow besides the base's events.
    void FollowPlayEvents();
    void UnfollowPlayEvents();
    void OnWordFound(const WordFoundEvent& event);
    void OnSetStartAnimationFinished(const SetStartAnimationFinishedEvent& event);

    SetStatus levelEndSetStatus;
    AdController* adController = nullptr;
    SetService* setService = nullptr;
    PlayerInventory* playerInventory = nullptr;
    ISaveDataController* saveDataController = nullptr;
    MonoActionService* monoActionService = nullptr;
    UserActionLogger* _userActionLogger = nullptr;
    IBaseStreamer* _streamer = nullptr;
    BaseLevelService* levelService = nullptr;
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;
    Level* level = nullptr;
    ISaveData* _saveData = nullptr;
    std::int32_t _wordLeftCount = 0;
    std::string levelSuffix;
    bool _levelEnd = false;
    bool _levelPreloaded = false;
    bool _boardPreloaded = false;
    bool _boardPreloading = false;

private:
    void HandleSaveData();
    void SendNewGame();
    void AddDurationListener();
    void RemoveDurationListener();
    void UpdateLevelDuration();
    void OnApplicationQuit();
    void OnAdminLevelPass(const AdminLevelPassEvent& event);
    void OnNotificationCompleted(const LastWordFoundNotificationCompletedEvent& event);
    void OnWheelCreated(const WheelCreatedEvent& event);
    void OnPreloadLevel(const PreloadLevelEvent& event);
    void StartAdBreakAfter(float delay);

    Platform::Engine::Routine PreloadBoardNextFrame();
    void GameStartStep(Lanmere::Tandrel::Stream& stream);
    Platform::Engine::Routine DeferredGameStart(Lanmere::Tandrel::Stream* stream);
    Platform::Engine::Routine WaitForBoardPreloadThenBegin();
    Platform::Engine::Routine AfterSeconds(float seconds, std::function<void()> action);

    std::unique_ptr<ISaveData> freshSaveData_;   // the record of a level started afresh
    bool durationListening_ = false;
    std::vector<Platform::Engine::RoutineHandle> routines_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Game
