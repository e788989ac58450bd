#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace Game {
class BaseBackgroundViewHandler;
}  // namespace Game

namespace Game::BackgroundTemplates {

// Builds a background view handler of type T as a child of `root`: the picture renderer and its
// (hidden) portal copy on the sorting layer "Background", the portal's idle effect on
// "BackgroundEffect" with its material ("_portalAlpha") and an effect controller, and the arena
// pattern's tint, pattern and phoenix pattern over them (hidden).
void FillViewHandler(BaseBackgroundViewHandler& handler, Platform::Engine::GameObject& object);

// A child of `parent`, a template when the parent is one.
Platform::Engine::GameObject& Child(Platform::Engine::GameObject& parent, const std::string& name);

template <class T>
T& MakeViewHandler(Platform::Engine::GameObject& root, const std::string& name, bool active) {
    auto& object = Child(root, name);
    auto& handler = object.AddComponent<T>();
    FillViewHandler(handler, object);
    object.SetActive(active);
    return handler;
}

}  // namespace Game::BackgroundTemplates
