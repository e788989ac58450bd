/*
 * Turns a point on the picture and a zoom factor into an orthographic size and a position, then
 * moves the camera to both. The zoom and animated reset methods all go through AnimateCamera,
 * which keeps the one current sequence; ResetCameraInstant writes the values directly. Initialize
 * must follow Inject and precede any movement, because the targets are computed from what it
 * reads.
 */
#include "game/shell/camera/CameraMovementService.h"

#include <utility>

#include "framework/injection/Injector.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/CameraMovementPreset.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

// A preset without a curve gets the identity, so progress 0.25 gives 0.25 and SetEase is not
// handed an empty function.
Platform::Tween::EaseFunction OrLinear(const Platform::Tween::EaseFunction& curve) {
    if (curve) return curve;
    return [](float t) { return t; };
}

}  // namespace

void CameraMovementService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_camera);
    in(_backgroundViewHandler);
    in(_animationConfig);
}

void CameraMovementService::Initialize() {
    _baseOrthographicSize = _camera->OrthographicSize();
    _baseCameraPosition = Place().LocalPosition();
    const Platform::Engine::Vector2 size = _backgroundViewHandler->GetBackgroundSize();
    _bgXSize = size.x;
    _bgYSize = size.y;
}

// Although const, this may add a component to the camera's object; only the service itself stays
// unchanged.
Platform::Engine::RectTransform& CameraMovementService::Place() const {
    auto& object = _camera->GetGameObject();
    if (auto* place = object.GetComponent<Platform::Engine::RectTransform>()) return *place;
    return object.AddComponent<Platform::Engine::RectTransform>();
}

void CameraMovementService::AnimateCamera(float size, Platform::Engine::Vector3 position,
                                          const CameraMovementPreset& preset, std::function<void()> callback) {
    // Two live sequences would both write the size and position, so the old one goes first.
    _cameraSequence.Kill();
    Platform::Engine::Camera* camera = _camera;
    Platform::Engine::RectTransform* place = &Place();
    // The tween steps hold raw pointers; this reference gives the link below its test of whether
    // the camera still exists.
    const Platform::Engine::ObjectRef<Platform::Engine::Camera> alive(camera);
    auto sequence = Platform::Tween::NewSequence();
    // The start value comes from the camera itself, so a movement that replaces another sets out
    // from where that one stopped.
    sequence.Append(Platform::Tween::To<float>([camera] { return camera->OrthographicSize(); },
                                               [camera](const float& value) { camera->SetOrthographicSize(value); },
                                               size, preset.zoomInDuration)
                        .SetEase(OrLinear(preset.zoomInCurve)));
    sequence.Join(Platform::Tween::To<Platform::Engine::Vector3>(
                      [place] { return place->LocalPosition(); },
                      [place](const Platform::Engine::Vector3& value) { place->SetLocalPosition(value); }, position,
                      preset.displacementDuration)
                      .SetEase(OrLinear(preset.displacementCurve)));
    if (callback) {
        // Timed by the displacement, not the zoom: with a displacement of 2 s the callback runs at
        // 0.7 s.
        sequence.InsertCallback(preset.displacementDuration * CAMERA_CALLBACK_DELAY_PERCENT, std::move(callback));
    }
    // Linear for the sequence as a whole, so that the curves of the two tweens are not bent a
    // second time.
    sequence.SetEase(Platform::Tween::Ease::Linear).SetLink([alive] { return alive != nullptr; });
    _cameraSequence = sequence;
}

Platform::Engine::Vector3 CameraMovementService::Target(float xCoord, float yCoord) const {
    // Offsets are from the local origin, not from the base position; only z is kept from it. With
    // a picture 10 by 20, (0.75, 0.5) gives x = 2.5 and y = 0.
    return {(xCoord - 0.5f) * _bgXSize, (yCoord - 0.5f) * _bgYSize, _baseCameraPosition.z};
}

void CameraMovementService::AnimateCameraZoom(float xCoord, float yCoord, float zoom, const CameraMovementPreset& preset,
                                              std::function<void()> callback) {
    // A smaller orthographic size shows less of the scene, hence the division: base 5 with zoom 2
    // gives 2.5. The zoom must not be 0.
    AnimateCamera(_baseOrthographicSize / zoom, Target(xCoord, yCoord), preset, std::move(callback));
}

void CameraMovementService::CameraZoomInstant(float xCoord, float yCoord, float zoom) {
    // Runs as a sequence with its own preset, so it also replaces a movement in progress.
    AnimateCameraZoom(xCoord, yCoord, zoom, _animationConfig->instantCameraMovementPreset, nullptr);
}

void CameraMovementService::AnimateCameraReset(std::function<void()> callback) {
    AnimateCamera(_baseOrthographicSize, _baseCameraPosition, _animationConfig->cameraOwlFocusOutPreset,
                  std::move(callback));
}

void CameraMovementService::ResetCameraInstant() {
    // Must come first, or the running sequence would overwrite the restored values on its next
    // step.
    _cameraSequence.Kill();
    Place().SetLocalPosition(_baseCameraPosition);
    _camera->SetOrthographicSize(_baseOrthographicSize);
}

}  // namespace Game
