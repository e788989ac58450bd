/*
 * Reads the descriptions of the animated background layers from JSON and builds the effect objects
 * from them. FromJson parses the text into the stored records and copies them into the config's
 * looks. Make turns a look into a template object the first time its name is asked for, keeps it
 * in templates_, and hands out a new instance on every call that finds the name. The public
 * getters only choose the name and the fallback mark. When the text is missing or unreadable the
 * config stays empty, and each getter then returns nullptr.
 */
#include "game/presentation/BackgroundAnimationConfig.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "game/presentation/BackgroundAnimationVFXController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture2D.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/json/JsonMarkers.h"
#include "sdk/core/json/TextMap.h"
#include "sdk/core/logging/Log.h"

namespace Game {

namespace {

using Lanmere::Corvane::Tools::TextMap;
using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Material;

// The starting values repeat those of ParticleLook, so a change to one set belongs in the other as
// well. The colour stays a plain list here until ColorFrom gives it four components.
struct StoredParticles {
    std::vector<float> color;
    float size = 0.1f;
    float rate = 5;
    float lifetime = 5;
    float speed = 0.2f;
    float radius = 4;
    float y = 0;
    bool unscaledTime = false;
    bool tierDependent = false;
    // The strings are the keys in the stored text; a member may be renamed freely, but changing
    // its string breaks the link to existing data.
    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("color", color);
        v("size", size);
        v("rate", rate);
        v("lifetime", lifetime);
        v("speed", speed);
        v("radius", radius);
        v("y", y);
        v("unscaledTime", unscaledTime);
        v("tierDependent", tierDependent);
    }
};

struct StoredLayer {
    std::vector<StoredParticles> particles;
    std::vector<float> water;
    std::vector<float> aurora;
    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("particles", particles);
        v("water", water);
        v("aurora", aurora);
    }
};

struct StoredBackgroundAnimationConfig {
    std::vector<std::string> backgroundAnimationNames;
    std::string fallback;
    std::string arena;
    std::string daily;
    TextMap<StoredLayer> templates;
    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("backgroundAnimationNames", backgroundAnimationNames);
        v("fallback", fallback);
        v("arena", arena);
        v("daily", daily);
        v("templates", templates);
    }
};

// Components the list lacks become 1, and those past the fourth are ignored: {0.2, 0.5} gives
// (0.2, 0.5, 1, 1), and an empty list gives opaque white.
Color ColorFrom(const std::vector<float>& c) {
    return {c.size() > 0 ? c[0] : 1.0f, c.size() > 1 ? c[1] : 1.0f, c.size() > 2 ? c[2] : 1.0f, c.size() > 3 ? c[3] : 1.0f};
}

GameObject& TemplateChildOf(GameObject& parent, const char* name) {
    GameObject& child = GameObject::CreateTemplate(name);
    child.SetParent(&parent, false);
    return child;
}

// A band across the picture (water at the bottom, aurora at the top): a soft-edged strip texture
// tinted by its material, whose "_alphaMultiplier" the service fades.
Platform::Engine::SpriteRenderer& Band(GameObject& root, const char* name, Color color, float y, float height, bool fadeUp) {
    GameObject& object = TemplateChildOf(root, name);
    object.SetLocalPosition({0, y, 0});
    auto texture = std::make_shared<Platform::Engine::Texture2D>(4, 16);
    auto& pixels = texture->EditPixels();
    // With fadeUp the alpha climbs from 0 at row 0 to 255 at row 15; without it the ramp runs from
    // 255 down to 0. The colour is white throughout, so the tint comes from the material alone.
    for (int row = 0; row < 16; ++row) {
        const float t = static_cast<float>(row) / 15.0f;   // 0 at the top row
        const float alpha = fadeUp ? t : 1.0f - t;
        for (int x = 0; x < 4; ++x) pixels[static_cast<std::size_t>(row * 4 + x)] = {255, 255, 255, static_cast<std::uint8_t>(alpha * 255)};
    }
    auto& renderer = object.AddComponent<Platform::Engine::SpriteRenderer>();
    // The pixels per unit are chosen so that the 16 rows span `height`, and the x scale then
    // stretches the strip to 12 units. For a height of 1.6 that is 10 pixels per unit, so the 4
    // columns are 0.4 wide and the scale is 12 / 0.4 = 30.
    renderer.SetSprite(Platform::Engine::Sprite::Create(texture, {0, 0, 4, 16}, {0.5f, 0.5f}, 16.0f / height));
    object.SetLocalScale({12.0f / (4.0f / (16.0f / height)), 1, 1});
    auto material = std::make_shared<Material>(name);
    material->SetMainColor(color);
    material->SetFloat("_alphaMultiplier", 1.0f);
    renderer.SetSharedMaterial(material);
    renderer.SetSortingLayerName("BackgroundEffect");
    return renderer;
}

}  // namespace

