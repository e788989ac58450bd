/*
 * Gives the canvas passed to the constructor its camera and sorting layer; Inject has to run
 * before Initialize, which reads the camera.
 */
#include "game/menu/MenuLogicController.h"

#include "framework/injection/Injector.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/shell/sorting/SortingLayerType.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/Canvas.h"

namespace Game {

void MenuLogicController::Inject(Lanmere::Tandrel::Injector& in) { in(_mainCamera, false); }

void MenuLogicController::Initialize() {
    if (_mainCanvas == nullptr) return;
    // Without a camera only the sorting layer is set.
    if (_mainCamera != nullptr) _mainCanvas->SetWorldCamera(_mainCamera);
    _mainCanvas->SetSortingLayerName(CanvasOrderHelper::LayerName(SortingLayerType::UI));
}

}  // namespace Game
