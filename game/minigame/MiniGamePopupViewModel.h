#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/minigame/MiniGameBoardState.h"
#include "game/minigame/MiniGameControllerCallbacks.h"
#include "game/minigame/MiniGameStageDefinition.h"
#include "game/ui/tooltips/TooltipRewardData.h"
#include "platform/engine/math/Color.h"

namespace Game {

class BasePlatformHapticProvider;
class SoundManager;

// The popup's mode: opening, the stage menu, or the board in play.
enum class MiniGamePopupMode : std::int32_t { Opening = 0, Menu = 1, Gameplay = 2 };

// The menu and gameplay groups' alphas and whether the board takes input, by mode.
struct MiniGamePopupCanvasState {
    float MenuAlpha = 1;
    float GameplayAlpha = 0;
    bool GameplayInputEnabled = false;
};

struct MiniGamePopupModeState {
    static MiniGamePopupCanvasState Resolve(MiniGamePopupMode mode) {
        return mode == MiniGamePopupMode::Gameplay ? MiniGamePopupCanvasState{0, 1, true} : MiniGamePopupCanvasState{1, 0, false};
    }
};

// Whether the close button closes the popup: unless a paid board is shown in play.
struct MiniGamePopupBackPolicy {
    static bool Resolve(bool isGameplayMode, bool hasActiveBoard) { return !(isGameplayMode && hasActiveBoard); }
};

// The quit panel's four colours.
struct SlidePopupColors {
    Platform::Engine::Color TitleColor;
    Platform::Engine::Color DescriptionColor;
    Platform::Engine::Color ApproveButtonBgColor;
    Platform::Engine::Color CancelButtonBgColor;
};

// One gift box as the controller hands it to the view: its rewards and what paying it does.
struct MiniGameGiftBoxData {
    std::vector<TooltipRewardData> Rewards;
    std::function<void()> OnClaim;
};

// What the mini-game popup's view shows, built by its controller from the service's snapshot.
struct MiniGamePopupViewModel {
    std::string HeaderText;
    std::string StageText;
    std::string TimerText;
    std::string RequirementText;
    std::string PlayButtonText;
    bool IsPlayButtonEnabled = false;
    bool AutoEnableBoardInput = false;
    bool HasActiveBoard = false;
    bool RequiresEntryFee = true;
    std::int32_t CurrentTempleStoneCount = 0;
    std::int32_t TempleStoneCost = 0;
    std::int32_t StageAttemptCount = 0;
    std::int32_t MoveCount = 0;
    MiniGameStageDefinition StageDefinition;
    bool ShouldAnimateStageAdvance = false;
    bool HasPendingGiftClaim = false;
    bool ShouldPlayBoardZoomOutOnMenuOpen = false;
    bool ShouldAnimateAllStagesComplete = false;
    std::optional<MiniGameBoardState> BoardState;
    MiniGameControllerCallbacks ControllerCallbacks;
    ::Game::SoundManager* SoundManager = nullptr;
    ::Game::BasePlatformHapticProvider* HapticProvider = nullptr;
    std::function<void()> OnPlayButtonClicked;

    // The stage text less one when it is a whole number, else the text itself.
    std::string PreviousStageText() const {
        int value = 0;
        const auto* end = StageText.data() + StageText.size();
        const auto [at, error] = std::from_chars(StageText.data(), end, value);
        if (error != std::errc() || at != end) return StageText;
        return std::to_string(value - 1);
    }
};

}  // namespace Game
