#pragma once

#include "platform/engine/Component.h"

namespace Platform::Engine {

// Clips what lies below its object to the object's rectangle, for drawing and for the pointer
// alike. The mask's own graphic is drawn unless ShowMaskGraphic is off. Clipping follows the
// rectangle (its axis-aligned screen box); the graphic's shape does not cut further. Main thread only.
class Mask final : public Cloneable<Mask> {
public:
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace Platform::Engine
