#pragma once

#include "game/presentation/BaseBackgroundViewHandler.h"

namespace Game {

// The menu background of a previewed set: only shows pictures, in front of the main background.
class FacadeBackgroundViewHandler final
    : public Platform::Engine::Cloneable<FacadeBackgroundViewHandler, BaseBackgroundViewHandler> {};

}  // namespace Game
