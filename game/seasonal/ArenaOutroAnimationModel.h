#pragma once

#include <functional>

#include "game/presentation/VFXSortData.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class GameObject;
class Image;
class RectTransform;
class SkeletonAnimation;
}  // namespace Platform::Engine

namespace Game {

class ArenaExitPopupView;
class VFXController;

// What the phoenix's outro moves: the phoenix's parts, the popup it fades, the popup's opening
// sequence (built paused) and the phoenix's sounds. The parts belong to the phoenix's and the
// popup's views.
struct ArenaOutroAnimationModel {
    Platform::Engine::SkeletonAnimation* phoenixSkeletonAnimation = nullptr;
    Platform::Engine::GameObject* glareVFXObj = nullptr;
    Platform::Engine::GameObject* embersVFXObj = nullptr;
    Platform::Engine::GameObject* overlayVFXObj = nullptr;
    Platform::Engine::GameObject* flyingTrailObj = nullptr;
    Platform::Engine::GameObject* phoenixIdleVfxObj = nullptr;
    Platform::Engine::RectTransform* overlayVFXTransform = nullptr;
    Platform::Engine::Image* overlayVFXRenderer = nullptr;
    ArenaExitPopupView* arenaExitPopupView = nullptr;
    Platform::Tween::Sequence popupOpeningSequence;
    std::function<void()> phoenixFlightSoundAction;
    std::function<void()> phoenixAppearSoundAction;
    VFXController* nirvanaMeshMaskVFX = nullptr;
    // Where the spawned mesh-mask effect draws (the popup's effect sorting).
    VFXSortData sortData;
};

}  // namespace Game
