#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"

namespace Lanmere::Tandrel::View { class Button; }
namespace Platform::Engine {
class BaseRenderer;
class CanvasGroup;
class CloneMap;
class GameObject;
class Graphic;
class Image;
class Material;
class RectTransform;
class Sprite;
}  // namespace Platform::Engine

namespace Game {

// One portal item of the explore gallery's scroll: its picture (bgImage), canvas group, border,
// inner glow, loading mask and rotating circle, the portal's mesh and idle particles with their
// materials (or their forms on the canvas), the button a tap on the picture goes through, and what it shows (CurrentDataIndex,
// IsBgLoaded, IsLocked). OnSpriteLoaded sets a picture unless one is loaded already.
// When it starts it takes its first child as the part it scales (_target), gives the portal mesh its
// own copy of the idle material with "_portalAlpha" 0 and the particles their own copy of the
// particle material in clear white, clears the inner glow (keeping its colour) and makes the border
// clear white. Each frame it eases _target's scale towards its goal: with x the target's distance
// from the screen's middle in the scene's units (a tenth of the canvas's height), c = x clamped to
// [centerMinX, centerMaxX] and t = |x - c| x 0.5 clamped to [0, 1], the goal is maxScale + (minScale
// - maxScale) x t, reached by the share f = frame time x lerpSpeed (clamped to [0, 1]) of the way
// each frame. So a portal in the middle band grows towards 1 and one 2 units beyond it shrinks
// towards 0.8. The parts are set in the template. Main thread only.
class ExploreScrollItemView final : public Platform::Engine::Cloneable<ExploreScrollItemView> {
public:
    static constexpr float MIN_SCALE = 0.8f;
    static constexpr float SCALE_LERP_SPEED = 5;
    static constexpr const char* PORTAL_ALPHA = "_portalAlpha";

    void OnSpriteLoaded(std::shared_ptr<Platform::Engine::Sprite> picture);

    void Start() override;
    void Update() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // The scale's goal for a target `x` units from the screen's middle.
    float GoalScale(float x) const;
    // One frame's easing of `scale` towards `goal` over `frameSeconds`.
    float EaseScale(float scale, float goal, float frameSeconds) const;
    // The target's distance from the screen's middle in the scene's units.
    float TargetX() const;
    Platform::Engine::RectTransform* Target() const { return _target; }

    float centerMinX = -0.3f;
    float centerMaxX = 0.3f;
    float minScale = MIN_SCALE;
    float maxScale = 1;
    float lerpSpeed = SCALE_LERP_SPEED;

    Platform::Engine::BaseRenderer* portalMeshRenderer = nullptr;
    Platform::Engine::BaseRenderer* portalIdleParticleSystemRenderer = nullptr;
    // The same two drawn on a canvas (a screen-space gallery covers scene renderers): they get the
    // same material copies as the renderers.
    Platform::Engine::Graphic* portalMeshGraphic = nullptr;
    std::vector<Platform::Engine::Graphic*> portalIdleParticleGraphics;
    std::shared_ptr<Platform::Engine::Material> portalIdleMaterial;
    std::shared_ptr<Platform::Engine::Material> particleMaterial;
    std::shared_ptr<Platform::Engine::Material> portalMaterialInstance;
    std::shared_ptr<Platform::Engine::Material> particleMaterialInstance;

    Platform::Engine::Image* bgImage = nullptr;
    Platform::Engine::CanvasGroup* cg = nullptr;
    Platform::Engine::Image* borderImage = nullptr;
    Platform::Engine::Image* innerGlowImage = nullptr;
    Platform::Engine::GameObject* loadingMaskParent = nullptr;
    Platform::Engine::RectTransform* loadingRotateCircle = nullptr;
    Lanmere::Tandrel::View::Button* button = nullptr;
    Platform::Engine::RectTransform* centerReference = nullptr;

    std::int32_t CurrentDataIndex = -1;
    bool IsBgLoaded = false;
    bool IsLocked = false;

private:
    Platform::Engine::RectTransform* _target = nullptr;
};

}  // namespace Game
