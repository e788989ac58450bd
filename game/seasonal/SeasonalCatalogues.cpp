/*
 * Looks up the plant and vase catalogues by index, for templates and for display names. Index -1
 * means the tutorial entry, 0 up to Count() - 1 the listed ones, and other values get the fallback
 * template or a numbered name.
 */
#include "game/seasonal/BotanicConfig.h"
#include "game/seasonal/KintsugiVaseConfig.h"

#include <cstddef>

#include "game/animations/PlantFeatureController.h"
#include "platform/engine/LogConsole.h"

namespace Game {

std::shared_ptr<PlantFeatureController> BotanicConfig::GetPlantTemplate(std::int32_t index) const {
    if (index == -1) return tutorialPlantFeatureController;
    if (index >= 0 && index < Count()) return plants[static_cast<std::size_t>(index)];
    Platform::Engine::LogConsole::Error("No vase found for index: " + std::to_string(index));
    return fallbackPlantFeatureController;
}

// Unlike GetPlantTemplate, which hands back a null entry as it is, this tests the entry first: a
// null at index 3 gives "Plant 3".
std::string BotanicConfig::GetPlantName(std::int32_t index) const {
    if (index == -1) return "Tutorial";
    if (index >= 0 && index < Count() && plants[static_cast<std::size_t>(index)] != nullptr) {
        return plants[static_cast<std::size_t>(index)]->name;
    }
    return "Plant " + std::to_string(index);
}

std::shared_ptr<KintsugiVaseView> KintsugiVaseConfig::GetVaseTemplate(std::int32_t index) const {
    if (index == -1) return tutorialVase;
    if (index >= 0 && index < Count()) return vaseTemplates[static_cast<std::size_t>(index)];
    Platform::Engine::LogConsole::Error("No vase found for index: " + std::to_string(index));
    return fallbackVase;
}

std::string KintsugiVaseConfig::GetVaseName(std::int32_t index) const {
    if (index == -1) return "Tutorial";
    if (index >= 0 && index < Count() && vaseTemplates[static_cast<std::size_t>(index)] != nullptr) {
        std::string name = vaseTemplates[static_cast<std::size_t>(index)]->name;
        constexpr std::string_view PREFIX = "Kintsugi_";
        // Each pass erases one prefix and shortens the name, so the loop ends; "Kintsugi_Heron"
        // becomes "Heron", and a name without the prefix is returned unchanged.
        for (auto at = name.find(PREFIX); at != std::string::npos; at = name.find(PREFIX)) name.erase(at, PREFIX.size());
        return name;
    }
    return "Vase " + std::to_string(index);
}

}  // namespace Game
