#pragma once

#include <functional>

#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class GameObject;
class Image;
class RectTransform;
class SkeletonAnimation;
}  // namespace Platform::Engine

namespace Game {

class ArenaEntrancePopupView;

// What the phoenix's entrance moves: the phoenix's parts, the popup it fades, the popup's own UI
// opening (built paused) and the entrance's sounds. The parts belong to the phoenix's and the
// popup's views.
struct ArenaEntranceAnimationModel {
    Platform::Engine::SkeletonAnimation* phoenixSkeletonAnimation = nullptr;
    Platform::Engine::GameObject* glareVFXObj = nullptr;
    Platform::Engine::GameObject* embersVFXObj = nullptr;
    Platform::Engine::GameObject* overlayVFXObj = nullptr;
    Platform::Engine::GameObject* flyingTrailObj = nullptr;
    Platform::Engine::GameObject* phoenixIdleVfxObj = nullptr;
    Platform::Engine::RectTransform* overlayVFXTransform = nullptr;
    Platform::Engine::Image* overlayVFXRenderer = nullptr;
    ArenaEntrancePopupView* arenaEntrancePopupView = nullptr;
    Platform::Tween::Sequence popupOpeningSequence;
    std::function<void()> themeChangeSoundAction;
    std::function<void()> phoenixFlightSoundAction;
    std::function<void()> phoenixAppearSoundAction;
};

}  // namespace Game
