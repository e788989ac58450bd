/*
 * Takes one level from loading to its closing event. A preload event may load the level and build
 * the board early; the end of the start animation then begins play, doing whatever the preload has
 * not done. The last word, found or forced by an admin, leads through the optional streak popup
 * and ad break to FinishLevel, which drops the save and sends the end event. The preload flags and
 * _levelEnd keep these steps from running twice, and delayed work runs as routines that Dismiss
 * removes. Inject comes before Initialize, and Dismiss undoes what Initialize set up.
 */
#include "game/core/logic/BaseGameLogicController.h"

#include <algorithm>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/facades/SuperUser.h"
#include "framework/injection/Injector.h"
#include "framework/streams/Stream.h"
#include "game/core/levels/Level.h"
#include "game/core/loading/BaseLevelService.h"
#include "game/core/save/ISaveData.h"
#include "game/core/save/ISaveDataController.h"
#include "game/core/sets/SetService.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/AdsSeenItem.h"
#include "game/economy/items/InterstitialIntervalItem.h"
#include "game/economy/items/PlayTimeItem.h"
#include "game/economy/items/ShowStreakPopupItem.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/AdBreakEvent.h"
#include "game/shell/events/AdminLevelPassEvent.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/EventOrder.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/LastWordFoundNotificationCompletedEvent.h"
#include "game/shell/events/LevelBeginEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/NoAdPopupOpenedEvent.h"
#include "game/shell/events/PreloadLevelEvent.h"
#include "game/shell/events/SetGameButtonStatusEvent.h"
#include "game/shell/events/SetStartAnimationFinishedEvent.h"
#include "game/shell/events/StreakPopupOpenedEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/parameters/LevelABParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/telemetry/UserActionLogger.h"
#include "game/ui/popups/IBaseStreamer.h"
#include "platform/engine/Application.h"
#include "sdk/analytics/ScreenName.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/session/SessionTracker.h"

namespace Game {

namespace {

using Lanmere::Corvane::Core::Log;

constexpr const char* GAME_TAG = "GAME";

}  // namespace

BaseGameLogicController::BaseGameLogicController() = default;

// Callbacks from WhileAlive may still be held by popups, fades or ads; clearing the flag turns
// them into no-ops.
BaseGameLogicController::~BaseGameLogicController() { *alive_ = false; }

void BaseGameLogicController::Inject(Lanmere::Tandrel::Injector& in) {
    in(adController);
    in(setService);
    in(playerInventory);
    in(saveDataController);
    in(monoActionService);
    in(_userActionLogger);
    in(_streamer);
    in(levelService);
    in(_analyticsEventDispatcher);
}

void BaseGameLogicController::Initialize() {
    // The level diary reads the level and its play time from here.
    if (_userActionLogger != nullptr) _userActionLogger->SetLevelSource(this);
    // The record can be null, in which case the level is requested without a variant suffix.
    const auto record = RemoteConfigController::GetLevelABParameters();
    switch (LevelInfo::GetGameMode()) {
        case ::Game::GameMode::Game: levelSuffix = record != nullptr ? record->levelSuffix : ""; break;
        case ::Game::GameMode::DailyMeta: levelSuffix = record != nullptr ? record->dailySuffix : ""; break;
        // Arena levels take no variant from remote configuration, even when a record is there.
        case ::Game::GameMode::Arena: levelSuffix.clear(); break;
        default:
            levelSuffix = record != nullptr ? record->levelSuffix : "";
            Log::Error(GAME_TAG, "Game mode not found");
            break;
    }
    // PreloadLevelEvent is followed from here on, and its handler uses levelSuffix, so the suffix
    // has to be settled by now.
    FollowEvents();
    FollowEvent<AdminLevelPassEvent>(this, TANDREL_LISTENER(this, &BaseGameLogicController::OnAdminLevelPass));
    monoActionService->AddApplicationQuitListener(TANDREL_LISTENER(this, &BaseGameLogicController::OnApplicationQuit));
}

void BaseGameLogicController::Dismiss() {
    UnfollowEvents();
    UnfollowEvent<AdminLevelPassEvent>(this, TANDREL_LISTENER(this, &BaseGameLogicController::OnAdminLevelPass));
    *alive_ = false;
    // Without its frame hub (a context that failed to build) nothing was started on it.
    if (monoActionService == nullptr) return;
    monoActionService->RemoveApplicationQuitListener(
        TANDREL_LISTENER(this, &BaseGameLogicController::OnApplicationQuit));
    // The scene may go without a scene-load request (the return to the loader): neither the
    // per-frame listener nor a routine may call the controller after this.
    RemoveDurationListener();
    // Routines started through StartRoutine capture the controller directly, without WhileAlive,
    // so removing them here is what keeps them from running after the controller is gone.
    for (const auto& routine : routines_) monoActionService->RemoveCoroutine(routine);
    routines_.clear();
    *alive_ = false;
}

void BaseGameLogicController::FollowEvents() {
    FollowEvent<LastWordFoundNotificationCompletedEvent>(
        this, TANDREL_LISTENER(this, &BaseGameLogicController::OnNotificationCompleted));
    FollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &BaseGameLogicController::OnWheelCreated));
    FollowEvent<PreloadLevelEvent>(this, TANDREL_LISTENER(this, &BaseGameLogicController::OnPreloadLevel));
}

