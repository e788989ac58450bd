#pragma once

#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/RawImagedIconButtonColorData.h"

namespace Game {

// An avatar tile's model: its colours and whether it is the selected tile.
struct RawImagedIconButtonModel : BaseButtonModel {
    RawImagedIconButtonColorData ColorData;
    bool isSelected = false;
};

}  // namespace Game
