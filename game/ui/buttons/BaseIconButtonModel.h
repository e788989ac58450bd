#pragma once

#include <functional>

#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class Camera;
}

namespace Game {

struct VFXConfig;

// What an icon button is set up with: its three actions, the button effect's data and the colours
// of its background and icon.
struct BaseIconButtonModel {
    struct ButtonVFXData {
        VFXConfig* VfxConfig = nullptr;
        Platform::Engine::Camera* Camera = nullptr;
    };
    struct IconButtonColorData {
        Platform::Engine::Color BackgroundColor;
        Platform::Engine::Color IconColor;
    };

    std::function<void()> OnClick;
    std::function<void()> OnPress;
    std::function<void()> OnRelease;
    ButtonVFXData VfxData;
    IconButtonColorData ButtonColorData;
};

}  // namespace Game
