#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class GameObject;
class Resources;
}  // namespace Platform::Engine

namespace Game {

class VFXController;

// The animated background layers (a configuration asset, "Presentation/BackgroundAnimationConfig"):
// one template name per set index (an index past the list takes the last name) and the fallback,
// arena and daily layers. A layer is an effect template made from its record the first time it is
// asked for: drifting particle systems (those marked tier-dependent are the ones a tier without fog
// switches off), and the water and aurora surfaces whose "_alphaMultiplier" the service fades. The
// particles read the global "_ParticleAlpha". Layers are made in world units of the background
// picture (10 tall) on the sorting layer "BackgroundEffect". The templates live as long as the
// process's template store.
struct BackgroundAnimationConfig {
    static constexpr const char* RESOURCE_PATH = "Presentation/BackgroundAnimationConfig";
    static constexpr const char* LOG_TAG = "BACKGROUND";

    struct ParticleLook {
        Platform::Engine::Color color{1, 1, 1, 1};
        float size = 0.1f;
        float rate = 5;
        float lifetime = 5;
        float speed = 0.2f;
        float radius = 4;
        float y = 0;
        bool unscaledTime = false;
        bool tierDependent = false;
    };
    struct LayerLook {
        std::vector<ParticleLook> particles;
        std::vector<float> water;    // colour; empty: no water
        std::vector<float> aurora;   // colour; empty: no aurora
    };

    std::vector<std::string> backgroundAnimationNames;
    std::string fallback;
    std::string arena;
    std::string daily;
    std::map<std::string, LayerLook, std::less<>> looks;

    static BackgroundAnimationConfig Load(const Platform::Engine::Resources& resources);
    static BackgroundAnimationConfig FromJson(const std::string& text);

    // Each makes the layer under `parent` (nullptr when the template is unknown).
    VFXController* GetBackgroundAnimation(std::int32_t setIndex, Platform::Engine::GameObject* parent);
    VFXController* GetFallbackBackgroundAnimation(Platform::Engine::GameObject* parent);
    VFXController* GetArenaBackgroundAnimation(Platform::Engine::GameObject* parent);
    VFXController* GetDailyBackgroundAnimation(Platform::Engine::GameObject* parent);
    // Releases what no layer uses any more (the templates stay).
    void UnloadAsset() {}

private:
    VFXController* Make(const std::string& name, Platform::Engine::GameObject* parent, bool isFallback);
    std::map<std::string, VFXController*, std::less<>> templates_;
};

}  // namespace Game
