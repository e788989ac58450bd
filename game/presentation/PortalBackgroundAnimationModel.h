#pragma once

#include <functional>
#include <memory>

#include "game/presentation/BaseAnimationModel.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {
class GameObject;
class Image;
class Material;
class SpriteRenderer;
}  // namespace Platform::Engine

namespace Game {

class VFXController;

// What the background change behind the portal is given by a background view handler: the mask
// material, the copy of the background that shows the next set and the current background, the
// handler's own holder and the mask (the end screen's mask image, which the end screen keeps).
// `portalMaskedMaterial` is carried and not read.
struct PortalBackgroundAnimationModel : BaseAnimationModel {
    std::shared_ptr<Platform::Engine::Material> portalMaskedMaterial;
    std::shared_ptr<Platform::Engine::Material> portalMaskMaterial;
    Platform::Engine::GameObject* backgroundSpriteClone = nullptr;
    Platform::Engine::GameObject* backgroundSpriteOriginal = nullptr;
    Platform::Engine::GameObject* backgroundHolder = nullptr;
    Platform::Engine::Image* maskReferenceSprite = nullptr;
};

// The opening through the portal: the mask and masked sprites that grow, the wave effect, the
// opening callback, the current background; `portalOpeningOnComplete` is not run by the animation.
struct PortalBackgroundOpeningAnimationModel : PortalBackgroundAnimationModel {
    Platform::Engine::Image* maskSprite = nullptr;
    Platform::Engine::SpriteRenderer* maskedSprite = nullptr;
    const VFXController* portalOpeningWaveVFX = nullptr;
    std::function<void()> portalOpeningEffect;
    Platform::Engine::GameObject* backgroundSprite = nullptr;
    std::function<void()> portalOpeningOnComplete;
};

// The portal's idle swirl on the background: its material (with "_portalAlpha", which the display
// turns into the swirl's alpha), the effect, the appear preset, where and how large the portal is,
// and the alpha to fade to.
struct PortalBackgroundIdleAnimationModel : PortalBackgroundAnimationModel {
    std::shared_ptr<Platform::Engine::Material> portalIdleVFXMaterial;
    VFXController* portalIdleVFXController = nullptr;
    AnimationPreset portalIdleAppearPreset;
    float referenceScale = 1.0f;
    Platform::Engine::Vector2 referencePosition;
    float fadeAlpha = 1.0f;
};

}  // namespace Game
