/*
 * Works out a rectangle from its anchors, pivot, size delta and parent, places it in the world and
 * reports size changes. GetRect climbs to the parents and caches each result under a shared layout
 * stamp, which LayoutChanged makes stale. Setters that can alter a size go through ChangeSize,
 * which compares sizes before and after for this object and those below. World placement comes
 * from the GameObject, and the corner and hit tests combine it with GetRect's local rectangle.
 * Position, rotation and scale do not enter GetRect, so their setters leave the stamp alone.
 */
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/detail/LayoutStamp.h"

namespace Platform::Engine {

// The cached rectangle and its stamp are not copied, since the copy may stand under another
// parent. A new placement field has to be added to this list by hand, or copies lose it.
RectTransform::RectTransform(const RectTransform& other)
    : Cloneable<RectTransform>(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_),
      sizeDelta_(other.sizeDelta_),
      localZ_(other.localZ_),
      localScale_(other.localScale_),
      localRotationZ_(other.localRotationZ_) {}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    ChangeSize([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    ChangeSize([&] { anchorMax_ = anchor; });
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
    ChangeSize([&] {
        anchorMin_ = anchorMin;
        anchorMax_ = anchorMax;
    });
}

void RectTransform::SetPivot(Vector2 pivot) {
    pivot_ = pivot;
    // The pivot shifts the rectangle's corner but not its size, so cached rectangles must go stale
    // while nobody needs telling.
    detail::LayoutChanged();
}

void RectTransform::SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    ChangeSize([&] { sizeDelta_ = sizeDelta; });
}

Vector2 RectTransform::OffsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::OffsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    ChangeSize([&] {
        const Vector2 current = OffsetMin();
        const Vector2 shift{offset.x - current.x, offset.y - current.y};
        // The size shrinks by the shift and the pivot takes up part of it: at pivot 0.5, size
        // delta 100 and position 0, moving the offset from -50 to -30 gives 80 and 10, and
        // OffsetMax stays 10 + 40 = 50.
        sizeDelta_ = {sizeDelta_.x - shift.x, sizeDelta_.y - shift.y};
        anchoredPosition_ = {anchoredPosition_.x + shift.x * (1 - pivot_.x),
                             anchoredPosition_.y + shift.y * (1 - pivot_.y)};
    });
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    ChangeSize([&] {
        const Vector2 current = OffsetMax();
        const Vector2 shift{offset.x - current.x, offset.y - current.y};
        sizeDelta_ = {sizeDelta_.x + shift.x, sizeDelta_.y + shift.y};
        // The pivot moves by its own fraction of the shift, which cancels the growth on the
        // lower-left side.
        anchoredPosition_ = {anchoredPosition_.x + shift.x * pivot_.x, anchoredPosition_.y + shift.y * pivot_.y};
    });
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Vector2 parent = ParentSize();
    ChangeSize([&] {
        if (axis == 0) {
            // Under a parent 800 wide with anchors 0 and 1, a size of 300 stores a delta of -500,
            // which GetRect adds to the span of 800.
            sizeDelta_.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
        } else {
            sizeDelta_.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
        }
    });
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (parent == nullptr) return AnchorReference(nullptr);
    const Rect area = parent->GetRect();
    return AnchorReference(&area);
}

Vector2 RectTransform::AnchorReference(const Rect* parentArea) const {
    if (parentArea == nullptr) return {0, 0};
    const Rect& area = *parentArea;
    // The reference point lies between the anchors at the pivot's fraction: anchors 0 and 1 with
    // pivot 0.25, in a parent running from -100 to 100, give -50.
    const float fx = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float fy = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {area.x + fx * area.width, area.y + fy * area.height};
}

Vector3 RectTransform::LocalPosition() const {
    const Vector2 reference = AnchorReference();
    return {reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, localZ_};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    const Vector2 reference = AnchorReference();
    anchoredPosition_ = {position.x - reference.x, position.y - reference.y};
    localZ_ = position.z;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    if (parent == nullptr) return {0, 0};
    const Rect area = parent->GetRect();
    return {area.width, area.height};
}

Rect RectTransform::GetRect() const {
    // The stamp is shared, so a layout change anywhere makes this rectangle recompute once, after
    // its parents.
    if (rectStamp_ == detail::layoutStamp) return rect_;
    const RectTransform* parent = ParentRect();
    if (parent == nullptr) {
        rect_ = GetRect(nullptr);
    } else {
        const Rect area = parent->GetRect();
        rect_ = GetRect(&area);
    }
    rectStamp_ = detail::layoutStamp;
    return rect_;
}

// Leaves the cache alone, which lets ChangeSize pass in a parent's earlier rectangle. A width of
// 200 with pivot 0.25 runs from -50 to 150.
Rect RectTransform::GetRect(const Rect* parentArea) const {
    const Vector2 parent = parentArea != nullptr ? Vector2{parentArea->width, parentArea->height} : Vector2{0, 0};
    const float width = (anchorMax_.x - anchorMin_.x) * parent.x + sizeDelta_.x;
    const float height = (anchorMax_.y - anchorMin_.y) * parent.y + sizeDelta_.y;
    return Rect{-pivot_.x * width, -pivot_.y * height, width, height};
}

