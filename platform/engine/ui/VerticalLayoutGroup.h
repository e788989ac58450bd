#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/LayoutGroup.h"

namespace Platform::Engine {

// Lines its children up from top to bottom, Spacing() apart.
class VerticalLayoutGroup final : public Cloneable<VerticalLayoutGroup, LayoutGroup> {};

}  // namespace Platform::Engine
