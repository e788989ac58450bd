#pragma once

#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/IconButtonColorData.h"

namespace Game {

// A button model with the icon button's colours.
struct BaseIconButtonModel : BaseButtonModel {
    IconButtonColorData ButtonColorData;
};

}  // namespace Game
