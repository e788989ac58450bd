/*
 * Declares the calls through which the mini-game popup is driven without naming the concrete view
 * class. Data goes in as view models, texts and counts, and user actions and the ends of
 * animations come back through std::function callbacks. Apart from the constructors everything
 * declared here is pure virtual, so a concrete view has to implement each call, and a new one
 * added here breaks every implementer until it follows.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/popups/BasePopupView.h"
#include "platform/engine/math/Color.h"

namespace Game {

// Declarations are enough here because these types appear only in signatures, pointers and
// containers passed by reference. Code that calls or implements a method with one of them by
// value, such as GetSlidePopupColors, needs the full definition.
class MiniGameGiftBoxView;
struct CoinHolderViewModel;
struct CompoundTrack;
struct MiniGameGiftBoxData;
struct MiniGamePopupViewModel;
struct SlidePopupColors;
// The underlying type must match the one in the enum's definition; fixing it is what lets the enum
// be passed by value here.
enum class MiniGamePopupMode : std::int32_t;

// The mini-game popup's view as its controller sees it (MiniGamePopupView).
class IMiniGamePopupView : public BasePopupView {
public:
    virtual void InitializeView(const MiniGamePopupViewModel& viewModel) = 0;
    virtual void SetPlayButtonInteractable(bool canPlay, bool updateVisualState) = 0;
    virtual void UpdateRequirement(const std::string& text) = 0;
    virtual void RefreshPlayLabel(const std::string& label) = 0;
    virtual void EnableGameplayInput(bool enabled) = 0;
    virtual void UpdateAttemptCount(std::int32_t attempts) = 0;
    virtual void StartGameplaySession(std::function<void()> onComplete) = 0;
    virtual void ShowMenuMode(MiniGamePopupMode mode) = 0;
    virtual void ShowGameplayMode(bool isFreshStage) = 0;
    virtual bool IsInGameplayMode() const = 0;
    virtual void UpdateBadgeTileCount(std::int32_t count) = 0;
    virtual void OverrideCloseClickToBack(std::function<void()> onBack) = 0;
    virtual void RestoreDefaultCloseClick() = 0;
    virtual void SetCloseButtonActive(bool active) = 0;
    virtual void UpdateGameplayMoveCount(std::int32_t movesRemaining) = 0;
    virtual void InitializeCoinHolder(const CoinHolderViewModel& model) = 0;
    // Both ends of the change are passed, so an implementation can count from one to the other
    // without remembering the last amount.
    virtual void UpdateCoinHolderText(std::int32_t oldAmount, std::int32_t newAmount) = 0;
    virtual void SetupBuyExtraMoveButton(std::function<void()> onClick, std::int32_t cost) = 0;
    virtual void SetBuyExtraMoveActive(bool active, bool canAffordCoins, std::int32_t cost) = 0;
    virtual void AddExtraMove() = 0;
    virtual void SetMainPanelVisible(bool visible) = 0;
    virtual void SetMenuVisible() = 0;
    virtual void ShowFailOverlay(std::function<void()> onDismiss) = 0;
    virtual void ShowInsufficientStonesPopover() = 0;
    virtual SlidePopupColors GetSlidePopupColors() const = 0;
    virtual void ShowStageAdvanceAnimations() = 0;
    virtual void ShowAllStagesCompleteSequence(std::function<void()> onComplete) = 0;
    virtual void ShowSuccessSequence(std::function<void()> onComplete) = 0;
    virtual void ShowStageFeedbackMessage(const std::string& message, std::function<void()> onComplete, Platform::Engine::Color bgColor,
                                          Platform::Engine::Color textColor, float duration) = 0;
    virtual void ShowMinigameEndFeedbackMessage(const std::string& message, std::function<void()> onComplete, Platform::Engine::Color bgColor,
                                                Platform::Engine::Color textColor, float duration) = 0;
    virtual void InitializeGiftBoxes(const std::vector<MiniGameGiftBoxData>& data) = 0;
    // The elements of a std::vector<bool> are packed bits, so read them as bool values; there is
    // no bool in memory to point at.
    virtual void UpdateGiftBoxStates(std::int32_t completedStageIndex, const std::vector<bool>& claimed) = 0;
    // The caller shares ownership, so a kept pointer holds the track alive even after the view is
    // gone.
    virtual std::shared_ptr<CompoundTrack> AmbientTrack() const = 0;
    virtual void UnlockGiftBox(std::int32_t index) = 0;
    virtual void ShowInsufficientStoneAnimateBowl() = 0;
    // The list is a fresh vector for each call, but its entries are plain pointers that do not
    // keep the gift box views alive.
    virtual std::vector<MiniGameGiftBoxView*> GetGiftBoxViews() const = 0;
    virtual void PlayBoardZoomOut() = 0;
    virtual void FadeOutUI() = 0;
    virtual void FadeInUI(bool withoutPlayButton) = 0;
    virtual void FadeAllGiftboxVFX(bool start) = 0;
    virtual void UpdateIndicatorsForLastStage() = 0;
    virtual void SetMainPanelVisibleForLastStage() = 0;
    virtual void SetAllGiftboxVisualsCompleted() = 0;
    virtual void SetActiveStageIndicatorsForCompletion(bool status) = 0;

protected:
    // Declaring the copy constructor below removes the implicit default one, so it is asked for
    // explicitly. Both are protected: only derived views can construct or copy this part.
    IMiniGamePopupView() = default;
    IMiniGamePopupView(const IMiniGamePopupView& other) = default;
};

}  // namespace Game
