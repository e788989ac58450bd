#pragma once

#include <functional>

#include "framework/context/Hooks.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class Camera;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

struct AnimationConfig;
class BackgroundViewHandler;
struct CameraMovementPreset;

// Moves and zooms the main (orthographic) camera over the scene's background picture, with targets
// relative to the picture: (0.5, 0.5) is its centre, (0, 0) its lower-left corner. The camera's
// place is its object's position (the camera object carries a RectTransform; one is added when it
// has none). At most one movement runs at a time: a new one, or ResetCameraInstant, stops the one in
// progress, whose remaining steps and callback are dropped. A movement changes the size over the
// preset's zoom duration and, from the same moment, the position over its displacement duration,
// each with its curve, in scaled game time; its callback runs 0.35 of the displacement duration
// after the start. The base size and position and the picture's size are read once, at
// initialisation. App-wide and eager; the camera, the view handler and the animation catalogue
// belong to the project context. Main thread only.
class CameraMovementService final : public Lanmere::Tandrel::IInitializable {
public:
    static constexpr float CAMERA_CALLBACK_DELAY_PERCENT = 0.35f;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;

    void AnimateCamera(float size, Platform::Engine::Vector3 position, const CameraMovementPreset& preset,
                       std::function<void()> callback);
    void AnimateCameraZoom(float xCoord, float yCoord, float zoom, const CameraMovementPreset& preset,
                           std::function<void()> callback);
    void CameraZoomInstant(float xCoord, float yCoord, float zoom);
    void AnimateCameraReset(std::function<void()> callback);
    void ResetCameraInstant();

    float BaseOrthographicSize() const { return _baseOrthographicSize; }
    Platform::Engine::Vector3 BaseCameraPosition() const { return _baseCameraPosition; }

private:
    Platform::Engine::RectTransform& Place() const;
    Platform::Engine::Vector3 Target(float xCoord, float yCoord) const;

    Platform::Engine::Camera* _camera = nullptr;
    BackgroundViewHandler* _backgroundViewHandler = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    Platform::Tween::Sequence _cameraSequence;
    float _baseOrthographicSize = 0.0f;
    Platform::Engine::Vector3 _baseCameraPosition;
    float _bgXSize = 0.0f;
    float _bgYSize = 0.0f;
};

}  // namespace Game
