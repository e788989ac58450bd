#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Physics.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::Engine {

class RenderTexture;

// An orthographic camera of the scene, looking along +z from its object's world position: it sees
// OrthographicSize world units from the centre of its view to its top edge, and as many across as
// its aspect (pixel width / pixel height) gives. World-space canvases are drawn through their
// camera (or the main camera). Without a target texture a camera's view is the screen; with one it
// is that texture, which the display draws the camera's canvases into, cleared to the background
// colour, before each frame (the camera then shows nothing on the screen).
//
// Screen points are in pixels, x from the left, y up from the bottom edge, and z the distance in
// front of the camera in world units; viewport points are fractions of the view (0..1 from its
// lower-left corner). Copies keep the settings.
class Camera final : public Cloneable<Camera> {
public:
    // The first active, enabled camera of the loaded scenes marked as main, else the first active,
    // enabled camera; nullptr when there is none.
    static Camera* Main();

    bool IsMainCamera() const { return isMain_; }
    void SetMainCamera(bool isMain) { isMain_ = isMain; }
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // The world point at the centre of the view: the camera object's world position.
    Vector2 ViewCentre() const;

    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }
    // The texture the camera draws into instead of the screen (nullptr: the screen).
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

    // The size of the view in pixels: the target texture's, else the screen's.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // The ray from the camera's plane through the screen point, along the camera's view (+z).
    Ray ScreenPointToRay(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // The projection of `camera` onto a view of `width` × `height` pixels (y up), what the display
    // draws into; without a camera, the default view (size 5) centred on the world's origin.
    static Vector2 WorldToPixels(const Camera* camera, Vector2 world, int width, int height);
    static Vector2 PixelsToWorld(const Camera* camera, Vector2 pixels, int width, int height);

private:
    bool isMain_ = true;
    float orthographicSize_ = 5;
    Color background_{0, 0, 0, 0};
    std::shared_ptr<RenderTexture> targetTexture_;
};

}  // namespace Platform::Engine
