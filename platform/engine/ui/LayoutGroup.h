#pragma once

#include "platform/engine/Component.h"

namespace Platform::Engine {

// The base of the layout groups that line their children up along one axis with a gap between
// them. Only the settings are kept so far; arranging the children comes with the drawing.
class LayoutGroup : public Component {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

private:
    float spacing_ = 0;
};

}  // namespace Platform::Engine