Affine2D RectTransform::LocalAffine(const Rect* parentArea) const {
    const Vector2 reference = AnchorReference(parentArea);
    return Affine2D::From({reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y}, localRotationZ_,
                          {localScale_.x, localScale_.y});
}

RectTransform::Placement RectTransform::LocalToWorld() const { return GetGameObject().WorldPlacement(); }

float RectTransform::WorldRotationZ() const { return GetGameObject().RotationZ(); }

Vector2 RectTransform::TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }

Vector2 RectTransform::InverseTransformPoint(Vector2 world) const {
    return LocalToWorld().Invert(world);
}

void RectTransform::GetWorldPlacement(Vector2& origin, Vector2& axisX, Vector2& axisY) const {
    const Placement placement = LocalToWorld();
    origin = placement.offset;
    axisX = {placement.a, placement.c};
    axisY = {placement.b, placement.d};
}

void RectTransform::GetWorldCorners(Vector2 (&corners)[4]) const {
    const Rect local = GetRect();
    const Placement placement = LocalToWorld();
    corners[0] = placement.Apply({local.x, local.y});
    corners[1] = placement.Apply({local.x, local.y + local.height});
    corners[2] = placement.Apply({local.x + local.width, local.y + local.height});
    corners[3] = placement.Apply({local.x + local.width, local.y});
}

Rect RectTransform::WorldRect() const {
    Vector2 corners[4];
    GetWorldCorners(corners);
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    // Turning or a negative scale can make any corner the extreme one, so all four are compared.
    for (const Vector2& corner : corners) {
        x0 = std::min(x0, corner.x);
        x1 = std::max(x1, corner.x);
        y0 = std::min(y0, corner.y);
        y1 = std::max(y1, corner.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const { return ContainsWorldPoint(point, LocalToWorld()); }

bool RectTransform::ContainsWorldPoint(Vector2 point, const Affine2D& world) const {
    if (world.Determinant() == 0) return false;
    return ContainsWorldPoint(point, world, GetRect());
}

bool RectTransform::ContainsWorldPoint(Vector2 point, const Affine2D& world, const Rect& area) const {
    // A flattened placement has no inverse; the origin that Invert gives would often lie in the
    // rectangle and count as a hit.
    if (world.Determinant() == 0) return false;
    const Vector2 local = world.Invert(point);
    return local.x >= area.x && local.x <= area.x + area.width && local.y >= area.y && local.y <= area.y + area.height;
}

RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? parent->GetRectTransform() : nullptr;
}

void RectTransform::SetParent(GameObject* parent) {
    // The anchors may now refer to a parent of another size, so the move runs as a size change.
    ChangeSize([&] { GetGameObject().SetParent(parent); });
}

Subscription RectTransform::OnSizeChanged(std::function<void()> listener) { return sizeChanged_.Add(std::move(listener)); }

void RectTransform::ChangeSize(const std::function<void()>& change) {
    // Read before the change; LayoutChanged then has to precede the second reading, or GetRect
    // would return the cached old size.
    const Rect own = GetRect();
    change();
    detail::LayoutChanged();
    const Rect now = GetRect();
    // The rectangles below depend on this one's size alone: when it stays, none of them changes.
    if (now.width == own.width && now.height == own.height) return;
    // Their sizes before the change, worked out from this rectangle's size then (their own values
    // did not change).
    const auto before = [this, &own](const RectTransform* rect) {
        std::vector<const RectTransform*> chain;
        for (const RectTransform* at = rect; at != this; at = at->ParentRect()) {
            // The path then passes a rectangle that refers to a zero-sized parent, so the size is
            // the same before and after.
            if (at == nullptr) return rect->GetRect();   // under an object without a rectangle
            chain.push_back(at);
        }
        Rect area = own;
        // Goes from the top down, as each size needs its parent's: from a width of 200, a child
        // with anchors 0 and 1 and delta -20 gets 180, and its child with anchors 0 and 0.5 and
        // delta 0 gets 90.
        for (auto at = chain.rbegin(); at != chain.rend(); ++at) area = (*at)->GetRect(&area);
        return area;
    };
    std::vector<std::pair<RectTransform*, Vector2>> sizes;
    // The old sizes are all collected before anyone is told, because handlers may change
    // rectangles or destroy objects.
    for (RectTransform* rect : GetGameObject().GetComponentsInChildren<RectTransform>(true)) {
        const Rect area = before(rect);
        sizes.emplace_back(rect, Vector2{area.width, area.height});
    }
    for (const auto& [rect, size] : sizes) {
        if (rect->IsDestroyed()) continue;
        const Rect area = rect->GetRect();
        if (area.width != size.x || area.height != size.y) rect->TellSizeChanged();
    }
}

void RectTransform::TellSizeChanged() {
    if (IsActiveAndEnabled()) {
        for (Component* component : GetGameObject().Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            // Caught for each component, so one failure is logged and the rest still hear of the
            // change.
            try {
                component->OnRectTransformDimensionsChange();
            } catch (...) {
                LogConsole::Exception(std::current_exception());
            }
        }
    }
    // Runs even when the rectangle is inactive or disabled, unlike the component calls above.
    sizeChanged_.Invoke();
}

}  // namespace Platform::Engine
