/*
 * Keeps a process-wide list of plain function pointers that Add fills and DrawAll walks in order.
 */
#include "platform/services/ScreenOverlay.h"

#include <algorithm>
#include <vector>

namespace Platform::Services {
namespace {

std::vector<ScreenOverlay::Drawer>& Drawers() {
    static std::vector<ScreenOverlay::Drawer> drawers;
    return drawers;
}

}  // namespace

void ScreenOverlay::Add(Drawer drawer) {
    std::vector<Drawer>& drawers = Drawers();
    // Null is refused here because DrawAll calls each pointer unchecked.
    if (drawer != nullptr && std::find(drawers.begin(), drawers.end(), drawer) == drawers.end()) drawers.push_back(drawer);
}

void ScreenOverlay::DrawAll(OverlayPainter& painter, int frameWidth, int frameHeight) {
    for (Drawer drawer : Drawers()) drawer(painter, frameWidth, frameHeight);
}

}  // namespace Platform::Services
