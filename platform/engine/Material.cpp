/*
 * Keeps shader values in maps keyed by property id and folds the set ones that change the look
 * into a single tint. Names pass through one process-wide table, so materials and property blocks
 * agree on the id of a name. Named textures share that table, except "_MainTex", which has a field
 * of its own. Global floats live in a second process-wide map keyed by the name itself and reach
 * the tint through the particle alpha. Neither table has a lock.
 */
#include "platform/engine/Material.h"

#include <algorithm>
#include <deque>

namespace Platform::Engine {
namespace {

// The two members are inverses: an id is the index of its name in `names`. Entries are never
// removed, so an id stays valid for the whole process.
struct PropertyTable {
    std::unordered_map<std::string, int> ids;
    // A deque keeps references to its elements valid when it grows at the end, which IdToName
    // relies on when it returns one.
    std::deque<std::string> names;
};

PropertyTable& Properties() {
    static PropertyTable table;
    return table;
}

std::unordered_map<std::string, float>& Globals() {
    static std::unordered_map<std::string, float> globals;
    return globals;
}

}  // namespace

std::shared_ptr<Material> Material::Instance(const Material& other) {
    auto copy = std::make_shared<Material>(other);
    // The suffix adds up: an instance of "Glow (Instance)" is named "Glow (Instance) (Instance)".
    // The copied maps are separate, but their texture pointers still lead to the same textures.
    copy->name_ = other.name_ + " (Instance)";
    return copy;
}

int Material::PropertyToId(std::string_view name) {
    PropertyTable& table = Properties();
    std::string key(name);
    if (auto found = table.ids.find(key); found != table.ids.end()) return found->second;
    // Read before the name is appended, so the first name gets 0 and the third gets 2.
    const int id = static_cast<int>(table.names.size());
    table.names.push_back(key);
    table.ids.emplace(std::move(key), id);
    return id;
}

const std::string& Material::IdToName(int id) {
    // Gives an id out of range something lasting to refer to, since the result is a reference.
    static const std::string none;
    const PropertyTable& table = Properties();
    return id >= 0 && static_cast<std::size_t>(id) < table.names.size() ? table.names[static_cast<std::size_t>(id)] : none;
}

int Material::ColorId() {
    static const int id = PropertyToId("_Color");
    return id;
}

float Material::GetFloat(int id) const {
    auto found = floats_.find(id);
    return found != floats_.end() ? found->second : 0.0f;
}

Color Material::GetColor(int id) const {
    auto found = colors_.find(id);
    if (found != colors_.end()) return found->second;
    return id == ColorId() ? Color{1, 1, 1, 1} : Color{};
}

Vector4 Material::GetVector(std::string_view name) const {
    // Even a read interns the name, so asking for a vector never set still adds an entry to the
    // table.
    const auto found = vectors_.find(PropertyToId(name));
    return found != vectors_.end() ? found->second : Vector4{};
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const {
    if (name == "_MainTex") return texture_;
    const auto found = textures_.find(PropertyToId(name));
    return found != textures_.end() ? found->second : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    if (name == "_MainTex") {
        texture_ = std::move(texture);
        return;
    }
    textures_[PropertyToId(name)] = std::move(texture);
}

Color Material::Tint(bool particle) const {
    static const int visibility = PropertyToId("_Visibility");
    static const int alphaMultiplier = PropertyToId("_alphaMultiplier");
    static const int portalAlpha = PropertyToId("_portalAlpha");
    static const int emissionPower = PropertyToId("_EmissionPower");
    static const int emissionMultiplier = PropertyToId("_EmissionMultiplier");
    Color tint = MainColor();
    float alpha = 1;
    float brightness = 1;
    // Looked up with find and not GetFloat: a missing value would read as 0 there and make the
    // material invisible.
    if (auto f = floats_.find(visibility); f != floats_.end()) alpha *= f->second;
    if (auto f = floats_.find(alphaMultiplier); f != floats_.end()) alpha *= f->second;
    if (auto f = floats_.find(portalAlpha); f != floats_.end()) alpha *= f->second;
    static const int opacity = PropertyToId("_Opacity");
    static const int fillAlpha = PropertyToId("_FillAlpha");
    if (auto f = floats_.find(opacity); f != floats_.end()) alpha *= std::clamp(f->second, 0.0f, 1.0f);
    if (auto f = floats_.find(fillAlpha); f != floats_.end()) alpha *= std::clamp(f->second, 0.0f, 1.0f);
    static const int dissolveAmount = PropertyToId("_DissolveAmount");
    // With a main alpha of 0.8, "_Visibility" 0.5 and "_DissolveAmount" 0.25, the alpha comes to
    // 0.8 * 0.5 * 0.75 = 0.3.
    if (auto f = floats_.find(dissolveAmount); f != floats_.end()) alpha *= std::clamp(1 - f->second, 0.0f, 1.0f);
    if (auto f = floats_.find(emissionPower); f != floats_.end()) brightness *= f->second;
    if (auto f = floats_.find(emissionMultiplier); f != floats_.end()) brightness *= f->second;
    if (particle && readsParticleAlpha_) alpha *= GetGlobalFloat("_ParticleAlpha");
    static const int colorLerp = PropertyToId("_ColorLerp");
    static const int glowColor = PropertyToId("_GlowColor");
    if (auto f = floats_.find(colorLerp); f != floats_.end()) brightness *= 1 + 0.5f * std::clamp(f->second, 0.0f, 1.0f);
    // A growing plant stage shows pale while its colours are not revealed yet.
    static const int revealColorLerp = PropertyToId("_RevealColorLerp");
    if (auto f = floats_.find(revealColorLerp); f != floats_.end()) brightness *= 1 + 0.8f * std::clamp(f->second, 0.0f, 1.0f);
    Color glow{0, 0, 0, 0};
    if (auto c = colors_.find(glowColor); c != colors_.end()) glow = c->second;
    // Glow works per channel on top of the shared brightness: a "_ColorLerp" of 0.5 gives 1.25,
    // and a glow red of 0.5 makes that 1.25 * 1.3 = 1.625 for red. The result is not clamped, so
    // channels may exceed 1. The glow's own alpha is not used.
    return {tint.r * brightness * (1 + 0.6f * glow.r), tint.g * brightness * (1 + 0.6f * glow.g),
            tint.b * brightness * (1 + 0.6f * glow.b), tint.a * alpha};
}

float Material::GetGlobalFloat(std::string_view name) {
    const auto& globals = Globals();
    auto found = globals.find(std::string(name));
    if (found != globals.end()) return found->second;
    return name == "_ParticleAlpha" ? 1.0f : 0.0f;
}

void Material::SetGlobalFloat(std::string_view name, float value) { Globals()[std::string(name)] = value; }

// Interned ids survive this, so ids cached in statics stay right.
void Material::ResetGlobals() { Globals().clear(); }

}  // namespace Platform::Engine
