#pragma once

#include <memory>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/EventHandlers.h"

namespace Platform::Engine {

class RectTransform;

// The base of what a canvas draws (Image, RawImage, Text): a colour (multiplied into its pixels, and
// by the canvas groups above it) and whether the raycaster can hit it where its object's rectangle
// lies. The display draws the enabled graphics of active objects in the canvas tree's order; a
// graphic on an object without a RectTransform draws nothing. Images and raw images drawn with a
// material get their colour multiplied by its tint and are blended as it says (Material). Main
// thread only.
class Graphic : public Component, public IRaycastTarget {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    bool IsRaycastTarget() const override { return raycastTarget_; }

    // The material the graphic is drawn with (nullptr: none), shared as assigned: a graphic that
    // changes its own values assigns its own instance (Material::Instance).
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // The object's rectangle, or nullptr.
    RectTransform* GetRectTransform() const;

protected:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

private:
    Color color_{1, 1, 1, 1};
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
};

}  // namespace Platform::Engine
