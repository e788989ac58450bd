#pragma once

#include <cstdint>

namespace Game {

// The heights of text buttons: 40, 48 and 56.
enum class TextButtonSizeType : std::int32_t {
    Small = 0,
    Medium = 1,
    Large = 2,
};

}  // namespace Game
