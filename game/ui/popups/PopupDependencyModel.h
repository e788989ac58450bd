#pragma once

namespace Platform::Engine {
class Camera;
}  // namespace Platform::Engine

namespace Game {

class BasePlatformHapticProvider;
class ColorProvider;
class SoundManager;
struct AnimationConfig;
struct VFXConfig;

// The shared services handed to popup views: colours, the main camera, the effect and animation
// catalogues, sound and haptics. None is owned; they are app-wide and outlive the popups.
struct PopupDependencyModel {
    ColorProvider* colorProvider = nullptr;
    Platform::Engine::Camera* camera = nullptr;
    VFXConfig* vfxConfig = nullptr;
    AnimationConfig* animationConfig = nullptr;
    SoundManager* soundManager = nullptr;
    BasePlatformHapticProvider* hapticProvider = nullptr;
};

}  // namespace Game