BackgroundAnimationConfig BackgroundAnimationConfig::Load(const Platform::Engine::Resources& resources) {
    const auto text = resources.LoadText(RESOURCE_PATH);
    if (!text) {
        Lanmere::Corvane::Core::Log::Error(LOG_TAG, std::string("No background animation configuration at ") + RESOURCE_PATH);
        return {};
    }
    return FromJson(*text);
}

BackgroundAnimationConfig BackgroundAnimationConfig::FromJson(const std::string& text) {
    BackgroundAnimationConfig config;
    StoredBackgroundAnimationConfig stored;
    try {
        // Nothing is copied into `config` until the whole text has been read, so an error gives
        // the empty config and not a half-filled one.
        stored = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<StoredBackgroundAnimationConfig>(text);
    } catch (const std::exception& error) {
        Lanmere::Corvane::Core::Log::Error(LOG_TAG, std::string("The background animation configuration cannot be read: ") +
                                                        error.what());
        return config;
    }
    config.backgroundAnimationNames = stored.backgroundAnimationNames;
    config.fallback = stored.fallback;
    config.arena = stored.arena;
    config.daily = stored.daily;
    for (const auto& [name, layer] : stored.templates) {
        LayerLook look;
        for (const auto& p : layer.particles) {
            // The values are matched to ParticleLook by position. Swapping two of its float fields
            // would still compile, but would mix up their values here.
            look.particles.push_back({ColorFrom(p.color), p.size, p.rate, p.lifetime, p.speed, p.radius, p.y, p.unscaledTime,
                                      p.tierDependent});
        }
        // The surfaces keep their raw lists because emptiness means "no surface"; ColorFrom would
        // turn an empty list into white and lose that.
        look.water = layer.water;
        look.aurora = layer.aurora;
        config.looks.emplace(std::string(name), std::move(look));
    }
    return config;
}

