#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {

class Camera;
class Canvas;
class GameObject;

// One object hit by a raycast, with what orders it among the hits.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Canvas* canvas = nullptr;     // the nearest canvas above the object
    int sortingLayer = 0;         // that canvas's effective sorting-layer value
    int sortingOrder = 0;         // and sorting order
    int depth = 0;                // place in the canvas tree's drawing order (later is on top)
};

// Lets pointer events reach the canvas on its object: Raycast finds the objects under a screen
// point, among the active objects of the canvas's tree that carry an enabled raycast target
// (IRaycastTarget) and whose world rectangle holds the point; a nested canvas that has a raycaster
// of its own is left to it. Screen-space canvases are hit in
// screen pixels; a world-space canvas where its camera shows it on the screen (the projection the
// display draws it with), and not at all when that camera draws into a texture. Main thread only.
class GraphicRaycaster final : public Cloneable<GraphicRaycaster> {
public:
    // The camera the canvas is seen through (Canvas::EventCamera).
    Camera* EventCamera() const;

    // The hits, topmost first: higher sorting layer, then higher sorting order, then greater depth.
    std::vector<RaycastResult> Raycast(Vector2 screenPosition) const;

    // Orders hits topmost first (stable for equal keys).
    static void Sort(std::vector<RaycastResult>& results);
};

}  // namespace Platform::Engine
