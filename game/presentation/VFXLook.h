#pragma once

#include <string>

#include "platform/engine/math/Color.h"

namespace Game {

// The kinds of templates in the effect catalogue, by the controller at their root.
enum class VFXKind {
    Particles = 0,       // VFXController with one particle system
    Ripple = 1,          // the button ripple (a UI disc), built by the button animations
    Orb = 2,             // OrbVFXController
    GlowOrb = 3,         // GlowOrbVFXController
    CardOrb = 4,         // CardOrbVFXController
    BackgroundGlow = 5,  // BackgroundGlowVFXController
    Moon = 6,            // MoonVFXController
    KoiBubble = 7,       // the koi bubble, built by the feature animations
};

// How a template of the effect catalogue looks, as the packaged asset gives it: its kind, colours,
// size in canvas units and, for particle effects, the burst (count, lifetime, speed, emission
// radius, a steady rate and looping); for orbs the trail ("Line", "Trail", "Image" or "None"), the
// extra glow layers and the ad and tutorial flags.
struct VFXLook {
    VFXKind kind = VFXKind::Particles;
    Platform::Engine::Color color{1, 1, 1, 1};
    Platform::Engine::Color glowColor{1, 1, 1, 1};
    float size = 10;
    int count = 10;
    float lifetime = 1;
    float speed = 50;
    float radius = 10;
    float rate = 0;
    bool loop = false;
    std::string trail = "Line";
    int glowLayers = 0;
    bool adOrb = false;
    bool tutorial = false;
};

}  // namespace Game
