#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/animations/PlantAnimationController.h"

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// A plant template of the plant-growing event: its name, its growth states from seed to bloom with
// the colour of each (what the content paints each stage's picture from), and the plant's animation
// controller. The scene that spawns it binds the pot's effects, the pot and the point where the
// intro orb lands and the outro orb starts.
struct PlantFeatureController {
    struct GrowthState {
        std::string name;
        std::uint32_t color = 0;   // 0xRRGGBB
    };

    std::string name;
    std::vector<GrowthState> growthStates;
    PlantAnimationController plantAnimationController;
    Platform::Engine::GameObject* PotVFX = nullptr;
    Platform::Engine::RectTransform* potTransform = nullptr;
    Platform::Engine::RectTransform* orbEndTransform = nullptr;

    PlantAnimationController& AnimationController() { return plantAnimationController; }
    Platform::Engine::RectTransform* PotTransform() const { return potTransform; }
    Platform::Engine::RectTransform* PotVFXTransform() const;
    Platform::Engine::RectTransform* GetEndOrbTransform() const { return orbEndTransform; }
    void SetPotVFX(bool isActive);
};

}  // namespace Game
