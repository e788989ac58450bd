#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/minigame/IMiniGamePopupView.h"
#include "game/minigame/MiniGamePopupViewModel.h"
#include "game/ui/buttons/ButtonStateColorData.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class CoinHolderView;
class GameplayFeedbackMessageView;
class MiniGameGameController;
class MiniGameStageUIHolder;
class MinigamePopupAnimation;
class MinigamePopupAnimationController;
class RoundedButtonView;
class TooltipView;

// The mini-game popup's view. The menu side shows the title, the time left, the stage label, the
// nine-stage path with the marker over the stage on offer, the three gift boxes, a description, the
// bowl of stone tiles with its count, the entry cost and the play button; the gameplay side the
// stage label, the moves left and the buy-moves panel with the coin holder, over the memory-match
// board, whose object ("CardMiniGame", at (0, 0, −4), fitted to the screen and drawn on the popup's
// layer) it loads, shows and destroys. It owns no rules: its controller calls it. Mode switches
// fade the menu and gameplay groups (MinigamePopupAnimation); the global shader float
// "_MINIGAME_TILE_UI_VISIBILITY" follows the panels (1 shown, 0 hidden). A missing optional part
// skips its animation and a callback waiting on it runs at once. Its template is built in code;
// spawned for one opening. Main thread only.
class MiniGamePopupView final : public Platform::Engine::Cloneable<MiniGamePopupView, IMiniGamePopupView> {
public:
    static constexpr float MINI_GAME_Z_POS = -4;
    static constexpr const char* CARD_MINI_GAME_RESOURCE = "CardMiniGame";
    static constexpr const char* TIMER_ICON_TEXT = "<voffset=4.5><size=75%><sprite=0 tint></size><voffset=0><space=-2>";
    static constexpr const char* GET_COIN_TEXT_FORMAT =
        "<b><size=120%>+2</b> </size>@   <space=25><voffset=2><size=80%><sprite index=0 tint></size></voffset><space=-75><size=110%>!</size>";
    static constexpr const char* GET_MOVE_WITH_ADS_TEXT = "<b><size=120%>+2</b> </size>@    <space=0><voffset=8.5><sprite=0 tint></voffset><space=0>";
    static constexpr const char* MOVES_TEXT_KEY = "MovesText";
    static constexpr const char* MOVE_TEXT_KEY = "MoveText";
    static constexpr const char* STAGE_TEXT_KEY = "StageButtonText";
    static constexpr const char* TITLE_KEY = "MemoryMatchTitle";
    static constexpr const char* DESCRIPTION_KEY = "MemoryMatchDesc";
    static constexpr const char* COMPLETE_DESCRIPTION_KEY = "MemoryMatchCompleteDesc";
    static constexpr const char* STAGE_KEY = "BotanicStage";
    static constexpr const char* TILE_UI_VISIBILITY = "_MINIGAME_TILE_UI_VISIBILITY";
    // The ambience under the mini-game's theme: the temple's, loaded by each copy of the view.
    static constexpr const char* AMBIENT_TRACK = "AmbientTemple";
    static constexpr float POPOVER_DURATION = 3;
    static constexpr float POPOVER_FADE = 0.3f;
    static constexpr float BOARD_INITIALIZE_DELAY = 3;
    static constexpr float DESTROY_AFTER_ZOOM_OUT = 1.2f;
    static constexpr float BUY_BUTTON_PADDING = 48;
    // The widest and highest a board may be on screen, in canvas units.
    static constexpr float BOARD_MAX_WIDTH = 350;
    static constexpr float BOARD_MAX_HEIGHT = 420;

    static MiniGamePopupView& MakeTemplate();
    static const MiniGamePopupView& Template();

    MiniGamePopupView() = default;
    // A copy starts with no model, board or running animation.
    MiniGamePopupView(const MiniGamePopupView& other);

