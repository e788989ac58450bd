#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {

// A camera of the scene. Nothing is drawn yet; canvases rendered through a camera keep a reference
// to one, and Main() finds the scene's main camera. Copies keep the flags.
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

private:
    bool isMain_ = true;
    float orthographicSize_ = 5;
};

}  // namespace Platform::Engine
