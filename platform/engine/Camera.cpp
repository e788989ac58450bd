/*
 * Maps points between world, screen pixels and viewport fractions for an orthographic view.
 * WorldToPixels and PixelsToWorld are inverses that hold the x and y arithmetic; the member
 * conversions call them with this camera's own pixel size and add the depth along z. The viewport
 * functions only scale by that size and chain through the screen functions.
 */
#include "platform/engine/Camera.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"

namespace Platform::Engine {
namespace {

constexpr float kDefaultSize = 5;

// Pixels per world unit of a view `height` pixels high; a size of zero or less shows one unit
// per pixel.
float PixelsPerUnit(float size, int height) { return size > 0 ? static_cast<float>(height) / (2 * size) : 1.0f; }

}  // namespace

Camera* Camera::Main() {
    Camera* first = nullptr;
    // An enabled camera marked as main wins at once; the first enabled one is merely remembered in
    // case no marked one follows.
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (!camera->Enabled()) continue;
        if (camera->IsMainCamera()) return camera;
        if (first == nullptr) first = camera;
    }
    return first;
}

Vector2 Camera::ViewCentre() const {
    const Vector3 position = GetGameObject().Position();
    return {position.x, position.y};
}

// The lower bound of 1 keeps Aspect and the viewport divisions from dividing by zero while the
// screen reports no size.
int Camera::PixelWidth() const { return targetTexture_ != nullptr ? targetTexture_->Width() : std::max(Screen::Width(), 1); }

int Camera::PixelHeight() const { return targetTexture_ != nullptr ? targetTexture_->Height() : std::max(Screen::Height(), 1); }

float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

Vector2 Camera::WorldToPixels(const Camera* camera, Vector2 world, int width, int height) {
    // One scale, taken from the height, serves both axes, so the width only changes how much is
    // seen. With size 5 and a view of 800 x 1000 the scale is 1000 / 10 = 100, and a point 2 units
    // right of the centre lands at x = 400 + 200 = 600.
    const float scale = PixelsPerUnit(camera != nullptr ? camera->orthographicSize_ : kDefaultSize, height);
    const Vector2 centre = camera != nullptr ? camera->ViewCentre() : Vector2{0, 0};
    return {static_cast<float>(width) / 2 + (world.x - centre.x) * scale, static_cast<float>(height) / 2 + (world.y - centre.y) * scale};
}

Vector2 Camera::PixelsToWorld(const Camera* camera, Vector2 pixels, int width, int height) {
    const float scale = PixelsPerUnit(camera != nullptr ? camera->orthographicSize_ : kDefaultSize, height);
    const Vector2 centre = camera != nullptr ? camera->ViewCentre() : Vector2{0, 0};
    return {centre.x + (pixels.x - static_cast<float>(width) / 2) / scale, centre.y + (pixels.y - static_cast<float>(height) / 2) / scale};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2 at = WorldToPixels(this, {world.x, world.y}, PixelWidth(), PixelHeight());
    // Depth is relative to the camera: with the camera at z = -10, a point at z = 0 gets 10.
    // ScreenToWorldPoint adds the same offset back.
    return {at.x, at.y, world.z - GetGameObject().Position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 at = PixelsToWorld(this, {screen.x, screen.y}, PixelWidth(), PixelHeight());
    return {at.x, at.y, GetGameObject().Position().z + screen.z};
}

// The given z is dropped, so the ray starts on the camera's own plane.
Ray Camera::ScreenPointToRay(Vector3 screen) const { return {ScreenToWorldPoint({screen.x, screen.y, 0}), {0, 0, 1}}; }

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()), viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const { return ScreenToWorldPoint(ViewportToScreenPoint(viewport)); }

}  // namespace Platform::Engine
