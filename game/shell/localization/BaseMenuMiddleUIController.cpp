/*
 * Switches the controller's whole game object, independently of AnimateIn and AnimateOut.
 */
#include "game/shell/localization/BaseMenuMiddleUIController.h"

#include "platform/engine/GameObject.h"

namespace Game {

void BaseMenuMiddleUIController::SetState(bool active) { GetGameObject().SetActive(active); }

}  // namespace Game
