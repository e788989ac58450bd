#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/LayoutGroup.h"

namespace Platform::Engine {

// Lines its children up from left to right, Spacing() apart.
class HorizontalLayoutGroup final : public Cloneable<HorizontalLayoutGroup, LayoutGroup> {};

}  // namespace Platform::Engine
