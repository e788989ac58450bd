#pragma once

#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {

class GameObject;

// Which pointer button an event is about; touches are Left.
enum class PointerButton {
    Left = 0,
    Right = 1,
    Middle = 2,
};

// What a pointer event tells its handlers. Positions are screen pixels with y up from the bottom.
struct PointerEventData {
    int pointerId = -1;                       // -1 the mouse, 0 and up the touches
    PointerButton button = PointerButton::Left;
    Vector2 position;                         // where the pointer is
    Vector2 pressPosition;                    // where the button went down
    GameObject* pointerEnter = nullptr;       // the object the pointer is over
    GameObject* pointerPress = nullptr;       // the object that took the press
    Vector2 delta;                            // moved since the last report
    GameObject* pointerDrag = nullptr;        // the object that takes the drag
    bool dragging = false;                    // the drag has begun
};

}  // namespace Platform::Engine
