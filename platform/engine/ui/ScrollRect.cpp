/*
 * Scrolls a content rectangle by writing its anchored position, with the bounds arithmetic done in
 * the viewport's space. A drag records a starting pair of pointer and content positions, and each
 * later event places the content relative to that pair. LateUpdate measures velocity while the
 * drag lasts and afterwards uses it for the spring or the coasting. CalculateOffset is the shared
 * edge test for both paths, and TellIfMoved is where listeners are told, after the position has
 * been written.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace Platform::Engine {
namespace {

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content dragged `overStretching` past an edge appears to move: less and less.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result grows with the overshoot but stays below viewSize. With a view of 200 and an
    // overshoot of 100, 100 * 0.55 / 200 is 0.275, and (1 - 1 / 1.275) * 200 is about 43.
    const float magnitude = (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -magnitude : magnitude;
}

}  // namespace

// Only the references and settings are taken over. Velocity, drag state, the remembered positions
// and the listeners start fresh, so a copy made in the middle of a drag is at rest.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Cloneable<ScrollRect>(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_) {}

void ScrollRect::RemapReferences(const CloneMap& map) {
    map.Remap(content_);
    map.Remap(viewport_);
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = viewport_.Get()) return viewport;
    return GetGameObject().GetComponent<RectTransform>();
}

Vector2 ScrollRect::LocalPoint(Vector2 screen) const {
    const RectTransform* viewport = Viewport();
    // Without a viewport the raw screen point is used; differences between two such points still
    // give a drag distance.
    if (viewport == nullptr) return screen;
    // Through the camera of a world-space canvas; screen-space canvases are in pixels.
    Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport, screen, canvas != nullptr ? canvas->EventCamera() : nullptr,
                                                             local);
    return local;
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* viewport = Viewport();
    return viewport != nullptr ? viewport->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* content = content_.Get();
    const RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr) return {};
    Vector2 corners[4];
    content->GetWorldCorners(corners);
    // The extremes start inverted so that the first corner replaces both. Taking all four corners
    // gives the enclosing upright box even when the content is turned relative to the viewport.
    Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector2& corner : corners) {
        const Vector2 local = viewport->InverseTransformPoint(corner);
        low = {std::min(low.x, local.x), std::min(low.y, local.y)};
        high = {std::max(high.x, local.x), std::max(high.y, local.y)};
    }
    Rect bounds{low.x, low.y, high.x - low.x, high.y - low.y};
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    const Rect view = ViewBounds();
    const Vector2 pivot = content->Pivot();
    // The missing width is shared out by the pivot. Content 60 wide in a view of 100 with pivot x
    // 0.25 gets 10 of the 40 on its left and 30 on its right. This leaves small content a single
    // resting place, and guarantees that the box is never smaller than the view.
    if (bounds.width < view.width) {
        bounds.x -= (view.width - bounds.width) * pivot.x;
        bounds.width = view.width;
    }
    if (bounds.height < view.height) {
        bounds.y -= (view.height - bounds.height) * pivot.y;
        bounds.height = view.height;
    }
    return bounds;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted || content_.Get() == nullptr) return offset;
    const Rect content = ContentBounds();
    const Rect view = ViewBounds();
    const float contentMin[2] = {content.x + delta.x, content.y + delta.y};
    const float contentMax[2] = {contentMin[0] + content.width, contentMin[1] + content.height};
    const float viewMin[2] = {view.x, view.y};
    const float viewMax[2] = {view.x + view.width, view.y + view.height};
    const bool allowed[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!allowed[axis]) continue;
        // Since the box is at least as large as the view, at most one edge can leave a gap. For a
        // view of 0 to 100, content at 30 to 330 gives -30, and content at -250 to 50 gives 50.
        // Callers add the offset directly to the anchored position, which relies on the content
        // being a child of the viewport.
        if (contentMin[axis] > viewMin[axis]) {
            Axis(offset, axis) = viewMin[axis] - contentMin[axis];
        } else if (contentMax[axis] < viewMax[axis]) {
            Axis(offset, axis) = viewMax[axis] - contentMax[axis];
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    const Vector2 current = content->AnchoredPosition();
    // An axis that may not scroll keeps its current coordinate, so callers can compute both axes
    // without checking.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
}

void ScrollRect::TellIfMoved() {
    const RectTransform* content = content_.Get();
    if (content == nullptr) return;
    const Vector2 position = content->AnchoredPosition();
    // OnDrag and LateUpdate may both come here in one frame; comparing with the last told position
    // keeps the second call silent. The very first call only records the starting place.
    if (hasPrevious_ && position == previousPosition_) return;
    const bool first = !hasPrevious_;
    // Stored before the listeners run, so that a listener which moves the content again compares
    // against the new place and does not hear the same one twice.
    previousPosition_ = position;
    hasPrevious_ = true;
    if (!first) valueChanged_.Invoke(NormalizedPosition());
}

// Pressing on a coasting view stops it, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || content_.Get() == nullptr) return;
    // Checked only here: a drag already under way goes on if a group stops allowing interaction.
    if (!CanvasGroup::GroupsAllowInteraction(GetGameObject())) return;
    pointerStart_ = LocalPoint(eventData.position);
    contentStart_ = content_.Get()->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerButton::Left || content_.Get() == nullptr) return;
    const Vector2 cursor = LocalPoint(eventData.position);
    // Measured from the start of the drag, not from the last event, so the rubber band's
    // shortening does not build up and moving the pointer back retraces the path. With content at
    // 10 and the pointer going from 50 to 80, the content is wanted at 40.
    Vector2 position{contentStart_.x + cursor.x - pointerStart_.x, contentStart_.y + cursor.y - pointerStart_.y};
    const Vector2 current = content_.Get()->AnchoredPosition();
    const Vector2 offset = CalculateOffset({position.x - current.x, position.y - current.y});
    // Adding the offset puts the content exactly at the edge, which is the final answer for
    // Clamped. Elastic then lets part of the overshoot back in: an offset of -100 in a view of 200
    // leaves the content about 43 past the edge.
    position = {position.x + offset.x, position.y + offset.y};
    if (movementType_ == MovementType::Elastic) {
        const Rect view = ViewBounds();
        const float sizes[2] = {view.width, view.height};
        for (int axis = 0; axis < 2; ++axis) {
            if (Axis(offset, axis) != 0) Axis(position, axis) -= RubberDelta(Axis(offset, axis), sizes[axis]);
        }
    }
    SetContentPosition(position);
    TellIfMoved();
}

void ScrollRect::OnEndDrag(const PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    // With the flag cleared, further OnDrag events do nothing until a new drag begins.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    const float dt = static_cast<float>(Application::Current().UnscaledDeltaTime());
    const Vector2 offset = CalculateOffset({});
    const bool moving = offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0;
    if (!dragging_ && moving && dt > 0) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Axis(velocity_, axis);
            if (movementType_ == MovementType::Elastic && Axis(offset, axis) != 0) {
                const float at = Axis(position, axis);
                // SmoothDamp updates speed through the reference into velocity_, so the spring
                // takes over the speed of the release and carries its own from frame to frame.
                Axis(position, axis) = Mathf::SmoothDamp(at, at + Axis(offset, axis), speed, elasticity_, dt);
                if (std::abs(speed) < 1) speed = 0;
            } else if (inertia_) {
                // Raising the rate to dt makes the slowing independent of frame rate: at 0.135, a
                // speed of 1000 falls to about 367 after half a second and to 135 after a whole
                // one, however the time is divided.
                speed *= std::pow(decelerationRate_, dt);
                if (std::abs(speed) < 1) speed = 0;
                Axis(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        // The edge test is repeated for the position about to be set, because the offset above
        // describes the content before this frame's movement.
        if (movementType_ == MovementType::Clamped) {
            const Vector2 current = content->AnchoredPosition();
            const Vector2 back = CalculateOffset({position.x - current.x, position.y - current.y});
            position = {position.x + back.x, position.y + back.y};
        }
        SetContentPosition(position);
    }
    const Vector2 position = content->AnchoredPosition();
    // Velocity comes from the content's actual movement, so resistance past an edge lowers it too.
    // Each frame blends in part of the fresh value, a fifth at dt 0.02 and all of it from 0.1 up,
    // so holding the pointer still before release lets the speed die away. The dt test prevents a
    // division by zero.
    if (dragging_ && inertia_ && dt > 0) {
        const Vector2 fresh{(position.x - framePosition_.x) / dt, (position.y - framePosition_.y) / dt};
        const float blend = std::min(dt * 10, 1.0f);
        velocity_ = {velocity_.x + (fresh.x - velocity_.x) * blend, velocity_.y + (fresh.y - velocity_.y) * blend};
    }
    // Updated without a drag as well, so the first frame of the next drag measures only its own
    // movement.
    framePosition_ = position;
    TellIfMoved();
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Rect content = ContentBounds();
    const Rect view = ViewBounds();
    Vector2 normalized;
    const float contentMin[2] = {content.x, content.y};
    const float contentSize[2] = {content.width, content.height};
    const float viewMin[2] = {view.x, view.y};
    const float viewSize[2] = {view.width, view.height};
    for (int axis = 0; axis < 2; ++axis) {
        // Content 300 wide starting at -50 in a view of 100 starting at 0 has 200 of room and
        // gives 0.25. Content pulled past an edge gives values outside 0 to 1. Without room there
        // is nothing to divide by, and the answer is simply 0 or 1.
        const float room = contentSize[axis] - viewSize[axis];
        if (room <= 0) {
            Axis(normalized, axis) = viewMin[axis] > contentMin[axis] ? 1.0f : 0.0f;
        } else {
            Axis(normalized, axis) = (viewMin[axis] - contentMin[axis]) / room;
        }
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    // Each axis is applied and told separately, so a change of both can reach the listeners twice,
    // first with only x moved.
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    const Rect bounds = ContentBounds();
    const Rect view = ViewBounds();
    // The inverse of NormalizedPosition: 0.25 with 200 of room wants the content's left edge 50
    // before the view's. The value is not clamped, and the position is set directly, so this also
    // works on an axis closed to dragging. Velocity is left as it was.
    const float wantedMin = view.x - value * (bounds.width - view.width);
    Vector2 position = content->AnchoredPosition();
    position.x += wantedMin - bounds.x;
    content->SetAnchoredPosition(position);
    TellIfMoved();
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    const Rect bounds = ContentBounds();
    const Rect view = ViewBounds();
    const float wantedMin = view.y - value * (bounds.height - view.height);
    Vector2 position = content->AnchoredPosition();
    position.y += wantedMin - bounds.y;
    content->SetAnchoredPosition(position);
    TellIfMoved();
}

}  // namespace Platform::Engine
