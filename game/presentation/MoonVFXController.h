#pragma once

#include "game/presentation/VFXController.h"
#include "platform/engine/AnimationCurve.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// The moon of the multiple hint: a crescent that rises 20 units and turns 8 degrees back into its
// authored pose while fading in, with a specular shine sweeping across it and a glow around it, over
// a tinted full-screen panel; a full-screen image blocks touches until the rise lets them through
// (2.1 s in), and the moon fades out from 2.45 s. The tutorial's rise keeps the moon up, touches
// blocked, on the tutorial overlay until the tutorial fades it away.
class MoonVFXController final : public Platform::Engine::Cloneable<MoonVFXController, VFXController> {
public:
    static constexpr const char* TUTORIAL_SORTING_LAYER = "TutorialOverlay";

    Platform::Engine::Image* highlight1 = nullptr;
    Platform::Engine::Image* highlight2 = nullptr;
    Platform::Engine::Image* moonHintBg = nullptr;
    Platform::Engine::Image* moonImage = nullptr;
    Platform::Engine::Image* moonGlow = nullptr;
    Platform::Engine::Image* moonFadeImage = nullptr;
    Platform::Engine::GameObject* moonAnimationParent = nullptr;
    Platform::Engine::Canvas* moonCanvas = nullptr;
    Platform::Engine::RectTransform* moonRt = nullptr;
    Platform::Engine::AnimationCurve moonRotationCurve;
    Platform::Engine::AnimationCurve moonDisplacementCurve;
    Platform::Engine::AnimationCurve glowCurve;

    Platform::Engine::Image* Highlight1() const { return highlight1; }
    Platform::Engine::Image* Highlight2() const { return highlight2; }
    Platform::Engine::Image* MoonHintBg() const { return moonHintBg; }
    Platform::Engine::GameObject* MoonAnimationParent() const { return moonAnimationParent; }
    Platform::Engine::Canvas* MoonCanvas() const { return moonCanvas; }

    Platform::Tween::Sequence AnimateMoonRise();
    Platform::Tween::Sequence AnimateMoonRiseTutorial();
    Platform::Tween::Sequence AnimateMoonFadeAwayTutorial();

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    // Steps 1 to 6 of the rise: the lift, the turn, the fade-in, the glow and the shine.
    Platform::Tween::Sequence Rise();
};

}  // namespace Game
