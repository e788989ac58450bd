/*
 * Makes a new template object on each call and lets BuildParts fill its component before returning
 * it.
 */
#include "game/seasonal/KintsugiProgressView.h"

#include "platform/engine/GameObject.h"

namespace Game {

KintsugiProgressView& KintsugiProgressView::MakeTemplate() {
    auto& view = Platform::Engine::GameObject::CreateTemplate("KintsugiProgressView").AddComponent<KintsugiProgressView>();
    BuildParts(view);
    return view;
}

}  // namespace Game
