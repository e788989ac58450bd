#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/engine/Texture2D.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector4.h"

namespace Platform::Engine {

// How a renderer's pixels mix with what lies below them: straight alpha ("over"), or added to it
// (glows, sparks: c = dst + src·a).
enum class BlendMode {
    Alpha = 0,
    Additive = 1,
};

// A material: named shader values (floats and colours) that a renderer draws with, a texture, a
// blend mode and a render queue. Renderers share their material until one asks for its own instance
// (BaseRenderer::GetMaterial), so that changing one renderer's values leaves the others alone.
//
// Property names are interned once into ids (PropertyToId) and may be used either way. Every value
// set is kept and readable; the display reads those that change the look:
// - "_Color": the main colour (white unless set), multiplied with the renderer's own colour;
// - "_Visibility", "_alphaMultiplier", "_portalAlpha": multipliers of the alpha, when set, and
//   "_Opacity", "_FillAlpha" (clamped to 0..1) too, and "_DissolveAmount" (0: whole, 1 or more:
//   dissolved away) takes the alpha down as it grows;
// - "_EmissionPower", "_EmissionMultiplier": multipliers of the brightness (red, green, blue), when set;
// - "_ColorLerp" (0 to 1, a flash) brightens the colour by up to half, "_RevealColorLerp" (0 to 1,
//   a plant stage's colours not yet revealed) by up to 80 %, "_GlowColor" brightens each
//   channel by up to 60 % of the glow's own (opaque black: no glow);
// - the texture "_MainTex" is the main texture; other textures and vectors are kept for the shader;
// - "_RevealValue" and "_Progress" on an image: how much of it shows from its bottom edge up;
// - the wheel glow's, the ripple's and the trail's values, which the display draws as looks of their
//   own (platform/display/MaterialLooks.h);
// - the global float "_ParticleAlpha" (SetGlobalFloat, 1 unless set) multiplies the alpha of particle
//   systems whose material reads it (SetReadsParticleAlpha: the background layers' particles).
// Main thread only.
class Material final {
public:
    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}

    // A copy of `other` (an instance): same values, its own from then on.
    static std::shared_ptr<Material> Instance(const Material& other);

    // The process-wide id of a property name (the same name always gives the same id).
    static int PropertyToId(std::string_view name);
    static const std::string& IdToName(int id);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool HasFloat(int id) const { return floats_.contains(id); }
    bool HasFloat(std::string_view name) const { return HasFloat(PropertyToId(name)); }
    // 0 for a value never set.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToId(name)); }
    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToId(name), value); }

    bool HasColor(int id) const { return colors_.contains(id); }
    bool HasColor(std::string_view name) const { return HasColor(PropertyToId(name)); }
    // White for "_Color" never set, clear black for any other colour never set.
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(PropertyToId(name)); }
    void SetColor(int id, Color value) { colors_[id] = value; }
    void SetColor(std::string_view name, Color value) { SetColor(PropertyToId(name), value); }

    bool HasVector(std::string_view name) const { return vectors_.contains(PropertyToId(name)); }
    // Zero for a vector never set.
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value) { vectors_[PropertyToId(name)] = value; }

    // The texture of that name ("_MainTex" is the main texture); nullptr for one never set.
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    bool HasTexture(std::string_view name) const { return GetTexture(name) != nullptr; }

    // The main colour ("_Color").
    Color MainColor() const { return GetColor(ColorId()); }
    void SetMainColor(Color value) { SetColor(ColorId(), value); }

    const std::shared_ptr<Texture2D>& MainTexture() const { return texture_; }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode blend) { blend_ = blend; }
    // The render queue (2000 opaque, 3000 transparent; the shader's 3000 unless set).
    int RenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    bool ReadsParticleAlpha() const { return readsParticleAlpha_; }
    void SetReadsParticleAlpha(bool reads) { readsParticleAlpha_ = reads; }

    // What the display multiplies a renderer's colour by: the main colour, its alpha multiplied by
    // the visibility, alpha and portal alpha multipliers (and the global particle alpha when `particle` and the
    // material reads it), its brightness by the emission multipliers.
    Color Tint(bool particle = false) const;

    // Global shader values, seen by every material (0 unless set; "_ParticleAlpha" 1 unless set).
    static float GetGlobalFloat(std::string_view name);
    static void SetGlobalFloat(std::string_view name, float value);
    // Forgets every global value (test fixtures, the end of the application).
    static void ResetGlobals();

    static int ColorId();

private:
    std::string name_;
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, Color> colors_;
    std::unordered_map<int, Vector4> vectors_;
    std::unordered_map<int, std::shared_ptr<Texture2D>> textures_;
    std::shared_ptr<Texture2D> texture_;
    BlendMode blend_ = BlendMode::Alpha;
    int renderQueue_ = 3000;
    bool readsParticleAlpha_ = false;
};

}  // namespace Platform::Engine
