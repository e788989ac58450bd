#pragma once

#include <cstdint>

namespace Game {

// The kinds of view the view-controller bases drive.
enum class ViewType : std::int32_t {
    Popup = 0,
    FullScreen = 1,
    Tutorial = 2,
    Toast = 3,
    Message = 4,
};

}  // namespace Game
