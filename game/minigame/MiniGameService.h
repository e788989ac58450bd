// Stand-in: runs the memory-match mini-game: its stages, temple stones and gift boxes (comes with the mini-game)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/TempleStoneItem.h"
#include "game/shell/session/SessionBoundService.h"

namespace Game {

// Stand-in of the memory-match mini-game's service (its stages, temple stones and gift boxes). It
// runs no game here; its session registration is kept, and it answers what the menu's mini-game
// button asks: the temple stones of the player's inventory, the stones gained since the count was
// last shown (0 before any was shown), the active stage (0) with `boardInProgress` and
// `canPlayStage` as the tests set them, and the bell, due while the stage can be played without a
// board and the stones differ from the count last shown. Each call that changes something is
// recorded in `calls` ("shown", "bell appeared"). The mini-game comes with its own screens.
class MiniGameService final : public SessionBoundService {
public:
    void Inject(Lanmere::Tandrel::Injector& in) {
        SessionBoundService::Inject(in);
        in(_playerInventory, false);
    }

    std::int32_t GetTempleStoneCount() { return _playerInventory != nullptr ? _playerInventory->Get<TempleStoneItem>() : 0; }
    std::int32_t GetStoneDelta() {
        if (!displayedStoneCount.has_value()) return 0;
        const std::int32_t delta = GetTempleStoneCount() - *displayedStoneCount;
        return delta > 0 ? delta : 0;
    }
    void UpdateDisplayedStoneCount() {
        displayedStoneCount = GetTempleStoneCount();
        calls.push_back("shown");
    }
    std::int32_t GetActiveStageIndex() const { return 0; }
    bool HasActiveBoardForStage(std::int32_t /*index*/) const { return boardInProgress; }
    bool CanPlayStage(std::int32_t /*index*/) const { return boardInProgress || canPlayStage; }
    bool ShouldShowBellNotification() {
        return !boardInProgress && canPlayStage && bellAcknowledgedCount != GetTempleStoneCount();
    }
    bool HasBellAppeared() const { return bellAppeared; }
    void MarkBellAppeared() {
        bellAppeared = true;
        calls.push_back("bell appeared");
    }

    // What the menu's set-up asks: the remote record re-read (counted), whether the mini-game runs
    // today for the player (settable), a new event's reset (recorded "reset", also clearing the bell
    // and the shown count), the stone change announced (recorded "stones refreshed") and the bell
    // acknowledged at the current count (recorded "bell acknowledged").
    void Refresh() { ++refreshCalls; }
    bool IsMinigameActive() const { return minigameActive; }
    void ResetForNewEvent() {
        bellAppeared = false;
        bellAcknowledgedCount.reset();
        displayedStoneCount.reset();
        calls.push_back("reset");
    }
    void RefreshTempleStoneCount() { calls.push_back("stones refreshed"); }
    void AcknowledgeBell() {
        bellAcknowledgedCount = GetTempleStoneCount();
        calls.push_back("bell acknowledged");
    }
    bool minigameActive = false;
    int refreshCalls = 0;

    std::optional<std::int32_t> displayedStoneCount;
    std::optional<std::int32_t> bellAcknowledgedCount;   // the mini-game's screens set it
    bool boardInProgress = false;
    bool canPlayStage = false;
    bool bellAppeared = false;
    std::vector<std::string> calls;

private:
    PlayerInventory* _playerInventory = nullptr;
};

}  // namespace Game
