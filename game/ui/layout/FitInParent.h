#pragma once

#include "platform/engine/Component.h"

namespace Game {

// Keeps a fixed-size rectangle inside its parent's: after each frame's updates it scales its object
// by the largest factor, at most 1, at which its rectangle (or `referenceSize`, when set: the layout
// the object was sized for, such as the phone's screen) fits the parent's width and height, so a
// phone-sized panel keeps its layout on a shorter or narrower window. The scale is its own; animate
// a child, not this object.
class FitInParent : public Platform::Engine::Cloneable<FitInParent> {
public:
    float referenceWidth = 0;
    float referenceHeight = 0;

    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

    // The scale that fits a width × height rectangle into a parentWidth × parentHeight one; 1 when
    // either size is not positive.
    static float FitScale(float width, float height, float parentWidth, float parentHeight);

private:
    void Apply();
};

}  // namespace Game
