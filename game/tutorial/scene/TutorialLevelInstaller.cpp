/*
 * Install holds no state of its own: it hands the context's events to EventRegistration and the
 * scene flag to SceneController.
 */
#include "game/tutorial/scene/TutorialLevelInstaller.h"

#include "game/shell/events/EventRegistration.h"
#include "game/shell/scenes/SceneController.h"

namespace Game {

void TutorialLevelInstaller::Install(Lanmere::Tandrel::Context& context) {
    EventRegistration::Register(context, EventScope::TutorialLevel);
    SceneController::SetTutorialLevel();
}

}  // namespace Game
