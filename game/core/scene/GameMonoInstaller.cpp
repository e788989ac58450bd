/*
 * Registers the UI context first, then leaves the canvas adjustment to a routine that resumes at
 * the end of the frame.
 */
#include "game/core/scene/GameMonoInstaller.h"

#include "framework/context/ContextRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"

namespace Game {

void GameMonoInstaller::Install(Lanmere::Tandrel::Context& context) {
    context.RegisterContext().FromPrefab(*gameUIContext).WithParent(&GetGameObject());
    StartRoutine(SetPlaneDistance());
}

Platform::Engine::Routine GameMonoInstaller::SetPlaneDistance() {
    co_await Platform::Engine::EndOfFrame{};
    // Read after the wait, so children added during the frame count; without a child, or a Canvas
    // on the first, nothing changes.
    const auto children = GetGameObject().Children();
    if (children.empty()) co_return;
    if (auto* canvas = children.front()->GetComponent<Platform::Engine::Canvas>()) canvas->SetPlaneDistance(1);
}

}  // namespace Game
