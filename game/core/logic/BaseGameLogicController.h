#pragma once

#include <memory>

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "framework/streams/Stream.h"
#include "game/shell/GameMode.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace Game {

class BaseLevelService;
class IBaseStreamer;
class ISaveData;
class ISaveDataController;
class MonoActionService;
struct Level;

// Stand-in of the level logic, as far as the game scene's opening needs it: when the set-start
// step has finished (followed after every other follower) it loads the level and queues the game
// start last on the opening stream; one frame into that step it restores the level's save or starts
// a fresh record of the mode, raises NewGameEvent and LevelBeginEvent, ends the step and fades the
// game UI in over 0.25 s. The waiting step is a scene-local routine of the frame hub that Dismiss
// also stops, so it never runs for a scene that is gone. The level's end comes with the level logic.
class BaseGameLogicController : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    virtual ~BaseGameLogicController() = default;

    void Inject(Lanmere::Tandrel::Injector& in);

    virtual ::Game::GameMode GameMode() const = 0;
    // A fresh save record of the mode.
    virtual std::unique_ptr<ISaveData> GameModeSaveData() const = 0;

    void Initialize() override;
    void Dismiss() override;
    virtual void StartGame();
    void OnGameStartStreamEnded();

    Level* level = nullptr;

protected:
    ISaveDataController* saveDataController = nullptr;
    MonoActionService* monoActionService = nullptr;
    BaseLevelService* levelService = nullptr;

private:
    void OnSetStartAnimationFinished();
    void GameStartStep(Lanmere::Tandrel::Stream& stream);
    Platform::Engine::Routine DeferredGameStart(Lanmere::Tandrel::Stream* stream);
    void HandleSaveData();

    IBaseStreamer* _streamer = nullptr;
    ISaveData* _saveData = nullptr;
    std::unique_ptr<ISaveData> _freshSaveData;
    Platform::Engine::RoutineHandle _gameStart;
};

}  // namespace Game
