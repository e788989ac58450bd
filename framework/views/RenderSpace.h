#pragma once

#include <cstdint>

namespace Lanmere::Tandrel::View {

// How a viewer's canvas is rendered: over the screen, in screen space through a camera, or in the
// world (both of the latter need a camera service).
enum class RenderSpace : std::int32_t {
    Overlay = 0,
    Camera = 1,
    World = 2,
};

}  // namespace Lanmere::Tandrel::View
