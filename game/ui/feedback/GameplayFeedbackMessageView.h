#pragma once

#include <functional>

#include "game/ui/feedback/GameplayFeedbackMessageModel.h"
#include "game/ui/popups/BaseView.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

struct FeedbackAnimationModel;
struct GoldenFeedbackAnimationModel;

// The praise ribbon over the word preview: a rounded background sized to its text (text width + 32
// by 50), placed 28 units below the preview and risen back by the feedback animation; a golden
// ribbon has its own background colour and shows its pattern, ripple, stroke and glow, which a plain
// one hides. InitializeView places and fills it, Animate plays it and calls the model's completion
// at its end (the controller closes it then). The mini-game's stage messages use the same view
// through the two mini-game animations. Spawned for one ribbon and destroyed after it; the parts
// belong to the view's own hierarchy. Main thread only.
class GameplayFeedbackMessageView final : public Platform::Engine::Cloneable<GameplayFeedbackMessageView, BaseView> {
public:
    static constexpr float TEXT_MARGIN = 32.0f;
    static constexpr float HEIGHT = 50.0f;
    static constexpr Platform::Engine::Vector3 POSITION_OFFSET{0, 28, 0};
    static constexpr Platform::Engine::Color GOLDEN_BACKGROUND{0.882f, 0.871f, 0.388f, 1};

    // The view's template: a full-screen root, the ribbon's background with its text, and the golden
    // parts around it.
    static const GameplayFeedbackMessageView& Template();

    void InitializeView(const GameplayFeedbackMessageModel& model);
    Platform::Tween::Sequence Animate();
    Platform::Tween::Sequence AnimateMinigameStageCompleteFeedback();
    Platform::Tween::Sequence AnimateMinigameEndFeedback();

    bool IsGolden() const { return _isGolden; }
    Platform::Engine::Vector3 InitialPosition() const { return _initialPosition; }
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Parts set in the template.
    Platform::Engine::CanvasGroup* selfCanvasGroup = nullptr;
    Platform::Engine::Text* messageText = nullptr;
    Platform::Engine::Image* backgroundImage = nullptr;
    Platform::Engine::Image* glowImage = nullptr;
    Platform::Engine::Image* rippleImage = nullptr;
    Platform::Engine::Image* patternImage = nullptr;
    Platform::Engine::Image* strokeImage = nullptr;
    Platform::Tween::EaseFunction scaleInAnimationCurve;

private:
    GoldenFeedbackAnimationModel GoldenModel() const;
    FeedbackAnimationModel PlainModel() const;

    // Places the ribbon 28 units under the preview's world position and keeps that local place.
    void PlaceBelowPreview();

    Platform::Engine::Vector3 _worldPosition;
    Platform::Engine::Vector3 _initialPosition;
    std::function<void()> _onStart;
    std::function<void()> _onComplete;
    std::function<void()> _soundAction;
    float _animationDuration = 0.0f;
    bool _isGolden = false;
};

}  // namespace Game
