#pragma once

#include <memory>

#include "game/tutorial/BasePanelTutorialView.h"
#include "game/tutorial/TutorialPlacementData.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class BackgroundAnimationService;
class ColorProvider;
class MonoActionService;
class MultipleHintButtonController;
class MultipleHintTutorialAnimation;
class MultipleHintTutorialController;
struct MultipleHintTutorialAnimationModel;
class PulseHelper;
class SoundManager;
class TextAnimation;

// The multiple-hint tutorial's view: the tutorial fade, a glowing orb crossing to the button, the
// moon rising over the screen, the button revealed above the fade with its pulse, and the panel
// above the button with its text revealed character by character (placed only when its text comes
// in); the button takes taps once the orb's way is over, and the game then waits, slowed, for the
// press. Its animation is the scene's shared one, so that the board's effect service finds the
// moon for the press. Closing completes the entrance, fades the text out and gives the game its
// time back; a view that opens after its tutorial has already ended (the button pressed while the
// view waited to open) plays no entrance, so nothing slows the game with no press to come. Spawned by its factory in the wide button context for one play; the parts belong to
// its hierarchy. Main thread only.
class MultipleHintTutorialView final : public Platform::Engine::Cloneable<MultipleHintTutorialView, BasePanelTutorialView> {
public:
    static constexpr float TEXT_FADE_OUT_DURATION = 0.2f;

    // The view's template: a full-screen root, the panel with its text and the orb's curves.
    static const MultipleHintTutorialView& Template();

    void Inject(Lanmere::Tandrel::Injector& in);

    void SetTutorial(const PanelTutorialData& data) override;
    void AnimateOpening() override;
    void AnimateClosing() override;

    const Platform::Tween::Sequence& Sequence() const { return _sequence; }

    // Set in the template.
    Platform::Engine::AnimationCurve tutorialOrbMoveXCurve;
    Platform::Engine::AnimationCurve tutorialOrbMoveYCurve;
    Platform::Engine::AnimationCurve orbGlowCurve;

private:
    void AnimateTextIn();

    MultipleHintButtonController* _multipleHintButtonController = nullptr;
    MultipleHintTutorialAnimation* _multipleHintTutorialAnimation = nullptr;
    MultipleHintTutorialController* _multipleHintTutorialController = nullptr;
    PulseHelper* _pulseHelper = nullptr;
    MonoActionService* _monoActionService = nullptr;
    SoundManager* _soundManager = nullptr;
    ColorProvider* _colorProvider = nullptr;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    TutorialPlacementData _tutorialPlacementData;
    std::shared_ptr<TextAnimation> _textAnimation;
    std::shared_ptr<MultipleHintTutorialAnimationModel> _animationModel;
    Platform::Tween::Sequence _sequence;
};

}  // namespace Game
