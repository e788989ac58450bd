#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/detail/CallbackList.h"
#include "platform/engine/math/Affine2D.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::Engine {

class GameObject;

// The rectangle of a UI object, relative to the rectangle of its parent object (when the parent has
// one): two anchors (fractions of the parent's rectangle), a pivot (a fraction of its own), the
// anchored position (of the pivot, from the anchors' reference point) and the size delta (its size
// less the anchors' span). The offsets are the corners' distances from the anchors. The local
// position is the pivot's place relative to the parent's pivot; local scale scales the object and
// everything below it. Without a parent rectangle the anchors refer to a zero-sized rectangle at
// the origin, so the size is the size delta and the local position is the anchored position.
//
// World coordinates are those of the root: for a screen-space canvas, screen pixels with y up from
// the bottom edge (the canvas sizes and scales its own rectangle). Each object turns about its pivot
// by its rotation about z (degrees, counter-clockwise) and scales by its local scale, and so does
// everything below it.
//
// A change of this rectangle's size made through its own setters, its parents', or SetParent tells
// the active and enabled components of its object (OnRectTransformDimensionsChange, while the
// rectangle itself is active and enabled), then its size-changed listeners (OnSizeChanged). Moving
// an object with GameObject::SetParent tells nobody (call RectTransform::SetParent for UI objects).
// Copies (Instantiate) keep the placement and none of the listeners. Main thread only.
class RectTransform final : public Cloneable<RectTransform> {
public:
    RectTransform() = default;
    RectTransform(const RectTransform& other);

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 sizeDelta);
    // The lower-left corner's offset from the lower-left anchor, and the upper-right corner's from
    // the upper-right anchor. Setting one keeps the other corner in place.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    // Sets the size along x (axis 0) or y (axis 1) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    // Rotation about z in degrees, counter-clockwise; the world rotation adds the parents'.
    float LocalRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees) { localRotationZ_ = degrees; }
    float WorldRotationZ() const;

    // A point of this rectangle's own space (pivot at the origin) in world coordinates, and back
    // (a zero scale maps every world point to the origin).
    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;
    // The world position of the pivot.
    Vector2 WorldPosition() const { return TransformPoint({0, 0}); }
    // Where this rectangle's own space lies in the world: the world point of its origin (the pivot)
    // and the world vectors of one unit along its x and y.
    void GetWorldPlacement(Vector2& origin, Vector2& axisX, Vector2& axisY) const;
    // The rectangle's corners in world coordinates: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector2 (&corners)[4]) const;

    // The computed rectangle in its own space: the pivot is the origin.
    Rect GetRect() const;
    // The axis-aligned box of the rectangle in world coordinates (see above).
    Rect WorldRect() const;
    // Whether the point lies in the rectangle as it is placed, turned and scaled.
    bool ContainsWorldPoint(Vector2 point) const;
    // The same, with the object's world placement already known (a walk down the tree carries it).
    bool ContainsWorldPoint(Vector2 point, const Affine2D& world) const;
    // For a walk down the tree that also carries each rectangle, given the parent's (nullptr when
    // the parent has none): the computed rectangle, the placement in the parent's space
    // (GameObject::LocalAffine) and the hit test with both known.
    Rect GetRect(const Rect* parentArea) const;
    Affine2D LocalAffine(const Rect* parentArea) const;
    bool ContainsWorldPoint(Vector2 point, const Affine2D& world, const Rect& area) const;

    // The parent object's rectangle, or nullptr.
    RectTransform* ParentRect() const;
    // Moves the object under `parent` (nullptr: to the top of its scene), keeping its placement
    // values, and tells the size-changed listeners below it of the new sizes.
    void SetParent(GameObject* parent);

    // Runs `listener` after every change of this rectangle's size, until the subscription ends.
    Subscription OnSizeChanged(std::function<void()> listener);

private:
    using Placement = Affine2D;

    Placement LocalToWorld() const;
    Vector2 ParentSize() const;
    // The local position's x and y for an anchored position of zero.
    Vector2 AnchorReference() const;
    Vector2 AnchorReference(const Rect* parentArea) const;
    // Applies `change`, then tells every rectangle of this object and below it whose size changed.
    void ChangeSize(const std::function<void()>& change);
    void TellSizeChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};
    float localZ_ = 0;
    Vector3 localScale_{1, 1, 1};
    float localRotationZ_ = 0;
    detail::CallbackList<> sizeChanged_;
    // What GetRect() last computed, while the layout stamp (detail/LayoutStamp.h) is rectStamp_.
    mutable Rect rect_;
    mutable std::uint64_t rectStamp_ = 0;
};

}  // namespace Platform::Engine
