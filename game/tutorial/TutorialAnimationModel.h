#pragma once

#include <functional>
#include <string>

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/BaseAnimationModel.h"

namespace Platform::Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class PulseHelper;
class VFXController;

// What the tutorial animations run on: the speech bubble and its parts, the button a tutorial
// presents with its icon, the view's own area (its width scales orb paths), the bubble's move-in and
// the button's reveal presets, the reveal and pulse effect templates, and where the pulse is
// registered (the registry and the key, which every caller of the pulse supplies). The parts belong
// to the calling view; the caller fills a fresh model per run.
struct TutorialAnimationModel : BaseUIAnimationModel {
    Platform::Engine::RectTransform* tutorialBubbleRt = nullptr;
    Platform::Engine::RectTransform* tutorialButtonRt = nullptr;
    Platform::Engine::RectTransform* tutorialSelfRt = nullptr;
    Platform::Engine::Text* tutorialText = nullptr;
    Platform::Engine::Text* tutorialBubbleButtonText = nullptr;
    Platform::Engine::Text* tutorialBubbleTitleText = nullptr;
    Platform::Engine::Image* tutorialBubbleBodyBg = nullptr;
    Platform::Engine::Image* tutorialBubbleArrowImage = nullptr;
    Platform::Engine::Image* tutorialBubbleButtonBg = nullptr;
    Platform::Engine::Image* tutorialButtonImage = nullptr;
    Platform::Engine::Image* tutorialIconImage = nullptr;
    AnimationPreset tutorialBubbleMoveInPreset;
    AnimationPreset hintButtonRevealPreset;
    const VFXController* tutorialButtonRevealParticle = nullptr;
    const VFXController* tutorialButtonPulseParticle = nullptr;
    std::function<std::string()> tutorialNameKeyAction;
    PulseHelper* pulseHelper = nullptr;
};

// The shuffle tutorial's animation model: the action that lifts the button above the fade once it
// is revealed, and the panel text's reveal.
struct ShuffleTutorialAnimationModel : TutorialAnimationModel {
    Action canvasOverrideSortingAction;
    Action animateTextAction;
};

// The extra-word tutorial's animation model; it adds nothing.
struct ExtraWordsTutorialAnimationModel : TutorialAnimationModel {};

}  // namespace Game
