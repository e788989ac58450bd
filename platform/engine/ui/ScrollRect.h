#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/detail/CallbackList.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/RectTransform.h"

namespace Platform::Engine {

// A view that the player scrolls by dragging: the content rectangle (a child of the viewport) moves
// with the pointer along the allowed axes, inside the viewport (its own rectangle when none is set).
// Movement past the edges is free (Unrestricted), pulled back by a spring that takes about
// Elasticity seconds (Elastic), or stopped at the edge (Clamped). Released, the content goes on at the
// drag's velocity when Inertia is on, slowing by DecelerationRate per second (the share of speed left
// after one second), and stops below one unit per second. The normalized position is 0..1 along each
// axis (0: left or bottom edge of the content in view). Value-changed listeners hear every change of
// the content's place, with the normalized position. Frames move it in LateUpdate, on unscaled time.
// Drags arrive through the event system, measured in the viewport's space (through the camera on a
// world-space canvas); a canvas group above the view that is not interactable keeps drags from
// starting. Main thread only.
class ScrollRect final : public Cloneable<ScrollRect>,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The viewport set, or the object's own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    Subscription OnValueChanged(std::function<void(Vector2)> listener) { return valueChanged_.Add(std::move(listener)); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    // The content's box and the viewport's, in the viewport's own space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content must move (after moving by `delta`) to lie back inside the view.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    Vector2 LocalPoint(Vector2 screen) const;
    void TellIfMoved();

    ObjectRef<RectTransform> content_;
    ObjectRef<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;  // as last told to the listeners
    Vector2 framePosition_;     // at the end of the last frame, for the drag's velocity
    bool hasPrevious_ = false;
    detail::CallbackList<Vector2> valueChanged_;
};

}  // namespace Platform::Engine
