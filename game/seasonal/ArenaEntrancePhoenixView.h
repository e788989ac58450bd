#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace Platform::Engine {
class GameObject;
class Image;
class RectTransform;
class SkeletonAnimation;
}  // namespace Platform::Engine

namespace Game {

struct VFXSortData;

// The phoenix's embers: sparks (children of the effect object, each an image in the UI or a sprite
// renderer in the scene) that rise from below the phoenix, drift, shrink and fade out in turn,
// over and over while the object is active, on real time. `width` and `rise` are in the parent's
// units (the phoenix rectangle's in the UI, world units in the scene).
class PhoenixEmbers final : public Platform::Engine::Cloneable<PhoenixEmbers> {
public:
    static constexpr float LIFETIME = 1.6f;

    std::vector<Platform::Engine::GameObject*> sparks;
    float width = 160;
    float rise = 150;

    void Update() override;
    // Places the sparks for `seconds` of the effect's time.
    void Pose(float seconds);
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    float _time = 0;
};

// The arena's phoenix: a template with the phoenix's skeleton ("Skeletons/Phoenix": "wing_initial",
// "wing_opening", "wing_idle" and "wing_fly", drawn in the UI by its skeleton graphic), its glare,
// embers, overlay, flying trail and idle effect objects, and the overlay's rectangle and image. The
// glare is a warm light with rays behind the phoenix, the idle effect a softer halo, the embers
// sparks rising from below it (PhoenixEmbers) and the trail a streak beneath it; the pictures are
// tools/make_arena_pictures.py's. The overlay is carried clear (nothing lights it). Template() is
// the UI variant (a 240 x 240 rectangle, the skeleton drawn by its skeleton graphic);
// WorldTemplate() the scene's (the skeleton drawn by its skeleton renderer, 3.2 world units high,
// the effects sprite renderers, no overlay), which the arena exit popup places at the scene's root
// and sorts with its effects (SetSorting).
class ArenaEntrancePhoenixView final : public Platform::Engine::Cloneable<ArenaEntrancePhoenixView> {
public:
    static constexpr const char* SKELETON = "Skeletons/Phoenix";
    static constexpr const char* INITIAL = "wing_initial";
    static constexpr const char* IDLE = "wing_idle";
    static constexpr const char* FLY_OUT = "wing_fly";
    static constexpr const char* WINGS_OPEN = "wing_opening";
    // The phoenix's place is given in the units of the arena's scene: a tenth of the height of the
    // rectangle the phoenix stands in (its parent's), from the middle of it.
    static float WorldToLocal(const Platform::Engine::GameObject& phoenix, float units);

    static const ArenaEntrancePhoenixView& Template();
    static const ArenaEntrancePhoenixView& WorldTemplate();
    static constexpr float WORLD_HEIGHT = 3.2f;

    // The scene variant's renderers draw on the layer of `sort`, from its order up (effects behind
    // the phoenix, the embers in front); nothing in the UI variant.
    void SetSorting(const VFXSortData& sort);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::SkeletonAnimation* PhoenixSkeletonAnimation = nullptr;
    Platform::Engine::GameObject* GlareVFXObj = nullptr;
    Platform::Engine::GameObject* EmbersVFXObj = nullptr;
    Platform::Engine::GameObject* OverlayVFXObj = nullptr;
    Platform::Engine::GameObject* FlyingTrailObj = nullptr;
    Platform::Engine::GameObject* PhoenixIdleVfxObj = nullptr;
    Platform::Engine::RectTransform* OverlayVFXTransform = nullptr;
    Platform::Engine::Image* OverlayVFXRenderer = nullptr;
};

}  // namespace Game
