#pragma once

#include "game/presentation/BaseBackgroundViewHandler.h"

namespace Game {

// The main background of every scene (the project context's), prepared with the services by the
// background service.
class BackgroundViewHandler final : public Platform::Engine::Cloneable<BackgroundViewHandler, BaseBackgroundViewHandler> {};

}  // namespace Game
