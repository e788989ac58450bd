#pragma once

#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/RoundedIconButtonColorData.h"

namespace Game {

// A button model with the rounded icon button's colours.
struct RoundedIconButtonViewModel : BaseButtonModel {
    RoundedIconButtonColorData ButtonColorData;
};

}  // namespace Game