void BaseGameLogicController::UnfollowEvents() {
    UnfollowEvent<LastWordFoundNotificationCompletedEvent>(
        this, TANDREL_LISTENER(this, &BaseGameLogicController::OnNotificationCompleted));
    UnfollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &BaseGameLogicController::OnWheelCreated));
    UnfollowEvent<PreloadLevelEvent>(this, TANDREL_LISTENER(this, &BaseGameLogicController::OnPreloadLevel));
}

void BaseGameLogicController::FollowPlayEvents() {
    FollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &BaseGameLogicController::OnWordFound));
    // Last in order, so that listeners of the same event with an earlier order have run before the
    // game starts.
    FollowEvent<SetStartAnimationFinishedEvent>(
        this, TANDREL_LISTENER(this, &BaseGameLogicController::OnSetStartAnimationFinished), EventOrder::Last);
}

void BaseGameLogicController::UnfollowPlayEvents() {
    UnfollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &BaseGameLogicController::OnWordFound));
    UnfollowEvent<SetStartAnimationFinishedEvent>(
        this, TANDREL_LISTENER(this, &BaseGameLogicController::OnSetStartAnimationFinished));
}

void BaseGameLogicController::StartRoutine(Platform::Engine::Routine routine) {
    // Finished routines leave their handles behind; drop those before adding one.
    std::erase_if(routines_, [](const Platform::Engine::RoutineHandle& handle) { return !handle.IsRunning(); });
    // The handle is kept so that Dismiss can stop the routine; one added to the service directly
    // would escape that.
    routines_.push_back(monoActionService->AddCoroutine(std::move(routine), true));
}

// Wraps a callback that is handed to something outside the controller. It holds only a weak
// reference to the flag, so it neither keeps the controller alive nor touches it: once the flag is
// cleared or gone, the call does nothing.
std::function<void()> BaseGameLogicController::WhileAlive(std::function<void()> action) {
    return [alive = std::weak_ptr<bool>(alive_), action = std::move(action)]() {
        if (const auto flag = alive.lock(); flag && *flag) action();
    };
}

// The action is taken by value because it must live in the coroutine's frame during the wait; a
// reference to a caller's local lambda would dangle by the time it is called.
Platform::Engine::Routine BaseGameLogicController::AfterSeconds(float seconds, std::function<void()> action) {
    co_await Platform::Engine::WaitSeconds{seconds};
    action();
}

// --- Start ---------------------------------------------------------------------------------------

void BaseGameLogicController::OnPreloadLevel(const PreloadLevelEvent& /*event*/) {
    // Repeated preload events are ignored while a board is being built or once it is ready. After
    // a preload that found no level, _boardPreloaded is still false, so a later event tries again.
    if ((_levelPreloaded && _boardPreloaded) || _boardPreloading) return;
    level = levelService->GetLevel(levelSuffix);
    _levelPreloaded = true;
    // Set before the routine starts, because the routine is what clears it.
    _boardPreloading = true;
    StartRoutine(PreloadBoardNextFrame());
}

Platform::Engine::Routine BaseGameLogicController::PreloadBoardNextFrame() {
    co_await Platform::Engine::NextFrame{};
    // Without a level there is no board to build, and _boardPreloaded stays false. The flag below
    // is cleared either way, so nobody waits for ever.
    if (level != nullptr) {
        HandleSaveData();
        SendNewGame();
        _boardPreloaded = true;
    }
    _boardPreloading = false;
}

void BaseGameLogicController::OnSetStartAnimationFinished(const SetStartAnimationFinishedEvent& /*event*/) {
    StartGame();
    // With the board ready the game begins at once; otherwise the start is queued as the last step
    // of the stream, behind whatever is queued there with an earlier order.
    if (_boardPreloaded) {
        OnGameStartStreamEnded();
        SendEvent(this, FadeUIIn(GAME_UI_FADE_IN_DURATION));
        return;
    }
    _streamer->AddToStream([this](Lanmere::Tandrel::Stream& stream) { GameStartStep(stream); }, EventOrder::Last);
}

