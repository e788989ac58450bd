#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/animations/KintsugiVaseView.h"

namespace Game {

// The vase-repair event's catalogue of vase templates: the tutorial vase (index -1), the vases of
// the weeks (index = vase index) and the fallback for an index without one. Held by the project
// context's template, filled from the game's content.
struct KintsugiVaseConfig {
    std::shared_ptr<KintsugiVaseView> tutorialVase;
    std::vector<std::shared_ptr<KintsugiVaseView>> vaseTemplates;
    std::shared_ptr<KintsugiVaseView> fallbackVase;

    std::int32_t Count() const { return static_cast<std::int32_t>(vaseTemplates.size()); }
    // The tutorial vase for -1, the vase of a valid index, else the fallback, logging
    // "No vase found for index: <index>".
    std::shared_ptr<KintsugiVaseView> GetVaseTemplate(std::int32_t index) const;
    // "Tutorial" for -1; a present vase's object name without "Kintsugi_"; else "Vase <index>".
    std::string GetVaseName(std::int32_t index) const;
};

}  // namespace Game
