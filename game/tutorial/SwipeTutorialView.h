#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/tutorial/BaseTutorialView.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine {
class Canvas;
class GameObject;
class Image;
}  // namespace Platform::Engine

namespace Game {

class MonoActionService;
class SwipeTutorialAnimation;
class TextAnimation;
struct SwipeTutorialAnimationModel;
struct SwipeTutorialData;

// The swipe tutorial's view: a dark panel with the stage's text above the word preview, an orb that
// sweeps across the text as it appears, and a hand that traces the stage's word over the wheel's
// letters with a trail, over and over (1 s after the orb, and 1 s after a stage change). Pausing
// hides the hand and its trail; resuming restarts the hand from its first letter. The second stage
// fades the first text out and the second in, in the same panel. Closing fades the text out. The
// hand draws on its own canvas on "TutorialOverlay", above the lifted letters. Spawned by its
// factory for one play; the parts belong to its hierarchy. Main thread only.
class SwipeTutorialView final : public Platform::Engine::Cloneable<SwipeTutorialView, BaseTutorialView> {
public:
    static constexpr float HAND_DELAY = 1.0f;
    static constexpr float TEXT_FADE_OUT_DURATION = 0.2f;
    static constexpr int HAND_CANVAS_ORDER = 20;

    // The view's template: a full-screen root, the panel with its text, the trail and the hand with
    // its canvas.
    static const SwipeTutorialView& Template();

    void Inject(Lanmere::Tandrel::Injector& in);

    void SetTutorial(const SwipeTutorialData& data);
    void PauseAnimation() { StopHandAnimation(); }
    void ResumeAnimation() { StartHandAnimation(0); }
    void SetSecondStage(const SwipeTutorialData& data);
    void FadeText(float from, float to, float duration);
    void AnimateClosing() override;

    // The orb's two points around the panel text, in the text's parent space.
    std::vector<Platform::Engine::Vector3> GetOrbSwipePath() const;

    const std::vector<Platform::Engine::Vector3>& WheelSwipePath() const { return _wheelSwipePath; }
    bool OrbAnimationEnded() const { return _orbAnimationEnded; }
    const Platform::Tween::Sequence& HandSequence() const { return _tutorialHandSequence; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Parts set in the template.
    Platform::Engine::RectTransform* handHolder = nullptr;
    Platform::Engine::GameObject* swipeTrail = nullptr;
    Platform::Engine::Image* handImage = nullptr;
    Platform::Engine::Canvas* handCanvas = nullptr;

private:
    std::shared_ptr<SwipeTutorialAnimationModel> AnimationModel();
    void OnOrbAnimationEnd();
    void StartHandAnimation(float delay);
    void StopHandAnimation();

    MonoActionService* _monoActionService = nullptr;
    Platform::Tween::Sequence _tutorialSequence;
    Platform::Tween::Sequence _tutorialHandSequence;
    std::vector<Platform::Engine::Vector3> _wheelSwipePath;
    std::vector<Platform::Engine::Vector3> _orbSwipePath;
    bool _orbAnimationEnded = false;
    std::function<void()> _sweepSoundAction;
    std::function<void()> _entryOrOverlaySoundAction;
    Platform::Engine::Text* _animatedTextComponent = nullptr;
    std::shared_ptr<TextAnimation> _tutorialTextAnimation1;
    std::shared_ptr<TextAnimation> _tutorialTextAnimation2;
    std::shared_ptr<bool> _firstTextRevealed = std::make_shared<bool>(false);   // made anew per play
    std::shared_ptr<SwipeTutorialAnimation> _animation;
};

}  // namespace Game
