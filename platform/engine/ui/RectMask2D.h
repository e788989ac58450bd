#pragma once

#include "platform/engine/Component.h"

namespace Platform::Engine {

// Clips what lies below its object to the object's rectangle (its axis-aligned screen box), without
// a graphic of its own, for drawing and for the pointer alike. Main thread only.
class RectMask2D final : public Cloneable<RectMask2D> {};

}  // namespace Platform::Engine
