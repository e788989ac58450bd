#include "game/core/logic/BaseGameLogicController.h"

#include <limits>

#include "framework/context/ContextExtensions.h"
#include "game/core/levels/BaseLevelService.h"
#include "game/core/levels/Level.h"
#include "game/core/save/ISaveData.h"
#include "game/core/save/ISaveDataController.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/LevelBeginEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/SetStartAnimationFinishedEvent.h"
#include "game/ui/popups/IBaseStreamer.h"

namespace Game {

namespace {
constexpr int kLast = std::numeric_limits<int>::max();
}  // namespace

void BaseGameLogicController::Inject(Lanmere::Tandrel::Injector& in) {
    in(saveDataController);
    in(monoActionService);
    in(_streamer);
    in(levelService);
}

void BaseGameLogicController::Initialize() {
    Lanmere::Tandrel::FollowEvent<SetStartAnimationFinishedEvent>(
        this, TANDREL_LISTENER(this, &BaseGameLogicController::OnSetStartAnimationFinished), kLast);
}

void BaseGameLogicController::Dismiss() {
    Lanmere::Tandrel::UnfollowEvent<SetStartAnimationFinishedEvent>(
        this, TANDREL_LISTENER(this, &BaseGameLogicController::OnSetStartAnimationFinished));
    if (monoActionService != nullptr) monoActionService->RemoveCoroutine(_gameStart);
    _gameStart = {};
}

void BaseGameLogicController::OnSetStartAnimationFinished() { StartGame(); }

void BaseGameLogicController::StartGame() {
    level = levelService->GetLevel("");
    _streamer->AddToStream([this](Lanmere::Tandrel::Stream& stream) { GameStartStep(stream); }, kLast);
}

void BaseGameLogicController::GameStartStep(Lanmere::Tandrel::Stream& stream) {
    _gameStart = monoActionService->AddCoroutine(DeferredGameStart(&stream), true);
}

Platform::Engine::Routine BaseGameLogicController::DeferredGameStart(Lanmere::Tandrel::Stream* stream) {
    co_await Platform::Engine::NextFrame{};
    _gameStart = {};
    OnGameStartStreamEnded();
    stream->End();
    FadeUIEvent fadeIn;
    fadeIn.fade = 1;
    fadeIn.duration = 0.25f;
    fadeIn.from = 0;
    Lanmere::Tandrel::SendEvent(this, fadeIn);
}

void BaseGameLogicController::OnGameStartStreamEnded() {
    HandleSaveData();
    if (level == nullptr) return;
    level->FoundExtras = _saveData->GetFoundExtraWords();
    Lanmere::Tandrel::SendEvent(this, NewGameEvent{{}, level, _saveData});
    Lanmere::Tandrel::SendEvent(this, LevelBeginEvent{});
}

void BaseGameLogicController::HandleSaveData() {
    if (level != nullptr && saveDataController->HasSavedGame(level->Id)) {
        _saveData = &saveDataController->LoadGameData();
        return;
    }
    _freshSaveData = GameModeSaveData();
    _saveData = _freshSaveData.get();
}

}  // namespace Game
