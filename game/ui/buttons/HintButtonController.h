#pragma once

#include <cstdint>
#include <memory>

#include "framework/context/Hooks.h"
#include "game/ui/buttons/BaseCircleButtonController.h"
#include "game/ui/buttons/HintButtonState.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Platform::Engine

namespace Game {

class BaseHintButtonView;
class ColorProvider;
class GameIconConfig;
class PlayerInventory;
struct ButtonAnimationModel;
struct GameSceneInitializedEvent;
struct HintButtonShineAnimationModel;
struct WheelCreatedEvent;

// The controller of a booster button beside the wheel (the hint button below, the multiple-hint
// button a twin of it). It picks the face from the booster count and its tutorial: the tutorial's
// face (and the button hidden and not interactable) until the booster's tutorial is done, the count
// badge while the player holds some, the price pill otherwise, each entry into the price sending the
// booster's ran-out event, also when the pill already shows. The button is not interactable from the
// scene's start until its connector enables it; a tap goes to the hint logic, which brings the new
// count back through HintCountChanged. When the wheel has been created, after everyone else, a shown
// button sends the centre and edge of its background as the effects' rain hit points. A service of
// the level screen's wide button context, constructed with its view; main thread only.
class BoosterButtonController : public BaseCircleButtonController, public Lanmere::Tandrel::IDismissible {
public:
    explicit BoosterButtonController(BaseHintButtonView* view);

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;
    // The booster icon, the colours and the price, the face for the current count, the visibility
    // by the tutorial, then the view's own wiring and sizing.
    void InitializeButton(const BaseButtonModel& model) override;

    void HintCountChanged(std::int32_t remainingHintCount, bool tutorialState);
    void SetButtonState(HintButtonState state, std::int32_t remainingHintCount);
    void SetTutorialState() { SetButtonState(HintButtonState::Tutorial, 0); }
    // Shows or hides the view and makes it interactable or not with it.
    void SetButtonStatus(bool status);
    void SetInteractable(bool interactable);
    void UpdateCoinPrice(std::int32_t newPrice);
    void PlayIdleAnimation();
    void OpenHintBadgeAnimation(const ButtonAnimationModel& model, const HintButtonShineAnimationModel& shine, int source);
    void BadgeStateChangeAnimation(const ButtonAnimationModel& model);

    HintButtonState GetHintButtonState() const { return _hintButtonState; }
    std::int32_t HintCoinPrice() const { return hintCoinPrice; }
    BaseHintButtonView* HintView() const { return _hintView; }
    Platform::Engine::RectTransform* ViewRectTransform() const;
    Platform::Engine::Image* ViewBGImage() const;
    Platform::Engine::Image* ViewIconImage() const;
    Platform::Engine::Image* BadgeImage() const;
    Platform::Engine::Image* BadgeIcon() const;
    Platform::Engine::RectTransform* BadgeBackgroundRectTransform() const;
    Platform::Engine::RectTransform* TextRectTransform() const;
    Platform::Engine::Text* BadgeText() const;
    bool IsInteractable() const;

protected:
    virtual std::int32_t BoosterCount() const = 0;
    virtual bool TutorialDone() const = 0;
    virtual std::shared_ptr<Platform::Engine::Sprite> FlatIcon() const = 0;
    virtual std::int32_t InitialPrice() const = 0;
    virtual void SendRanOutEvent() = 0;

    PlayerInventory* _playerInventory = nullptr;
    ColorProvider* _colorProvider = nullptr;
    GameIconConfig* _gameIconConfig = nullptr;

private:
    void OnGameSceneInitialized(const GameSceneInitializedEvent& event);
    void HandleRainHitPositions(const WheelCreatedEvent& event);

    BaseHintButtonView* const _hintView;
    HintButtonState _hintButtonState = HintButtonState::NotInitialized;
    std::int32_t hintCoinPrice = 0;
};

// The hint button: "Hint" boosters, the hint tutorial, the adaptive price (the hint logic updates
// it after each coin-paid hint and at every level) and HintRanOutEvent.
class HintButtonController final : public BoosterButtonController {
public:
    using BoosterButtonController::BoosterButtonController;

protected:
    std::int32_t BoosterCount() const override;
    bool TutorialDone() const override;
    std::shared_ptr<Platform::Engine::Sprite> FlatIcon() const override;
    std::int32_t InitialPrice() const override;
    void SendRanOutEvent() override;
};

}  // namespace Game