    void InitializeView(const MiniGamePopupViewModel& viewModel) override;
    void SetPlayButtonInteractable(bool canPlay, bool updateVisualState) override;
    void UpdateRequirement(const std::string& text) override;
    void RefreshPlayLabel(const std::string& label) override;
    void EnableGameplayInput(bool enabled) override;
    void UpdateAttemptCount(std::int32_t attempts) override;
    void StartGameplaySession(std::function<void()> onComplete) override;
    void ShowMenuMode(MiniGamePopupMode mode) override;
    void ShowGameplayMode(bool isFreshStage) override;
    bool IsInGameplayMode() const override;
    void UpdateBadgeTileCount(std::int32_t count) override;
    void OverrideCloseClickToBack(std::function<void()> onBack) override;
    void RestoreDefaultCloseClick() override;
    void SetCloseButtonActive(bool active) override;
    void UpdateGameplayMoveCount(std::int32_t movesRemaining) override;
    void InitializeCoinHolder(const CoinHolderViewModel& model) override;
    void UpdateCoinHolderText(std::int32_t oldAmount, std::int32_t newAmount) override;
    void SetupBuyExtraMoveButton(std::function<void()> onClick, std::int32_t cost) override;
    void SetBuyExtraMoveActive(bool active, bool canAffordCoins, std::int32_t cost) override;
    void AddExtraMove() override;
    void SetMainPanelVisible(bool visible) override;
    void SetMenuVisible() override;
    void ShowFailOverlay(std::function<void()> onDismiss) override;
    void ShowInsufficientStonesPopover() override;
    SlidePopupColors GetSlidePopupColors() const override;
    void ShowStageAdvanceAnimations() override;
    void ShowAllStagesCompleteSequence(std::function<void()> onComplete) override;
    void ShowSuccessSequence(std::function<void()> onComplete) override;
    void ShowStageFeedbackMessage(const std::string& message, std::function<void()> onComplete, Platform::Engine::Color bgColor,
                                  Platform::Engine::Color textColor, float duration) override;
    void ShowMinigameEndFeedbackMessage(const std::string& message, std::function<void()> onComplete, Platform::Engine::Color bgColor,
                                        Platform::Engine::Color textColor, float duration) override;
    void InitializeGiftBoxes(const std::vector<MiniGameGiftBoxData>& data) override;
    void UpdateGiftBoxStates(std::int32_t completedStageIndex, const std::vector<bool>& claimed) override;
    std::shared_ptr<CompoundTrack> AmbientTrack() const override { return _ambientTrack; }
    void UnlockGiftBox(std::int32_t index) override;
    void ShowInsufficientStoneAnimateBowl() override;
    std::vector<MiniGameGiftBoxView*> GetGiftBoxViews() const override { return giftBoxViews; }
    void PlayBoardZoomOut() override;
    void FadeOutUI() override;
    void FadeInUI(bool withoutPlayButton) override;
    void FadeAllGiftboxVFX(bool start) override;
    void UpdateIndicatorsForLastStage() override;
    void SetMainPanelVisibleForLastStage() override;
    void SetAllGiftboxVisualsCompleted() override;
    void SetActiveStageIndicatorsForCompletion(bool status) override;

    Platform::Engine::Color CloseButtonIconColor() const override { return {1, 1, 1, 1}; }
    Platform::Engine::Color CloseButtonBackgroundColor() const override { return {0, 0, 0, 0}; }

