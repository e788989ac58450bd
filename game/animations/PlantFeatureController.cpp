/*
 * Passes calls on to the pot's effect object; without one, the getter gives null and the switch
 * does nothing.
 */
#include "game/animations/PlantFeatureController.h"

#include "platform/engine/GameObject.h"

namespace Game {

Platform::Engine::RectTransform* PlantFeatureController::PotVFXTransform() const {
    return PotVFX != nullptr ? PotVFX->GetRectTransform() : nullptr;
}

void PlantFeatureController::SetPotVFX(bool isActive) {
    if (PotVFX != nullptr) PotVFX->SetActive(isActive);
}

}  // namespace Game
