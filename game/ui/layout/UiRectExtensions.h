/*
 * Moves single edges of a UI rectangle or sets its size, writing straight into the rectangle
 * passed in and keeping no state. An edge setter changes one component of an offset and reads the
 * other back, so the edges can be set in any order.
 */
#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

// Offset and size setters for UI rectangles.
class UiRectExtensions {
public:
    static void SetTop(Platform::Engine::RectTransform& rect, float value) {
        // The value is an inset from the anchor: offsets grow right and up, so top and right are
        // negated. SetTop with 10 stores a max y of -10.
        rect.SetOffsetMax({rect.OffsetMax().x, -value});
    }
    static void SetBottom(Platform::Engine::RectTransform& rect, float value) {
        rect.SetOffsetMin({rect.OffsetMin().x, value});
    }
    static void SetLeft(Platform::Engine::RectTransform& rect, float value) {
        rect.SetOffsetMin({value, rect.OffsetMin().y});
    }
    static void SetRight(Platform::Engine::RectTransform& rect, float value) {
        rect.SetOffsetMax({-value, rect.OffsetMax().y});
    }
    static void SetWidth(Platform::Engine::RectTransform& rect, float width) { rect.SetSizeWithCurrentAnchors(0, width); }
    static void SetHeight(Platform::Engine::RectTransform& rect, float height) {
        rect.SetSizeWithCurrentAnchors(1, height);
    }
    static void SetSize(Platform::Engine::RectTransform& rect, float width, float height) {
        SetWidth(rect, width);
        SetHeight(rect, height);
    }
    static void SetSize(Platform::Engine::RectTransform& rect, Platform::Engine::Vector2 size) {
        SetSize(rect, size.x, size.y);
    }
};

}  // namespace Game
