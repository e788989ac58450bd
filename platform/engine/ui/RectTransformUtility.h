#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::Engine {

class Camera;
class Canvas;
class RectTransform;

// Between screen points (pixels, y up from the bottom edge) and the world points and rectangles of
// UI objects. The camera is the one the object's canvas is seen through: nullptr for screen-space
// canvases (overlay or camera: their world coordinates are screen pixels), the world camera for a
// world-space one. Canvas::EventCamera() gives it; the overloads taking the canvas ask it
// themselves. Main thread only.
class RectTransformUtility final {
public:
    RectTransformUtility() = delete;

    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    static Vector2 WorldToScreenPoint(Canvas& canvas, Vector3 world);

    // The point of the rectangle's plane under the screen point; false when there is none (a
    // rectangle scaled to nothing).
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                                   Vector3& world);
    // The same in the rectangle's own space (its pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                                   Vector2& local);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, Canvas& canvas,
                                                   Vector2& local);
    // Whether the screen point lies in the rectangle as it is placed, turned and scaled.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera);
};

}  // namespace Platform::Engine
