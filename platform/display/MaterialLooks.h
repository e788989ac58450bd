#pragma once

#include <vector>

#include "platform/engine/Material.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/math/Color.h"

namespace Platform::Display {

// A ring about the middle of a rectangle's unit square, drawn in one colour: its radii are fractions
// of the square's side (0.5 reaches the edges; an inner radius of 0 makes a disc).
struct LookRing {
    float inner = 0;
    float outer = 0;
    Engine::Color color;
};

// A water ripple: a ring about a point of the view (u, v from 0 to 1, v up), its radius and width in
// view heights, its alpha by its age and amplitude.
struct LookRipple {
    float u = 0;
    float v = 0;
    float radius = 0;
    float width = 0;
    float alpha = 0;
};

// The looks of the effect shaders, which the display draws from their materials' values in place of
// the image's sprite:
// - the wheel glow (a material with "_WheelRadius"): at the wheel's rim (the radius, times
//   1 + "_BreathingPower" · sin(2π · "_BreathingFrequency" · time)) an inner glow "_WheelInnerWidth"
//   hundredths of the side wide in "_WheelColor" at "_WheelInnerAlpha" (brightened by
//   "_EmissionMultiplier"), fading inwards; an outline half of "_WheelOutlineWidth" wide in
//   "_WheelOutlineColor" at "_WheelOutlineAlpha"; and a halo in the image's colour (its brightness
//   the emission's) reaching 0.005 · ("_WheelSoftness" − 1) / "_GlowPowerModifier" beyond the rim,
//   fading outwards. At the initial values (softness 1, widths and alphas 0) nothing shows;
// - the ripple (a material with "_BorderWidth"): a ring of that share of the disc's radius, from the
//   rim inwards (1 or more: the whole disc, drawn as the sprite; 0 or less: nothing).
// Rings are appended in drawing order, the colours before the canvas groups' alpha.
class MaterialLooks {
public:
    // Whether the material has a look of its own; `rings` then holds what to draw instead of the
    // sprite (possibly nothing). `tinted` is the image's colour times the material's tint, `time`
    // the application's time in seconds.
    static bool ForImage(const Engine::Material& material, Engine::Color tinted, double time, std::vector<LookRing>& rings);

    // The water's ripples, read from the renderer's property block, else its material: the slots
    // "_Ripple0".."_Ripple3", each (u, v, start time, amplitude) with a start time below 0 for an empty
    // slot, and "_Aspect" (x: the view's width over its height). False when neither holds "_Ripple0".
    // A ripple started at or before `time` (the application's time) and younger than RIPPLE_SECONDS
    // is a ring about (u, v) that widens at RIPPLE_SPEED view heights a second while it fades, its
    // alpha RIPPLE_ALPHA times the amplitude (at most 1) at its start. `aspect` is the aspect read.
    static constexpr float RIPPLE_SECONDS = 1.6f;
    static constexpr float RIPPLE_SPEED = 0.12f;
    static constexpr float RIPPLE_WIDTH = 0.012f;
    static constexpr float RIPPLE_ALPHA = 0.7f;
    static bool WaterRipples(const Engine::MaterialPropertyBlock& block, const Engine::Material* material, double time,
                             std::vector<LookRipple>& ripples, float& aspect);

    // The dark-patch colour of the koi shader, "_Black" (r, g, b, strength), read from the block of
    // material 0, else the renderer's block, else the material: each slot's colour moves toward
    // (r, g, b) by BLACK_MIX times the strength (transparent black leaves it as it is). `colour` is
    // the slot's colour; its alpha is kept.
    static constexpr float BLACK_MIX = 0.7f;
    static Engine::Color BlackTint(const Engine::MaterialPropertyBlock& materialBlock, const Engine::MaterialPropertyBlock& block,
                                   const Engine::Material* material, Engine::Color colour);

    // The reveal (a material with "_RevealValue", a threshold r): the image shows from its bottom
    // edge up to r of its height and fades out over the next REVEAL_EDGE, in REVEAL_BANDS steps; r of
    // −REVEAL_EDGE or less shows nothing, 1 or more the whole image. Simple images only.
    // The plant shader's growth ("_Progress", a value that starts at −0.15) reveals the same way
    // over a narrower edge, PROGRESS_EDGE, so that −0.15 shows nothing. `edge` is the edge read.
    static constexpr float REVEAL_EDGE = 0.5f;
    static constexpr float PROGRESS_EDGE = 0.15f;
    static constexpr int REVEAL_BANDS = 8;
    static bool Reveal(const Engine::Material& material, float& threshold, float& edge);

    // The trail's lighting ("_AnimColor", 0 to 1) when the material has one: the band's colour then
    // goes from its own towards the material's tint fading from the head (1) to the tail (0), by
    // that share.
    static bool TrailLight(const Engine::Material& material, float& amount);
    // The band's colour `own` (already tinted) lit by `amount` at `along` (0 head, 1 tail).
    static Engine::Color LitBand(Engine::Color own, Engine::Color tint, float amount, float along);
};

}  // namespace Platform::Display
