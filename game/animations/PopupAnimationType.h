#pragma once

#include <cstdint>

namespace Game {

// How a popup view opens and closes: sliding (Default) or scaling and fading (Scaled).
enum class PopupAnimationType : std::int32_t {
    Default = 0,
    Scaled = 1,
};

}  // namespace Game
