#pragma once

#include "framework/listeners/Listener.h"
#include "game/presentation/AnimationPreset.h"

namespace Platform::Engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class BackgroundAnimationService;

// What a menu feature button hands its first appearance: its rectangle (the pulse effect goes under
// it), the bubble (its background), the button image (its back icon) and the icon (its front icon),
// the pulse effect's template, the primary preset, the start and completion callbacks, the animated
// background and the background colour's alpha. Nothing is owned; the parts belong to the view.
struct MenuButtonIntroAnimationModel {
    using Action = Lanmere::Tandrel::ListenerList<void()>;

    Platform::Engine::RectTransform* tutorialSelfRt = nullptr;
    Platform::Engine::Image* tutorialBubbleArrowImage = nullptr;
    Platform::Engine::Image* tutorialButtonImage = nullptr;
    Platform::Engine::Image* tutorialIconImage = nullptr;
    const Platform::Engine::GameObject* tutorialButtonPulseParticle = nullptr;
    AnimationPreset primaryAnimationPreset;
    Action onStartCallback;
    Action onCompleteCallback;
    BackgroundAnimationService* backgroundAnimationService = nullptr;
    float backgroundColorAlpha = 1.0f;
};

}  // namespace Game
