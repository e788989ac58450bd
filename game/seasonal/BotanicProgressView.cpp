/*
 * Creates the botanic card's template object, leaving its parts to be laid out by the shared
 * EventProgressView::BuildParts().
 */
#include "game/seasonal/BotanicProgressView.h"

#include "platform/engine/GameObject.h"

namespace Game {

BotanicProgressView& BotanicProgressView::MakeTemplate() {
    auto& view = Platform::Engine::GameObject::CreateTemplate("BotanicProgressView").AddComponent<BotanicProgressView>();
    BuildParts(view);
    return view;
}

}  // namespace Game
