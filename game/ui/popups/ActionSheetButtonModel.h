#pragma once

#include <cstdint>
#include <functional>

#include "game/ui/buttons/BaseTextButtonModel.h"

namespace Game {

// The shape of an action-sheet row: the top, middle and bottom rows have rounded shapes of their own.
enum class ActionSheetButtonType : std::int32_t {
    Top = 0,
    Mid = 1,
    Bottom = 2,
};

// One row of an action sheet: a text button's model with its shape, its place from the top (0
// first) and what a tap on it does, given that place. Its OnClick hides the button model's own.
struct ActionSheetButtonModel : BaseTextButtonModel {
    ActionSheetButtonType type = ActionSheetButtonType::Mid;
    std::int32_t index = 0;
    std::function<void(std::int32_t)> OnClick;
};

}  // namespace Game
