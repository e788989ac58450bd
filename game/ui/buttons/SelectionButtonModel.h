#pragma once

#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/SelectionButtonColorData.h"

namespace Game {

// A selection row's model: whether it starts selected and its colours (the text button's colours
// and the selection's; the inherited ColorData is not read by the row).
struct SelectionButtonModel : BaseTextButtonModel {
    bool IsSelected = false;
    SelectionButtonColorData SelectionColorData;
};

}  // namespace Game
