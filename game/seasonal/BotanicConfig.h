#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game {

struct PlantFeatureController;

// The plant-growing event's catalogue of plant templates: the tutorial plant (index -1), the
// plants of the weeks (index = plant index) and the fallback for an index without one. Held by the
// project context's template, filled from the game's content.
struct BotanicConfig {
    std::shared_ptr<PlantFeatureController> tutorialPlantFeatureController;
    std::shared_ptr<PlantFeatureController> fallbackPlantFeatureController;
    std::vector<std::shared_ptr<PlantFeatureController>> plants;

    std::int32_t Count() const { return static_cast<std::int32_t>(plants.size()); }
    // The tutorial plant for -1, the plant of a valid index, else the fallback (an error is logged).
    std::shared_ptr<PlantFeatureController> GetPlantTemplate(std::int32_t index) const;
    // "Tutorial" for -1, the name of the plant of a valid index, else "Plant <index>".
    std::string GetPlantName(std::int32_t index) const;
};

}  // namespace Game
