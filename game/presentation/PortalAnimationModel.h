#pragma once

#include <functional>
#include <memory>

#include "game/presentation/EndgameAnimationModel.h"

namespace Platform::Engine {
class Image;
class Material;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class FadeViewController;
class VFXController;

// What the portal's animations are given by the normal level-end screen, a new record per call: the
// discs, the progress ring and its glowing marker ring (with the marker's material, which has
// "_EmissionPower"), the rim flash and the cover glow, the container of the progress effect that
// turns with the fill, the scale-in presets, the completion's effect templates, the idle swirl and
// the progress effect the screen keeps, the old and new progress of the set and this level's gain,
// the sounds, the screen's fade panel controller and the background's mask sprite.
struct PortalAnimationModel : EndgameAnimationModel {
    Platform::Engine::Image* portalBg = nullptr;
    Platform::Engine::Image* portalMiddle = nullptr;
    Platform::Engine::Image* portalProgressImage = nullptr;
    Platform::Engine::Image* orbProgressImage = nullptr;
    Platform::Engine::Image* portalHitFresnelVFXImage = nullptr;
    Platform::Engine::Image* portalAbsorbGlowCoverImage = nullptr;
    Platform::Engine::RectTransform* portalBgRt = nullptr;
    Platform::Engine::RectTransform* portalMiddleRt = nullptr;
    Platform::Engine::RectTransform* portalVFXContainerRt = nullptr;
    AnimationPreset portalMiddleScaleInPreset;
    AnimationPreset portalBgScaleInPreset;
    const VFXController* portalOrbAbsorbVFX = nullptr;
    const VFXController* portalCompletionIdleVFX = nullptr;
    const VFXController* portalAbsorbGlowVFX = nullptr;
    VFXController* portalIdleVFXInstance = nullptr;
    VFXController* progressVFX = nullptr;
    float progressTarget = 0.0f;
    float currentProgress = 0.0f;
    float portalProgressStep = 0.0f;
    std::function<void()> portalProgressSound;
    std::function<void()> portalBeginSound;
    FadeViewController* fadeView = nullptr;
    std::shared_ptr<Platform::Engine::Material> orbProgressMaterial;
    Platform::Engine::Image* maskSpriteRender = nullptr;
};

}  // namespace Game
