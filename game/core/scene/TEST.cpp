/*
 * Puts an injected viewer's canvas on its sorting layer at once and sets its plane distance after
 * the frame ends.
 */
#include "game/core/scene/TEST.h"

#include "framework/injection/Injector.h"
#include "platform/engine/ui/Canvas.h"

namespace Game {

void TEST::Inject(Lanmere::Tandrel::Injector& in) { in(viewer, false); }

void TEST::Initialize() {
    if (viewer == nullptr) return;
    viewer->canvas().SetSortingLayerName(VIEWER_SORTING_LAYER);
    StartRoutine(SetViewerPlaneDistance());
}

Platform::Engine::Routine TEST::SetViewerPlaneDistance() {
    co_await Platform::Engine::EndOfFrame{};
    // Checked again because this runs after a suspension.
    if (viewer != nullptr) viewer->canvas().SetPlaneDistance(VIEWER_PLANE_DISTANCE);
}

}  // namespace Game
