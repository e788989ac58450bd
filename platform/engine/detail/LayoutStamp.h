#pragma once

#include <cstdint>

namespace Platform::Engine::detail {

// Moves on at every change that can change some rectangle's computed size or its parent rectangle: a
// rectangle's anchors, pivot or size, an object moved in the hierarchy, a component added, destroyed
// or removed. RectTransform keeps the rectangle GetRect computed while the stamp stays where it was,
// so that asking again does not climb to the root. Main thread only.
inline std::uint64_t layoutStamp = 1;

inline void LayoutChanged() { ++layoutStamp; }

}  // namespace Platform::Engine::detail
