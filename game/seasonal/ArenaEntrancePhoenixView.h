// Stand-in: shows the arena's phoenix's glare, embers, overlay and trail effects (comes with the arena's effects)
#pragma once

#include "platform/engine/Cloneable.h"

namespace Platform::Engine {
class GameObject;
class Image;
class RectTransform;
class SkeletonAnimation;
}  // namespace Platform::Engine

namespace Game {

// The arena's phoenix: a template with the phoenix's skeleton ("Skeletons/Phoenix": "wing_initial",
// "wing_opening", "wing_idle" and "wing_fly", drawn in the UI by its skeleton graphic), its glare,
// embers, overlay, flying trail and idle effect objects, and the overlay's rectangle and image. The
// effects are empty objects until their particles come with the arena's effects.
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
