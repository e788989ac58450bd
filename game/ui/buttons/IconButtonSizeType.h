#pragma once

namespace Game {

// The two sizes of the round icon buttons: Small 36 with a 24 icon, Large 56 with a 28 icon.
enum class IconButtonSizeType { Small = 0, Large = 1 };

}  // namespace Game
