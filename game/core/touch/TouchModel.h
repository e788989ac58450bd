#pragma once

namespace Game {

// Where the primary pointer is, in screen pixels (y up), handed to the touch listeners. Pooled:
// a listener may read it only during its call.
struct TouchModel {
    float HorizontalPosition = 0;
    float VerticalPosition = 0;

    void SetPosition(float x, float y) {
        HorizontalPosition = x;
        VerticalPosition = y;
    }
    void Reset() { SetPosition(0, 0); }
};

}  // namespace Game
