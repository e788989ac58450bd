#pragma once

#include "framework/context/Hooks.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class Camera;
class Canvas;
}  // namespace Platform::Engine

namespace Game {

// Puts the menu canvas on the main camera and the UI sorting layer when it initialises. Eager
// service of the menu UI context.
class MenuLogicController final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    explicit MenuLogicController(Platform::Engine::Canvas* mainCanvas = nullptr) : _mainCanvas(mainCanvas) {}

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override {}

private:
    Platform::Engine::Canvas* _mainCanvas = nullptr;
    Platform::Engine::Camera* _mainCamera = nullptr;
};

}  // namespace Game
