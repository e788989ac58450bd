#pragma once

#include <cstdint>

#include "game/ui/buttons/BaseDoubleIconButtonController.h"

namespace Game {

// The base of the menu's feature buttons: a two-icon button controller that tells the menu where its
// button goes in its column (lower priorities first) and whether a hidden button keeps its slot.
class BaseEventButtonController : public BaseDoubleIconButtonController {
public:
    using BaseDoubleIconButtonController::BaseDoubleIconButtonController;

    virtual std::int32_t Priority() const = 0;
    virtual bool ShouldConsiderForPlacement() const = 0;
};

}  // namespace Game
