#pragma once

#include <memory>

#include "game/tutorial/BasePanelTutorialView.h"
#include "game/tutorial/TutorialPlacementData.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class BackgroundAnimationService;
class HintButtonController;
class HintTutorialAnimation;
struct HintTutorialAnimationModel;
class MonoActionService;
class PulseHelper;
class SoundManager;
class TextAnimation;

// The hint tutorial's view: the tutorial fade, a glowing orb flying to the hint button, which is
// revealed above the fade with its rays and pulse, and the panel above the button with its text
// revealed character by character (placed only when its text comes in); the button takes taps once
// the orb and its reveal are over. Closing stops the entrance, fades the text out and lets the
// background's particles run at speed again. Spawned by its factory in the wide button context for
// one play; the parts belong to its hierarchy. Main thread only.
class HintTutorialView final : public Platform::Engine::Cloneable<HintTutorialView, BasePanelTutorialView> {
public:
    static constexpr float TEXT_FADE_OUT_DURATION = 0.2f;

    // The view's template: a full-screen root and the panel with its text.
    static const HintTutorialView& Template();

    void Inject(Lanmere::Tandrel::Injector& in);

    void SetTutorial(const PanelTutorialData& data) override;
    void AnimateOpening() override;
    void AnimateClosing() override;

    const Platform::Tween::Sequence& Sequence() const { return _sequence; }
    HintTutorialAnimation* Animation() const { return _animation.get(); }

private:
    void AnimateTextIn();

    HintButtonController* _hintButtonController = nullptr;
    PulseHelper* _pulseHelper = nullptr;
    MonoActionService* _monoActionService = nullptr;
    SoundManager* _soundManager = nullptr;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    TutorialPlacementData _tutorialPlacementData;
    std::shared_ptr<TextAnimation> _textAnimation;
    std::shared_ptr<HintTutorialAnimation> _animation;
    std::shared_ptr<HintTutorialAnimationModel> _animationModel;
    Platform::Tween::Sequence _sequence;
};

}  // namespace Game
