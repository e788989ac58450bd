/*
 * Reads effect values from materials and property blocks and turns them into plain rings, ripples,
 * colours and thresholds. Each look is recognised by a property being present; without it the
 * function returns false, or the colour as it came. Rings and ripples are appended to the caller's
 * vectors, which are not cleared first. Nothing is kept between calls but the property ids, so
 * movement comes only from the time passed in.
 */
#include "platform/display/MaterialLooks.h"

#include <algorithm>
#include <cmath>

namespace Platform::Display {
namespace {

using Engine::Color;
using Engine::Material;

constexpr float kTwoPi = 6.28318530717958647692f;
// A LookRing has a single colour, so a fade is drawn as this many flat steps.
constexpr int kHaloBands = 4;
constexpr int kInnerBands = 3;
constexpr float kHaloPerSoftness = 0.005f;
constexpr float kInnerWidthUnit = 0.01f;

struct WheelIds {
    int radius = Material::PropertyToId("_WheelRadius");
    int softness = Material::PropertyToId("_WheelSoftness");
    int glowPower = Material::PropertyToId("_GlowPowerModifier");
    int emission = Material::PropertyToId("_EmissionMultiplier");
    int color = Material::PropertyToId("_WheelColor");
    int innerWidth = Material::PropertyToId("_WheelInnerWidth");
    int innerAlpha = Material::PropertyToId("_WheelInnerAlpha");
    int outlineWidth = Material::PropertyToId("_WheelOutlineWidth");
    int outlineColor = Material::PropertyToId("_WheelOutlineColor");
    int outlineAlpha = Material::PropertyToId("_WheelOutlineAlpha");
    int breathingPower = Material::PropertyToId("_BreathingPower");
    int breathingFrequency = Material::PropertyToId("_BreathingFrequency");
    int borderWidth = Material::PropertyToId("_BorderWidth");
    int animColor = Material::PropertyToId("_AnimColor");
    int reveal = Material::PropertyToId("_RevealValue");
    int progress = Material::PropertyToId("_Progress");
};

// Looked up once, on the first call, and shared by the wheel, the ripple's border, the reveal and
// the trail.
const WheelIds& Ids() {
    static const WheelIds ids;
    return ids;
}

float FloatOr(const Material& material, int id, float fallback) { return material.HasFloat(id) ? material.GetFloat(id) : fallback; }

Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

void WheelGlow(const Material& material, Color tinted, double time, std::vector<LookRing>& rings) {
    const WheelIds& id = Ids();
    // With power 0.1 and frequency 0.5, at 0.5 seconds the sine is 1 and the factor 1.1, so a
    // radius of 0.4 gives a rim of 0.44. A power above 1 can turn the factor negative, hence the
    // floor of 0 on the rim.
    const float breathing = 1 + material.GetFloat(id.breathingPower) *
                                    std::sin(kTwoPi * material.GetFloat(id.breathingFrequency) * static_cast<float>(time));
    const float rim = std::max(material.GetFloat(id.radius) * breathing, 0.0f);
    const float emission = FloatOr(material, id.emission, 1);

    // No wider than the rim, so that the innermost band cannot get a negative radius.
    const float innerWidth = std::clamp(material.GetFloat(id.innerWidth) * kInnerWidthUnit, 0.0f, rim);
    const float innerAlpha = material.GetFloat(id.innerAlpha) * tinted.a;
    if (innerWidth > 0 && innerAlpha > 0) {
        const Color wheel = material.HasColor(id.color) ? material.GetColor(id.color) : Color{1, 1, 1, 1};
        // The alpha of 0 is only a placeholder; each band sets its own.
        const Color lit{wheel.r * emission, wheel.g * emission, wheel.b * emission, 0};
        for (int k = 0; k < kInnerBands; ++k) {
            // Neighbouring bands share an edge, so they neither overlap nor leave a gap: a rim of
            // 0.45 and a width of 0.06 give 0.39 to 0.41, 0.41 to 0.43 and 0.43 to 0.45, at shares
            // of 1/6, 1/2 and 5/6.
            const float from = rim - innerWidth * static_cast<float>(kInnerBands - k) / kInnerBands;
            const float to = rim - innerWidth * static_cast<float>(kInnerBands - k - 1) / kInnerBands;
            const float share = (static_cast<float>(k) + 0.5f) / kInnerBands;   // brighter towards the rim
            rings.push_back({from, to, WithAlpha(lit, innerAlpha * share)});
        }
    }

    const float outlineWidth = std::clamp(material.GetFloat(id.outlineWidth) * 0.5f, 0.0f, rim);
    const Color outline = material.GetColor(id.outlineColor);
    const float outlineAlpha = outline.a * material.GetFloat(id.outlineAlpha) * tinted.a;
    // Lies inside the rim and comes after the inner glow, so it is drawn over it.
    if (outlineWidth > 0 && outlineAlpha > 0) rings.push_back({rim - outlineWidth, rim, WithAlpha(outline, outlineAlpha)});

    // The floor keeps the division below away from zero and bounds the halo at small powers.
    const float glowPower = std::max(FloatOr(material, id.glowPower, 1), 0.1f);
    // Softness 11 at power 2 gives 0.005 · 10 / 2 = 0.025. The halo is not cut at 0.5, so it can
    // reach past the square's edge.
    const float halo = kHaloPerSoftness * std::max(FloatOr(material, id.softness, 1) - 1, 0.0f) / glowPower;
    if (halo > 0 && tinted.a > 0) {
        for (int k = 0; k < kHaloBands; ++k) {
            // The four shares are 7/8, 5/8, 3/8 and 1/8.
            const float share = 1 - (static_cast<float>(k) + 0.5f) / kHaloBands;   // fainter outwards
            rings.push_back({rim + halo * static_cast<float>(k) / kHaloBands, rim + halo * static_cast<float>(k + 1) / kHaloBands,
                             WithAlpha(tinted, tinted.a * share)});
        }
    }
}

}  // namespace

bool MaterialLooks::ForImage(const Material& material, Color tinted, double time, std::vector<LookRing>& rings) {
    const WheelIds& id = Ids();
    // Tested first, so a material with both properties gets the wheel glow.
    if (material.HasFloat(id.radius)) {
        WheelGlow(material, tinted, time, rings);
        return true;
    }
    if (material.HasFloat(id.borderWidth)) {
        const float border = material.GetFloat(id.borderWidth);
        if (border >= 1) return false;
        // A border of 0.2 gives a ring from 0.4 to 0.5. At 0 or less no ring is added, yet the
        // result is still true, so the sprite is not drawn either.
        if (border > 0) rings.push_back({0.5f * (1 - border), 0.5f, tinted});
        return true;
    }
    return false;
}

Color MaterialLooks::BlackTint(const Engine::MaterialPropertyBlock& materialBlock, const Engine::MaterialPropertyBlock& block,
                               const Material* material, Color colour) {
    static const int black = Material::PropertyToId("_Black");
    Color tint{0, 0, 0, 0};
    // The first source that has the property supplies the whole tint; sources are not mixed.
    if (materialBlock.HasVector(black)) {
        tint = materialBlock.GetColor(black);
    } else if (block.HasVector(black)) {
        tint = block.GetColor(black);
    } else if (material != nullptr && material->HasColor(black)) {
        tint = material->GetColor(black);
    } else {
        return colour;
    }
    // The tint's alpha is a strength, not an opacity: at 1 a white slot moves 0.7 of the way to
    // black and ends at 0.3. The clamp stops it from going past the tint.
    const float k = std::clamp(tint.a * BLACK_MIX, 0.0f, 1.0f);
    return {colour.r + (tint.r - colour.r) * k, colour.g + (tint.g - colour.g) * k, colour.b + (tint.b - colour.b) * k, colour.a};
}

bool MaterialLooks::WaterRipples(const Engine::MaterialPropertyBlock& block, const Material* material, double time,
                                 std::vector<LookRipple>& ripples, float& aspect) {
    static const int slots[4] = {Material::PropertyToId("_Ripple0"), Material::PropertyToId("_Ripple1"),
                                 Material::PropertyToId("_Ripple2"), Material::PropertyToId("_Ripple3")};
    static const int aspectId = Material::PropertyToId("_Aspect");
    // Slot 0 alone decides the source, and the other slots and the aspect are then read from that
    // same source, so whoever sets the ripples must put them all in one place.
    const bool fromBlock = block.HasVector(slots[0]);
    const bool fromMaterial = !fromBlock && material != nullptr && material->HasVector(Material::IdToName(slots[0]));
    if (!fromBlock && !fromMaterial) return false;
    auto read = [&](int id) {
        return fromBlock ? block.GetVector(id) : material->GetVector(Material::IdToName(id));
    };
    aspect = read(aspectId).x;
    for (const int id : slots) {
        const Engine::Vector4 slot = read(id);
        if (slot.z < 0) continue;
        const float age = static_cast<float>(time) - slot.z;
        // Skips ripples that start later than `time` and those that have run out.
        if (age < 0 || age >= RIPPLE_SECONDS) continue;
        const float life = 1 - age / RIPPLE_SECONDS;
        const float alpha = RIPPLE_ALPHA * std::clamp(slot.w, 0.0f, 1.0f) * life;
        if (alpha <= 0) continue;
        // Started at 10 with amplitude 1, at 10.8 the age is 0.8 and the life 0.5: the alpha is
        // 0.35 and the radius 0.012 + 0.096 = 0.108.
        ripples.push_back({slot.x, slot.y, RIPPLE_WIDTH + age * RIPPLE_SPEED, RIPPLE_WIDTH, alpha});
    }
    return true;
}

bool MaterialLooks::Reveal(const Material& material, float& threshold, float& edge) {
    const int id = Ids().reveal;
    // The reveal value wins over the progress when a material has both. The outputs are written
    // only when the result is true.
    if (material.HasFloat(id)) {
        threshold = material.GetFloat(id);
        edge = REVEAL_EDGE;
        return true;
    }
    const int progress = Ids().progress;
    if (!material.HasFloat(progress)) return false;
    threshold = material.GetFloat(progress);
    edge = PROGRESS_EDGE;
    return true;
}

bool MaterialLooks::TrailLight(const Material& material, float& amount) {
    const int id = Ids().animColor;
    if (!material.HasFloat(id)) return false;
    // LitBand uses the amount as a mixing share, so it has to stay within 0 to 1.
    amount = std::clamp(material.GetFloat(id), 0.0f, 1.0f);
    return true;
}

Color MaterialLooks::LitBand(Color own, Color tint, float amount, float along) {
    // Mixed as premultiplied colours, so that half the light is half as bright over a clear band.
    const float litAlpha = tint.a * std::clamp(1 - along, 0.0f, 1.0f);
    const float alpha = own.a + (litAlpha - own.a) * amount;
    // Nothing is visible here, and the mix below would divide by zero.
    if (alpha <= 0) return {tint.r, tint.g, tint.b, 0};
    // Weights each colour by its alpha, then divides by the mixed alpha to get back to a straight
    // colour. A clear band under an opaque tint, with amount 0.5 at along 0.5, gets alpha 0.25 and
    // the tint's full colour, not a darkened one.
    auto mix = [&](float mine, float lit) { return (mine * own.a * (1 - amount) + lit * litAlpha * amount) / alpha; };
    return {mix(own.r, tint.r), mix(own.g, tint.g), mix(own.b, tint.b), alpha};
}

}  // namespace Platform::Display
