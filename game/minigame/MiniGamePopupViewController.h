#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/minigame/MiniGamePopupViewModel.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "platform/tween/Tween.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class Camera;
}  // namespace Platform::Engine

namespace Game {

class AdController;
class ColorProvider;
class GameIconConfig;
class IMiniGamePopupView;
class IRemainingTimeText;
class LootChestInventory;
class MiniGameService;
class PlayerInventory;
class SlidePopupController;
class SlidePopupView;
class UpperFontSizeConfig;
struct MiniGameParameters;
struct MiniGamePopupSnapshot;
struct MiniGameReward;
struct OpenMiniGamePopupEvent;
struct VFXConfig;

// The mini-game popup's controller, registered by the menu. OpenMiniGamePopupEvent (the menu's
// mini-game button) opens it through the view queue while the mini-game runs today (the menu's
// effects stopped, the mini-game theme playing); otherwise it only calls the opener back. It
// builds the view's model from the service's snapshot, switches between the stage menu and the
// board, takes the entry fee (the bowl's tiles fly) or shows the missing stones, follows the
// service's board, stone, completion and failure notifications, sells two extra moves for coins
// (the price by the coin bound) or a rewarded ad, asks before a failed stage is given up, opens
// the gift boxes after the third, sixth and ninth stages and pays them through the loot chest and
// the claim popup, and reports each step to analytics ("memory_match_…"). A gift box is marked
// claimed when its goods are in the loot chest, so that a close in between loses nothing; every
// reward with an item class is granted, one without is left out of the box with a log line.
// Main thread only.
class MiniGamePopupViewController final : public BasePopupViewController<IMiniGamePopupView> {
    using Base = BasePopupViewController<IMiniGamePopupView>;

public:
    static constexpr const char* STAGE_COMPLETE_TEXT_KEY = "MemoryMatchStageComp";
    static constexpr float STAGE_FEEDBACK_ANIMATION_DURATION = 1.25f;
    static constexpr const char* COST_TEXT_KEY = "CostText";
    static constexpr const char* COST_FORMAT = "<size=120%>{0}</size>    <size=140%><voffset=11><sprite index=0>";
    static constexpr const char* CONTINUE_TEXT_KEY = "ContinueText";
    static constexpr const char* PLAY_TEXT_KEY = "PlayText";
    static constexpr const char* STAGE_KEY = "BotanicStage";
    static constexpr const char* QUIT_TITLE_KEY = "MemoryMatchQuitTitle";
    static constexpr const char* QUIT_DESCRIPTION_KEY = "MemoryMatchQuitDesc";
    static constexpr const char* QUIT_TEXT_KEY = "QuitText";
    static constexpr const char* STAY_TEXT_KEY = "StayText";
    static constexpr const char* CLAIM_TITLE_KEY = "HintRewardedClaimTitle1";
    static constexpr const char* GIFT_BOX_REASON = "MiniGame_GiftBox";
    static constexpr const char* EXTRA_MOVE_REASON = "MiniGame_ExtraMove";
    static constexpr const char* EXIT_CONTENT_ID = "ExitMiniGame";
    static constexpr float EXIT_PANEL_HEIGHT = 306;
    static constexpr std::int32_t CLAIM_ORDER = 105;
    static constexpr std::int32_t EXTRA_MOVES = 2;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return true; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 0; }

    // Whether the popup opens when asked: it is built.
    bool CanOpen() const { return true; }

    void HandlePlayButtonPressed(std::int32_t stageIndex);
    void HandleGameplayBackPressed();
    void HandleBuyExtraMove();
    std::int32_t GetExtraMoveCost() const;
    bool CanAffordExtraMove() const;
    static bool IsMiniGameActiveToday(const MiniGameParameters* parameters, std::int32_t level);
    static std::string GetRequirementText(bool requiresEntryFee, std::int32_t cost);
    std::string GetRemainingTimeText(const MiniGameParameters* parameters) const;
    // The boxes' rewards as the view shows them: one entry per box (three by default).
    std::vector<std::vector<MiniGameReward>> GiftBoxRewards() const;

    const MiniGamePopupViewModel* ViewModel() const { return _viewModel ? &*_viewModel : nullptr; }
    bool IsGameFailed() const { return _isGameFailed; }
    bool IsTransitioningToGameplay() const { return _isTransitioningToGameplay; }
    bool HasPendingGiftClaim() const { return _pendingGiftClaim; }
    SlidePopupView* ExitPanel() const { return _exitSlidePopupView; }
    int openings = 0;   // OpenMiniGamePopupEvent handled while active

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::MiniGamePopup; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override { UnregisterServiceEvents(); }
    void OnBuild() override;
    void OnClose() override;

private:
    void OnMiniGamePopupOpen(const OpenMiniGamePopupEvent& event);
    void RegisterServiceEvents();
    void UnregisterServiceEvents();
    void OnTempleStoneChanged(int stones);
    void OnBoardStateChanged(const std::optional<MiniGameBoardState>& state);
    void OnStageCompleted(int stageIndex);
    void OnGameFailed(int stageIndex);
    void SetupView();
    void RefreshView(bool isBegin);
    MiniGamePopupViewModel BuildViewModel(const MiniGamePopupSnapshot& snapshot, bool animateStageAdvance, bool animateAllStagesComplete,
                                          bool hasPendingGiftClaim);
    void EnterMenuMode();
    void EnterGameplayMode(bool isFreshStage);
    void ContinueAfterStageCompleted(std::int32_t stageIndex, bool lastStage, bool rewardedStage, bool firstCompletionHint);
    void InitializeGiftBoxes();
    void ClaimGiftBoxReward(std::int32_t giftBoxIndex, const std::vector<MiniGameReward>& rewards);
    void GrantExtraMoves(const char* source);
    void OnRewardedResult(int result);
    void OnQuit();
    void OnStay();
    void ShowPlayButtonEnabled(bool enabled);
    void StageStats(std::int32_t& stage, std::int32_t& totalMoves, std::int32_t& failedAttempts, std::int32_t& duration) const;
    std::int32_t RemainingSeconds() const;
    std::int32_t Coins() const;
    bool ActiveToday() const;
    void CloseExitPanel();

    MiniGameService* _miniGameService = nullptr;
    IRemainingTimeText* _publicRelationsService = nullptr;   // the menu's PublicRelationsService
    PlayerInventory* _playerInventory = nullptr;
    LootChestInventory* _lootChestInventory = nullptr;
    SlidePopupController* _slidePopupController = nullptr;
    ColorProvider* _colorProvider = nullptr;
    Platform::Engine::Camera* _camera = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    AdController* _adController = nullptr;
    UpperFontSizeConfig* _upperFontSizeConfig = nullptr;
    GameIconConfig* _gameIconConfig = nullptr;

    std::optional<MiniGamePopupViewModel> _viewModel;
    bool _eventsRegistered = false;
    bool _isGameFailed = false;
    bool _isTransitioningToGameplay = false;
    std::function<void()> _onMiniGamePopupClosed;
    std::function<void()> _onStageEntered;
    SlidePopupView* _exitSlidePopupView = nullptr;
    bool _pendingStageAdvancedForIndicatorAnimation = false;
    bool _pendingAllStagesComplete = false;
    bool _pendingGiftClaim = false;
    double _stageStartTime = 0;
    Platform::Engine::Color _stageFeedbackTextColor{0.3f, 0.25f, 0.078f, 1};
    std::vector<Platform::Tween::Tween> _calls;
};

}  // namespace Game
