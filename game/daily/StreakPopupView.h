#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/daily/IStreakPopupView.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"

namespace Lanmere::Tandrel::View {
class Button;
}  // namespace Lanmere::Tandrel::View

namespace Platform::Engine {
class Animator;
class CanvasGroup;
class CloneMap;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class DailyStreakHighScoreView;
class DailyStreakProgressView;
class RoundedButtonView;

// The streak popup: the flame with the streak count, the header, the description, the row of day
// indicators and the longest streak; in the menu a close button, after a level a tap-to-continue
// line and a full-screen panel that closes. On the day after exactly one missed day the save
// section shows instead (save for coins or for an ad, or start over) with the coin counter, and the
// full-screen panel stays out of reach until a choice is made. Its template is built in code.
// The flame is a sprite sheet on an animator (its states "FlameOpening", "FlameIdle", "FlameShut" and
// "ShutIdle"); StreakAnimation plays the openings, the revive and the loss. Spawned for one opening.
// Main thread only.
class StreakPopupView final : public Platform::Engine::Cloneable<StreakPopupView, IStreakPopupView> {
public:
    static constexpr int INDICATOR_COUNT = 5;

    static StreakPopupView& MakeTemplate();
    static const StreakPopupView& Template();

    StreakPopupView() = default;
    StreakPopupView(const StreakPopupView& other) = default;

    void InitializeView(const StreakPopupModel& model, const StreakCoinCounterModel& coins) override;
    Platform::Engine::CanvasGroup* ReviveSection() const override { return reviveSection; }
    RoundedButtonView* ReviveWithAdsButton() const override { return reviveWithAdsButton; }
    RoundedButtonView* ReviveWithCoinsButton() const override { return reviveWithCoinsButton; }
    RoundedButtonView* StartOverButton() const override { return startOverButton; }
    void SetCoinHolderVisible(bool visible) override;
    void SetCloseButtonPanelVisible(bool visible) override;
    void SetStreakText(const std::string& text) override;
    void SetDescriptionText(const std::string& text) override;
    void HidePanelButton() override;
    void ReviveWithCoinsActivated(bool activated) override;
    void StreakReviveAnimation() override;
    void StreakLostAnimation() override;
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;

    // The indicator the animations focus on.
    int FocusedIndicator() const { return _focusedIndicator; }
    bool FullScreenCloseInteractable() const;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* streakText = nullptr;
    Platform::Engine::Text* previousStreakText = nullptr;   // the count that rolls away or in
    Platform::Engine::Animator* flameAnimator = nullptr;
    Platform::Engine::CanvasGroup* progressCanvasGroup = nullptr;
    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Text* tapToContinueText = nullptr;
    Platform::Engine::Image* flameImage = nullptr;
    DailyStreakProgressView* progressView = nullptr;
    DailyStreakHighScoreView* highScoreView = nullptr;
    Platform::Engine::CanvasGroup* reviveSection = nullptr;
    RoundedButtonView* reviveWithAdsButton = nullptr;
    RoundedButtonView* reviveWithCoinsButton = nullptr;
    RoundedButtonView* startOverButton = nullptr;
    Platform::Engine::GameObject* coinHolder = nullptr;
    Platform::Engine::Text* coinText = nullptr;
    Platform::Engine::Image* coinIcon = nullptr;
    Lanmere::Tandrel::View::Button* fullScreenCloseButton = nullptr;
    Platform::Engine::GameObject* closeButtonPanel = nullptr;

private:
    std::shared_ptr<struct StreakAnimationModel> AnimationModel();

    bool _isMenu = false;
    bool _isRevive = false;
    bool _isCountThree = false;
    int _count = 0;
    int _focusedIndicator = 0;
    Platform::Engine::Color _targetColor{1, 1, 1, 1};
    // The animations of this popup's openings, revive and loss: their sequences call back into them.
    std::vector<std::shared_ptr<class StreakAnimation>> _animations;
};

}  // namespace Game
