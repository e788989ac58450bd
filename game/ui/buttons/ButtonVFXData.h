#pragma once

namespace Platform::Engine { class Camera; }

namespace Game {

struct VFXConfig;

// What a button's touch effects need: the effect catalogue and the camera they are drawn for.
// Neither is owned.
struct ButtonVFXData {
    VFXConfig* VfxConfig = nullptr;
    Platform::Engine::Camera* Camera = nullptr;
};

}  // namespace Game
