// Stand-in: shows the arena's phoenix with its skeleton, glare, embers, overlay and trail effects (comes with the arena)
#pragma once

#include "platform/engine/Cloneable.h"

namespace Platform::Engine {
class GameObject;
class Image;
class RectTransform;
class SkeletonAnimation;
}  // namespace Platform::Engine

namespace Game {

// Stand-in of the arena's phoenix, as far as the arena exit popup uses it: a template with the
// phoenix's skeleton (animations "idle", "fly_out" and "wings_open", mixed 0.2 s into each other),
// its glare, embers, overlay, flying trail and idle effect objects, and the overlay's rectangle and
// image. The art and the effects' particles come with the arena.
class ArenaEntrancePhoenixView final : public Platform::Engine::Cloneable<ArenaEntrancePhoenixView> {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* FLY_OUT = "fly_out";
    static constexpr const char* WINGS_OPEN = "wings_open";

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
