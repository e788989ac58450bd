#pragma once

#include <memory>

#include "game/tutorial/BaseTutorialView.h"
#include "game/tutorial/ButtonTutorialData.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class BackgroundAnimationService;
class OrbButtonTutorialAnimation;
class SoundManager;

// The view of the six menu-button tutorials: a full-screen view without text over which the orb
// button tutorial animation runs (the orb comes in, circles the button and reveals it with the
// button's own intro); the animation's end calls the record's completion, closing does nothing of
// its own. The record says the button, its side and how the orb treats it; a record that restores
// icon colours (the profile's) keeps the colours the button's back and front icons have when it
// arrives and puts them back just before the button's intro. One template for all six; spawned by
// its factory in the menu's button context for each play. Main thread only.
class ButtonTutorialView final : public Platform::Engine::Cloneable<ButtonTutorialView, BaseTutorialView> {
public:
    // The view's template: a full-screen root; the orb's ring grows along an in-out sine.
    static const ButtonTutorialView& Template();

    void Inject(Lanmere::Tandrel::Injector& in);

    void InitializeTutorial(const ButtonTutorialData& data);
    void AnimateOpening() override;
    void AnimateClosing() override {}
    void SetPanelSize() override {}

    const ButtonTutorialData& TutorialData() const { return _tutorialData; }
    Platform::Tween::Sequence Sequence() const { return _sequence; }

    Platform::Engine::AnimationCurve orbGlowCurve;   // set in the template
    Platform::Engine::Color frontImageColor;
    Platform::Engine::Color backImageColor;

private:
    SoundManager* _soundManager = nullptr;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    ButtonTutorialData _tutorialData;
    std::shared_ptr<OrbButtonTutorialAnimation> _animation;
    Platform::Tween::Sequence _sequence;
};

}  // namespace Game
