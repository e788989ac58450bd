/*
 * Passes the context on with the Game scope, which selects the records.
 */
#include "game/core/scene/GameInstaller.h"

#include "game/shell/events/EventRegistration.h"

namespace Game {

void GameInstaller::Install(Lanmere::Tandrel::Context& context) { EventRegistration::Register(context, EventScope::Game); }

}  // namespace Game