void BaseGameLogicController::GameStartStep(Lanmere::Tandrel::Stream& stream) {
    StartRoutine(DeferredGameStart(&stream));
}

// The stream stays open for the extra frame and is ended only after the start has run, so steps
// queued behind this one wait for it. The pointer must therefore remain valid until End is called.
Platform::Engine::Routine BaseGameLogicController::DeferredGameStart(Lanmere::Tandrel::Stream* stream) {
    co_await Platform::Engine::NextFrame{};
    OnGameStartStreamEnded();
    stream->End();
    SendEvent(this, FadeUIIn(GAME_UI_FADE_IN_DURATION));
}

void BaseGameLogicController::StartGame() {
    // A preloaded result is kept as it is, even when it is null; OnGameStartStreamEnded deals with
    // a missing level.
    if (!_levelPreloaded) level = levelService->GetLevel(levelSuffix);
}

// Begins play on the loaded level, or leaves when there is none. Three board states are possible:
// still being built (a routine waits for it), not built (it is built here), or ready (only the
// begin event is missing).
void BaseGameLogicController::OnGameStartStreamEnded() {
    // The daily case has to be tested before the general one, which would quit the application.
    if (level == nullptr && LevelInfo::GetGameMode() == GameMode::DailyMeta) {
        // The day's puzzle cannot be read: the rest of the game can still be played, so the player
        // goes back to the menu instead of losing the run.
        Log::Severe(GAME_TAG, "No daily level to start: back to the menu");
        SceneController::LoadMenu();
        return;
    }
    if (level == nullptr) {
        // The level source has named the files it could not read, and no level could be played in
        // their place: an empty board is no game, so the run ends as failed.
        Log::Severe(GAME_TAG, "No level to start: the game stops");
        Platform::Engine::Application::Current().Quit(NO_LEVEL_EXIT_CODE);
        return;
    }
    AddDurationListener();
    if (_boardPreloading) {
        StartRoutine(WaitForBoardPreloadThenBegin());
    } else if (!_boardPreloaded) {
        HandleSaveData();
        // Lists the level's other words in the log for an active super user only.
        if (Lanmere::Tandrel::Corvane::SuperUser::IsActive()) {
            for (const std::string& word : level->OtherWords()) Log::Info(GAME_TAG, "HERE : " + word);
        }
        SendNewGame();
    }
    adController->LevelStart();
    // While the board is still being built, WaitForBoardPreloadThenBegin sends this event instead,
    // so that it does not precede the board.
    if (!_boardPreloading) SendEvent(this, LevelBeginEvent{});
}

// Waits at least one frame, then until the preload has ended. If that left no board, the start is
// run again; with _boardPreloading now false it takes the direct path and does not come back here.
Platform::Engine::Routine BaseGameLogicController::WaitForBoardPreloadThenBegin() {
    do {
        co_await Platform::Engine::NextFrame{};
    } while (_boardPreloading);
    if (_boardPreloaded) {
        SendEvent(this, LevelBeginEvent{});
    } else {
        OnGameStartStreamEnded();
    }
}

// Chooses between resuming and starting afresh, and must run before SendNewGame, which reads
// _saveData. The level must not be null.
void BaseGameLogicController::HandleSaveData() {
    // Asked with the full Id, variant suffix included, not just the level number.
    if (saveDataController->HasSavedGame(level->Id)) {
        _saveData = &saveDataController->LoadGameData();
    } else {
        freshSaveData_ = GameModeSaveData();
        // Only a pointer into freshSaveData_, so that member has to stay untouched while _saveData
        // is in use.
        _saveData = freshSaveData_.get();
        // Recorded on a fresh start only. A resumed level keeps the session it was begun in, which
        // LastWordFound compares with the session it ends in.
        saveDataController->SetSessionCount(Lanmere::Corvane::Core::SessionTracker::GetSessionCount());
        // Not logged for a resumed level, so one level played in two sittings counts as one start.
        _analyticsEventDispatcher->LogLevelStart(levelService->LevelIndex(), levelService->LevelSuffix());
    }
    // With 12 words and 5 of them in the save, 7 are left. A result of 0 means the save already
    // holds the whole level, which OnWheelCreated picks up.
    _wordLeftCount = static_cast<std::int32_t>(level->Words.size()) - GetFoundWordCount();
}

