/*
 * Hands the injector two pointer slots, the wheel view and the preview controller, and does
 * nothing else.
 */
#include "game/core/effects/WheelContextVFXService.h"

#include "framework/injection/Injector.h"
#include "game/core/wheel/PreviewController.h"
#include "game/core/wheel/WheelView.h"

namespace Game {

void WheelContextVFXService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_wheelView);
    in(_previewController);
}

}  // namespace Game
