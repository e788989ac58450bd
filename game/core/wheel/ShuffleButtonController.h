#pragma once

#include "game/ui/buttons/BaseIconButtonController.h"
#include "game/ui/buttons/ShuffleButtonView.h"

namespace Game {

// The controller of the shuffle button in the wheel's centre: an icon button controller over the
// scene's shuffle button view, which the wheel sets up with its shuffle action and colours at each
// new level. Registered in every scene but the tutorial level; the view belongs to the scene.
class ShuffleButtonController final : public BaseIconButtonController {
public:
    explicit ShuffleButtonController(ShuffleButtonView* view) : BaseIconButtonController(view) {}
};

}  // namespace Game