void BaseGameLogicController::SendNewGame() {
    // Copied before the event goes out, because the event carries the level and its receivers may
    // read the extras from it.
    level->FoundExtras = _saveData->GetFoundExtraWords();
    SendEvent(this, NewGameEvent{{}, level, _saveData});
}

// Gives 0 until both the save and the level are there.
int BaseGameLogicController::GetFoundWordCount() {
    return _saveData != nullptr && level != nullptr ? level->CountFoundWords(_saveData->GetFoundWords()) : 0;
}

ISaveData* BaseGameLogicController::GetLastSaveData() { return &saveDataController->LoadGameData(); }

// --- Play ----------------------------------------------------------------------------------------

void BaseGameLogicController::AddDurationListener() {
    // Once only: a start that runs again after a preload that did not finish must not count the
    // frames twice.
    if (durationListening_) return;
    monoActionService->AddUpdateListener(TANDREL_LISTENER(this, &BaseGameLogicController::UpdateLevelDuration));
    durationListening_ = true;
}

void BaseGameLogicController::RemoveDurationListener() {
    if (!durationListening_) return;
    monoActionService->RemoveUpdateListener(TANDREL_LISTENER(this, &BaseGameLogicController::UpdateLevelDuration));
    durationListening_ = false;
}

void BaseGameLogicController::UpdateLevelDuration() {
    // Adds the frame's length in seconds; the total lives in the save data controller, not here.
    saveDataController->IncrementPlayTime(static_cast<float>(Platform::Engine::Application::Current().DeltaTime()));
}

float BaseGameLogicController::GetPlayTime() const { return saveDataController->GetPlayTime(); }

void BaseGameLogicController::OnBackButtonClicked() {
    // Counting stops before the save is written. The same steps serve for leaving through the back
    // button and for quitting.
    RemoveDurationListener();
    saveDataController->SaveGameData();
}

void BaseGameLogicController::OnApplicationQuit() { OnBackButtonClicked(); }

void BaseGameLogicController::OnWheelCreated(const WheelCreatedEvent& /*event*/) {
    // Covers a resumed level whose words were all found before: no further WordFoundEvent would
    // come to end it. The _levelEnd test keeps a wheel built again from ending the level twice.
    if (_wordLeftCount < 1 && !_levelEnd && level != nullptr) LastWordFound(false);
}

void BaseGameLogicController::OnWordFound(const WordFoundEvent& /*event*/) {
    if (level == nullptr || _levelEnd) return;
    // Reads the Found marks of the words themselves rather than _wordLeftCount, which is set at
    // the start of the level and not lowered here.
    const bool anyLeft = std::any_of(level->Words.begin(), level->Words.end(), [](const Word& word) { return !word.Found; });
    if (!anyLeft) LastWordFound(false);
}

void BaseGameLogicController::OnAdminLevelPass(const AdminLevelPassEvent& /*event*/) {
    if (!_levelEnd) LastWordFound(true);
}

// --- End -----------------------------------------------------------------------------------------

void BaseGameLogicController::LastWordFound(bool admin) {
    // Set first: the other triggers (wheel, word, admin pass) test it, so events sent from here on
    // cannot start a second ending.
    _levelEnd = true;
    SendEvent(this, SetGameButtonStatusEvent{{}, false});
    // Stopped before the play time is read, so that the stored and the reported duration agree.
    RemoveDurationListener();
    // Points at the controller's current save data, since a fresh level has used freshSaveData_
    // until now.
    _saveData = GetLastSaveData();
    playerInventory->Add<InterstitialIntervalItem>(1, "LevelPassed");
    const float playTime = GetPlayTime();
    // The item holds whole seconds and the cast cuts the fraction: 83.9 is added as 83. The event
    // below carries the uncut value.
    playerInventory->Add<PlayTimeItem>(static_cast<std::int32_t>(playTime), "LevelPassed");

    LastWordFoundEvent found;
    found.LevelDuration = playTime;
    found.Accuracy = _userActionLogger->GetAccuracy();
    found.ExtraWordCount = static_cast<std::int32_t>(_saveData->GetFoundExtraWords().size());
    found.UsedHintCount = _saveData->GetHintButtonUsageCount();
    found.GameMode = GameMode();
    found.LevelIndex = levelService->LevelIndex();
    found.Suffix = levelService->LevelSuffix();
    // True when the level was begun in the session in which it ends: begun in session 7 and
    // finished in session 8 gives false.
    found.IsSameSession = _saveData->GetSessionCount() == Lanmere::Corvane::Core::SessionTracker::GetSessionCount();
    SendEvent(this, found);
    // Sent after LastWordFoundEvent; its handler, OnNotificationCompleted, starts the closing
    // steps and passes over the end delay for an admin pass.
    SendEvent(this, LastWordFoundNotificationCompletedEvent{{}, admin});
}