// The look is read only when the template is built, so later edits to `looks` do not reach a name
// already in templates_. An unknown name stores nothing and gives nullptr each time.
VFXController* BackgroundAnimationConfig::Make(const std::string& name, GameObject* parent, bool isFallback) {
    auto found = templates_.find(name);
    if (found == templates_.end()) {
        const auto look = looks.find(name);
        if (look == looks.end()) return nullptr;
        GameObject& root = GameObject::CreateTemplate(name);
        auto& controller = root.AddComponent<BackgroundAnimationVFXController>();
        controller.isBackgroundAnimation = true;
        int index = 0;
        for (const ParticleLook& p : look->second.particles) {
            // Only the first system is called "Motes"; the second and any later ones share the
            // name "Mist", so the name does not identify a system.
            GameObject& object = TemplateChildOf(root, index == 0 ? "Motes" : "Mist");
            object.SetLocalPosition({0, p.y, 0});
            auto& system = object.AddComponent<Platform::Engine::ParticleSystem>();
            system.main.loop = true;
            system.main.duration = 1.0f;
            system.main.startLifetime = p.lifetime;
            system.main.startSpeed = p.speed;
            system.main.startSize = p.size;
            system.main.startColor = p.color;
            system.main.useUnscaledTime = p.unscaledTime;
            system.main.maxParticles = 200;
            system.emission.rateOverTime = p.rate;
            system.shape.radius = p.radius;
            // The seed depends only on the place in the list (17, 18, ...), so two systems with
            // equal looks still get different seeds.
            system.randomSeed = static_cast<std::uint32_t>(17 + index);
            system.colorOverLifetime.enabled = true;
            // White from alpha 1 to alpha 0: a particle fades out over its life while its hue
            // stays that of startColor.
            system.colorOverLifetime.color = Platform::Engine::Gradient::TwoColor({1, 1, 1, 1}, {1, 1, 1, 0});
            auto& renderer = object.AddComponent<Platform::Engine::ParticleSystemRenderer>();
            auto material = std::make_shared<Material>(name + "Particles");
            // The particles follow the global alpha that the service fades, whereas the water and
            // aurora bands are faded through their own materials.
            material->SetReadsParticleAlpha(true);
            renderer.SetSharedMaterial(material);
            renderer.SetSortingLayerName("BackgroundEffect");
            renderer.SetSortingOrder(2 + index);
            controller.particleSystems.push_back(&system);
            controller.particleSystemRenderers.push_back(&renderer);
            // A tier-dependent system is in both lists, so anything done to particleSystems
            // reaches it too.
            if (p.tierDependent) controller.tierDependentParticleSystems.push_back(&system);
            ++index;
        }
        if (!look->second.water.empty()) {
            const Color color = ColorFrom(look->second.water);
            auto& water = Band(root, "Water", color, -4.2f, 1.6f, false);
            controller.waterRenderer = &water;
            controller.highQualityWaterMaterial = water.SharedMaterial();
            // The low-quality water is a second material with the same tint at 0.6 of the alpha,
            // for example 0.5 becomes 0.3. Both start with the same multiplier.
            controller.lowQualityWaterMaterial = std::make_shared<Material>(name + "WaterLow");
            controller.lowQualityWaterMaterial->SetMainColor({color.r, color.g, color.b, color.a * 0.6f});
            controller.lowQualityWaterMaterial->SetFloat("_alphaMultiplier", 1.0f);
        }
        if (!look->second.aurora.empty()) {
            controller.secondRenderer = &Band(root, "Aurora", ColorFrom(look->second.aurora), 3.6f, 2.4f, true);
        }
        found = templates_.emplace(name, &controller).first;
    }
    auto& made = GameObject::Instantiate(*found->second, parent);
    // The mark goes on the instance and not on the template, so one name can serve both as a set's
    // layer and as a fallback.
    made.isFallback = isFallback;
    return &made;
}

VFXController* BackgroundAnimationConfig::GetBackgroundAnimation(std::int32_t setIndex, GameObject* parent) {
    if (backgroundAnimationNames.empty()) return nullptr;
    // A negative index takes the first name and a large one the last: with three names, -1 gives 0
    // and 7 gives 2. The empty check has to come first, because size() - 1 on an empty list would
    // wrap to a huge number.
    const std::size_t index = setIndex < 0 ? 0
                              : std::min(static_cast<std::size_t>(setIndex), backgroundAnimationNames.size() - 1);
    return Make(backgroundAnimationNames[index], parent, false);
}

// The arena and daily layers are marked as fallback too, not just the fallback layer itself, so
// the service's IsFallbackAnimation is true for all three.
VFXController* BackgroundAnimationConfig::GetFallbackBackgroundAnimation(GameObject* parent) { return Make(fallback, parent, true); }
VFXController* BackgroundAnimationConfig::GetArenaBackgroundAnimation(GameObject* parent) { return Make(arena, parent, true); }
VFXController* BackgroundAnimationConfig::GetDailyBackgroundAnimation(GameObject* parent) { return Make(daily, parent, true); }

}  // namespace Game
