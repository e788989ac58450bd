#pragma once

#include "platform/engine/Cloneable.h"

namespace Platform::Engine {

// Lays out the children of its object one under the other, `Spacing` pixels apart. Only the spacing
// is modelled; nothing is drawn yet. Main thread.
class VerticalLayoutGroup final : public Cloneable<VerticalLayoutGroup> {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }

private:
    float spacing_ = 0;
};

}  // namespace Platform::Engine