void BaseGameLogicController::OnNotificationCompleted(const LastWordFoundNotificationCompletedEvent& event) {
    OnLevelComplete(event.admin ? 0.0f : LevelEndDelay());
}

void BaseGameLogicController::OnLevelComplete(float delay) {
    if (playerInventory->Get<ShowStreakPopupItem>() >= 1) {
        // The delay is captured by value, since the ad step runs only after the popup has called
        // back.
        HandleStreakPopup(delay, [this, delay] { HandleAdBreak(delay, false); });
    } else {
        HandleAdBreak(delay, false);
    }
}

// Chains wait, fade out, popup and onComplete. Half the delay is spent before the fade: with a
// delay of 2 seconds the fade starts after 1, and the ad step that follows the popup still gets
// the full 2.
void BaseGameLogicController::HandleStreakPopup(float delay, std::function<void()> onComplete) {
    auto fadeOut = [this, onComplete = WhileAlive(std::move(onComplete))] {
        auto openPopup = [this, onComplete] { SendEvent(this, StreakPopupOpenedEvent{{}, onComplete}); };
        // Each callback that leaves the controller is wrapped on its own, because the fade and the
        // popup can each outlast it.
        SendEvent(this, FadeUIOut(STREAK_FADE_DURATION, WhileAlive(openPopup)));
    };
    StartRoutine(AfterSeconds(delay * 0.5f, fadeOut));
}

void BaseGameLogicController::HandleAdBreak(float delay, bool skipAd) {
    // No ad can be shown, or the caller wants none: the level goes straight to its finish with the
    // delay still to be waited.
    if (!adController->CanShow() || skipAd) {
        FinishLevel(delay);
        return;
    }
    // The ad removal offer comes up only while AdsSeenItem is 0 and remote configuration asks for
    // it; otherwise the ad break follows directly.
    if (playerInventory->Get<AdsSeenItem>() != 0 || !RemoteConfigController::GetIsNoAdBeforeInter()) {
        StartAdBreakAfter(delay);
        return;
    }
    auto offer = [this] {
        NoAdPopupOpenedEvent popup;
        // The delay has been waited before the offer opened, so the ad follows its closing without
        // another one.
        popup.OnCloseCallback = WhileAlive([this] { StartAdBreakAfter(0.0f); });
        // Ad removal bought in the offer: no ad to show, the level ends at once.
        popup.OnPurchaseCallback = WhileAlive([this] { FinishLevel(0.0f); });
        SendEvent(this, popup);
    };
    StartRoutine(AfterSeconds(delay, offer));
}

void BaseGameLogicController::StartAdBreakAfter(float delay) {
    auto adBreak = [this] {
        AdBreakEvent request;
        auto finish = WhileAlive([this] { FinishLevel(AD_RESULT_DELAY); });
        // The result itself is ignored: whatever the ad attempt reports, the level must end, or
        // the player would be stuck on a finished board.
        request.OnInterResult = [finish](Lanmere::Corvane::Monetization::AdAttemptResult) { finish(); };
        request.AdBreakType = AdBreakType::Interstitial;
        request.Screen = &Lanmere::Corvane::GameData::ScreenName::GameOver();
        adController->AdBreak(request);
    };
    StartRoutine(AfterSeconds(delay, adBreak));
}

void BaseGameLogicController::FinishLevel(float delay) {
    // Save and cached level are dropped before the wait, so both are gone when the end event goes
    // out and the finished level is not served from the cache again.
    saveDataController->DeleteSave();
    levelService->DeleteLevelCache();
    // Goes through SendLevelEndEvent so that a mode can send an event of its own making, as the
    // arena does.
    StartRoutine(AfterSeconds(delay, [this] { SendLevelEndEvent(); }));
}

// Copies the set's state from levelEndSetStatus, which has to be filled in before this is called.
// Two names change on the way: setTotalLevelCount becomes setLevelCount, and
// setProgressedLevelIndex becomes setLevelIndex.
void BaseGameLogicController::SendCompleteLevelEvent() {
    CompleteLevelEvent complete;
    complete.setLastLevelIndex = levelEndSetStatus.setLastLevelIndex;
    complete.setLevelCount = levelEndSetStatus.setTotalLevelCount;
    complete.setLevelIndex = levelEndSetStatus.setProgressedLevelIndex;
    complete.setProgress = levelEndSetStatus.setProgress;
    complete.setProgressStep = levelEndSetStatus.setProgressStep;
    SendEvent(this, complete);
}

}  // namespace Game
