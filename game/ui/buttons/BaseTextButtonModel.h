#pragma once

#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/TextButtonColorData.h"

namespace Game {

// A button model with the text button's colours.
struct BaseTextButtonModel : BaseButtonModel {
    TextButtonColorData ColorData;
};

}  // namespace Game
