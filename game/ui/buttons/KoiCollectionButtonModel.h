#pragma once

#include <cstdint>

#include "game/ui/buttons/DoubleIconButtonViewModel.h"

namespace Game {

// The daily quest's koi collection button: visible (not read by its controller), with a badge, and
// the koi collected so far.
struct KoiCollectionButtonViewModel : DoubleIconButtonViewModel {
    bool IsVisible = false;
    bool HasBadge = false;
    std::int32_t KoiCount = 0;
};

}  // namespace Game
