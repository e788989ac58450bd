#pragma once

#include <memory>
#include <vector>

#include "game/ui/popups/PanelPopupElementModel.h"
#include "platform/engine/math/Color.h"

namespace Game {

// What the information popup shows: one model per element view, in the views' order, and the
// background panel's colour.
struct BaseInfoPopupViewModel {
    std::vector<std::shared_ptr<const PanelPopupElementModel>> elementModels;
    Platform::Engine::Color backgroundPanelColor;
};

}  // namespace Game