    // The board in the popup (none before it is built or after it is destroyed) and its controller.
    Platform::Engine::GameObject* Board() const { return _gameControllerInstance.Get(); }
    MiniGameGameController* BoardController() const;
    const MiniGamePopupViewModel* ViewModel() const { return _viewModel ? &*_viewModel : nullptr; }
    const std::string& PopoverSequenceState() const { return _popoverState; }
    // Scales a group and its state: alpha, and interactive and blocking touches above 0.001.
    static void SetGroupVisible(Platform::Engine::CanvasGroup* group, bool visible);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Texts.
    Platform::Engine::Text* requirementText = nullptr;
    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::Text* timerText = nullptr;
    Platform::Engine::Text* stageText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Text* badgeTileCountText = nullptr;
    Platform::Engine::Text* gameplayMoveLeftCountText = nullptr;
    Platform::Engine::Text* gameplayMoveLeftText = nullptr;
    Platform::Engine::Text* gameplayStageText = nullptr;
    Platform::Engine::Text* watchAdsForMovementText = nullptr;
    Platform::Engine::Text* payForExtraMovementText = nullptr;
    Platform::Engine::Text* popoverText = nullptr;
    Platform::Engine::Text* failMessageText = nullptr;
    Platform::Engine::Text* successText = nullptr;
    // Canvas groups.
    Platform::Engine::CanvasGroup* stageHolderCG = nullptr;
    Platform::Engine::CanvasGroup* playCostCG = nullptr;
    Platform::Engine::CanvasGroup* selectionIndicatorCG = nullptr;
    Platform::Engine::CanvasGroup* playButtonCG = nullptr;
    Platform::Engine::CanvasGroup* badgeCG = nullptr;
    Platform::Engine::CanvasGroup* menuCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* gameplayCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* successCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* popoverCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* stageSuccessCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* buyExtraMovePanelCG = nullptr;
    Platform::Engine::CanvasGroup* failOverlayCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* mainPanelCanvasGroup = nullptr;
    // Others.
    // The golden ribbon of the stage messages (a template, copied per message; not owned).
    const GameplayFeedbackMessageView* stageFeedbackMessageView = nullptr;
    RoundedButtonView* playButtonView = nullptr;
    RoundedButtonView* buyExtraMovementButton = nullptr;
    RoundedButtonView* failReturnButton = nullptr;
    MiniGameStageUIHolder* stageUIHolder = nullptr;
    MinigamePopupAnimationController* basketTilesAnimationController = nullptr;
    Platform::Engine::RectTransform* stageIndicator = nullptr;
    Platform::Engine::RectTransform* arrowIndicator = nullptr;
    CoinHolderView* coinHolderView = nullptr;
    Platform::Engine::Image* extraMoveShadow = nullptr;
    Platform::Engine::Image* bowlImage = nullptr;
    std::vector<MiniGameGiftBoxView*> giftBoxViews;
    TooltipView* tooltipView = nullptr;
    Platform::Engine::Image* successImage = nullptr;
    Platform::Engine::Image* stageIndicatorImage = nullptr;
    Platform::Engine::Image* stageIndicatorArrowImage = nullptr;
    Platform::Engine::Image* playButtonPulseImage = nullptr;
    // Bowl bounce.
    float bowlSettleOffsetY = 15;
    float bowlSettleScaleFrom = 1.1f;
    float bowlSettleDuration = 0.4f;
    float bowlSettleRotationX = 0;
    float bowlSettleRotationY = 0;
    float bowlSettleRotationZ = 5;
    Platform::Tween::Ease bowlSettleEase = Platform::Tween::Ease::OutBack;
    // Colours.
    Platform::Engine::Color playButtonEnabledColor{0.82f, 0.55f, 0.22f, 1};
    Platform::Engine::Color playButtonDisabledColor{0.45f, 0.42f, 0.4f, 1};
    Platform::Engine::Color playButtonTextEnabledColor{1, 1, 1, 1};
    Platform::Engine::Color playButtonTextDisabledColor{0.8f, 0.8f, 0.8f, 1};
    SlidePopupColors slideColors{{0.16f, 0.14f, 0.2f, 1}, {0.3f, 0.28f, 0.34f, 1}, {0.36f, 0.55f, 0.35f, 1}, {0.72f, 0.3f, 0.26f, 1}};

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    MinigamePopupAnimation& Animation();
    void BuildGameplay(bool initializeBoard);
    bool InitializeGameplay();
    void DestroyGameplay(bool animateZoomOut);
    void ApplyMode(MiniGamePopupMode mode, bool isFreshStage);
    void StartIndicatorAnimation();
    void FitBoard(Platform::Engine::GameObject& board) const;
    void LiftBoardRenderers();
    void LiftRenderers(Platform::Engine::GameObject* root);
    void ResizeBuyButton();
    void FadeShaderGlobal(float from, float to);
    void PlayStageRibbon(const std::string& message, std::function<void()> onComplete, Platform::Engine::Color bgColor,
                         Platform::Engine::Color textColor, float duration, bool isEnd);
    void Keep(Platform::Tween::Sequence sequence);
    void Keep(Platform::Tween::Tween tween);

    std::optional<MiniGamePopupViewModel> _viewModel;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> _gameControllerInstance;
    std::optional<MiniGameBoardState> _activeBoardState;
    MiniGamePopupMode _currentMode = MiniGamePopupMode::Menu;
    bool _hasModeApplied = false;
    Platform::Tween::Sequence _activeModeSequence;
    std::int32_t _lastDisplayedMoveCount = -1;
    bool _isGameplayInitialized = false;
    bool _isCloseOverridden = false;
    ButtonStateColorData _playButtonStateColorData;
    std::string _previousStageText;
    std::string _lastStageText;
    bool _isIndicatorPositionSet = false;
    bool _allStagesFlag = false;
    std::unique_ptr<MinigamePopupAnimation> _animation;
    std::shared_ptr<CompoundTrack> _ambientTrack;
    std::function<void()> _buyClick;
    std::string _popoverState;   // "" idle, "in", "hold", "out"
    Platform::Tween::Sequence _popoverSequence;
    Platform::Tween::Sequence _indicatorTween;
    Platform::Tween::Sequence _bowlTween;
    Platform::Tween::Sequence _moveCountTween;
    std::vector<Platform::Tween::Sequence> _running;
    std::vector<Platform::Tween::Tween> _calls;
    std::vector<Platform::Engine::ObjectRef<Platform::Engine::GameObject>> _lifted;
    Platform::Engine::GameObject* _rayCamera = nullptr;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> _stageRibbon;   // the ribbon playing, if any
};

}  // namespace Game
