#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "game/profile/IRateUsPopupView.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class CanvasGroup;
class Text;
}  // namespace Platform::Engine

namespace Game {

class RateUsStarController;
class RateUsStarView;
class RoundedButtonView;
class TextButtonView;

// The rate-us popup: a centred card with a close button, the title, the description of the rating
// touched so far, five stars, the rate button and "not now"; its thank-you state (the second panel)
// shows its title, its description and, for a low rating, the feedback button. Initialize sets the
// texts and buttons (all four disabled) and makes one star controller per star; the opening (the
// popup's own, then the stars' intro) enables the buttons and the stars' input. Touching star i
// selects the stars up to it in order or deselects those above it and shows description i + 1.
// Main thread.
class RateUsPopupView final : public Platform::Engine::Cloneable<RateUsPopupView, IRateUsPopupView> {
public:
    static constexpr float WIDTH = 340.0f;
    static constexpr float HEIGHT = 440.0f;
    static constexpr float PANEL_FADE_SECONDS = 0.2f;
    static constexpr int STAR_COUNT = 5;

    static const RateUsPopupView& Template();

    RateUsPopupView();
    RateUsPopupView(const RateUsPopupView& other);
    ~RateUsPopupView() override;

    void InitializeRateUsPopup(const RateUsPopupModel& model) override;
    void InitializeFeedbackState(bool isFeedbackEnabled) override;
    void HighlightStars() override;
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;

    // The pointer entering star i (0 to 4).
    void OnStarTouched(int index);
    // Enables the buttons and the stars' input (the opening's middle).
    void EnableInput();
    int LastTouchedStar() const { return _lastTouched; }
    const std::vector<std::unique_ptr<RateUsStarController>>& StarControllers() const { return _stars; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* title = nullptr;
    Platform::Engine::Text* description = nullptr;
    Platform::Engine::Text* secondTitle = nullptr;
    Platform::Engine::Text* secondDescription = nullptr;
    std::array<RateUsStarView*, STAR_COUNT> starViews{};
    RoundedButtonView* rateButton = nullptr;
    TextButtonView* notNowButton = nullptr;
    RoundedButtonView* feedbackButton = nullptr;
    Platform::Engine::CanvasGroup* ratingPanel = nullptr;
    Platform::Engine::CanvasGroup* feedbackPanel = nullptr;

private:
    static RateUsPopupView& MakeTemplate();

    std::array<std::string, 6> _descriptions;
    std::function<void(int)> _onStarSelected;
    BaseButtonModel::Action _onStarAnimationStart;
    std::vector<std::unique_ptr<RateUsStarController>> _stars;
    int _lastTouched = 0;
};

}  // namespace Game
