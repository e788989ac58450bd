#pragma once

#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/DoubleIconButtonColorData.h"

namespace Game {

// A button model with the two-icon button's colours, and whether the game plays in English (the
// menu's feature buttons pick their English artwork by it).
struct DoubleIconButtonViewModel : BaseButtonModel {
    DoubleIconButtonColorData ButtonColorData;
    bool isEnglish = false;
};

}  // namespace Game
