#pragma once

#include <cstdint>

#include "framework/context/Hooks.h"
#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/ButtonVFXData.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "sdk/monetization/ads/RewardedAttemptResult.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine { class Camera; }

namespace Game {

class AdController;
class AnalyticsEventDispatcher;
class BoardView;
class Cell;
class ColorProvider;
class MonoActionService;
class PlayerInventory;
struct CompleteLevelEvent;
struct HintUsedEvent;
struct LetterUntouchEvent;
struct MultipleHintUsedEvent;
struct NewGameEvent;
struct TileRewardPlayAnimationEvent;
struct TileRewardedShowOnBoardEvent;
struct VFXConfig;
struct WordFoundEvent;
struct WordNotFoundEvent;

// The rewarded tile: a player who seems stuck is offered one board cell's letter for a rewarded ad.
// From tile_rewarded_parameters' level on, while the record is open: activationWaitSeconds after the
// last finger release (one idle timer at a time: every restart stops the one before) or at
// wordAttemptsCount wrong words in a row, TileRewardedReadyToShowEvent asks the board for the cell a
// hint would reveal next and the button goes there. A tap reports "tile_rewarded_tapped", shows the
// rewarded ad and counts towards showCount, whatever the ad does; a watched ad pre-hints the cell and
// sends TileRewardSuccessEvent; when the board's reveal has played, the flow waits again, until
// showCount ads were started in this scene. A found word, a hint or a multiple hint that covers the
// cell takes the button away and restarts the wait. The level's end stops the timer. A service of the
// board's context, eager; the board view outlives it. Main thread only.
class TileRewardedController final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    BaseIconButtonModel GetRewardedButtonModel();
    void OnButtonClicked();
    void OnRewardedClosed(Lanmere::Corvane::Monetization::RewardedAttemptResult result);

    bool IsOn() const { return on_; }
    bool IsTileRewardedActive() const { return isTileRewardedActive; }
    Cell* RewardedCell() const { return rewardedCell; }
    std::int32_t ShowCount() const { return showCount; }
    bool TimerRunning() const { return idleTimer.IsRunning(); }

private:
    void TryListenTileRewardedFlow();
    void RestartIdleTimer();
    void StopIdleTimer();
    Platform::Engine::Routine IdleTimer(float seconds);
    void SendReadyToShowRewardedTileEvent();
    void OnShowTile();
    void Covered();

    void OnNewGame(const NewGameEvent& event);
    void OnLetterUntouch(const LetterUntouchEvent& event);
    void OnShowOnBoard(const TileRewardedShowOnBoardEvent& event);
    void OnWordNotFound(const WordNotFoundEvent& event);
    void OnWordFound(const WordFoundEvent& event);
    void OnCompleteLevel(const CompleteLevelEvent& event);
    void OnPlayAnimation(const TileRewardPlayAnimationEvent& event);
    void OnMultipleHintUsed(const MultipleHintUsedEvent& event);
    void OnHintUsed(const HintUsedEvent& event);

    std::int32_t failedAttemptCount = 0;
    float waitTimeToShowTileRewarded = 0;
    std::int32_t maxShowCount = 0;
    std::int32_t failAttempts = 0;
    std::int32_t showCount = 0;
    ButtonVFXData buttonVFXData;
    Platform::Engine::RoutineHandle idleTimer;
    bool isTileRewardedActive = false;
    Cell* rewardedCell = nullptr;   // pooled board cell, alive while the board is
    bool on_ = false;

    BoardView* _boardView = nullptr;
    ColorProvider* _colorProvider = nullptr;
    AdController* _adController = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;
    MonoActionService* _monoActionService = nullptr;
    Platform::Engine::Camera* _mainCamera = nullptr;
};

}  // namespace Game
