#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"

namespace Game {

// A horizontal strip of item views T inside the scroll view that always comes to rest with one item
// centred, creating only a pool of ceil(viewport / step) + 2 × bufferItems views (no more than there
// are items) and moving them along as the strip scrolls; step is the item width plus spacing and
// data index d lies at paddingLeft + step × d, paddingLeft being what centres the first item.
//
// A drag moves the content (the scroll view does that); on release, once the strip's speed is down
// to minVelocityForSnap, it snaps: to the nearest index after a slow release (the first drag
// event moved less than 0.1), else to the next index in the drag's direction, gliding there by a
// critically damped smoothing step (snapTime) until it is within snapThreshold (squared). Views are
// moved on while dragging at most every recycleCheckInterval seconds and after each snap.
// JumpToIndex jumps far moves from three items before the target. OnUpdateItem fills a view for a
// data index, only when its place changes (or when forced). The hooks: OnSnapIndex at every
// animated snap, OnSnapDifferentIndex when the snapped index changed, and the protected
// OnSnapDifferentIndexProtected for derived components (the explore gallery's strip). Works after
// InitScroll; the scroll view and template are not owned. Main thread only.
template <class T>
class VirtualizedHorizontalSnapScroll : public Platform::Engine::Component,
                                        public Platform::Engine::IBeginDragHandler,
                                        public Platform::Engine::IEndDragHandler {
public:
    using Vector2 = Platform::Engine::Vector2;

    VirtualizedHorizontalSnapScroll() = default;
    // A copy (Instantiate) keeps the settings, not the pool, the callbacks or the state.
    VirtualizedHorizontalSnapScroll(const VirtualizedHorizontalSnapScroll& other)
        : Component(other),
          scrollRect(other.scrollRect),
          itemTemplate(other.itemTemplate),
          totalItemCount(other.totalItemCount),
          spacing(other.spacing),
          bufferItems(other.bufferItems),
          snapTime(other.snapTime),
          snapThreshold(other.snapThreshold),
          minVelocityForSnap(other.minVelocityForSnap),
          BeginIndex(other.BeginIndex) {}

    void InitScroll() {
        content = scrollRect->Content();
        const auto* templateRect = itemTemplate->GetGameObject().template GetComponent<Platform::Engine::RectTransform>();
        itemWidth = templateRect->GetRect().width;
        const float viewport = ViewportWidth();
        paddingLeft = paddingRight = viewport / 2 - itemWidth / 2;
        scrollRect->SetMovementType(Platform::Engine::ScrollRect::MovementType::Clamped);
        const float count = static_cast<float>(totalItemCount);
        content->SetSizeWithCurrentAnchors(0, paddingLeft + paddingRight + itemWidth * count +
                                                  spacing * std::max(0.0f, count - 1));
        ComputePoolSize();
        for (std::int32_t j = 0; j < poolSize; ++j) {
            T& item = Platform::Engine::GameObject::Instantiate(*itemTemplate, &content->GetGameObject());
            auto* rect = item.GetGameObject().template GetComponent<Platform::Engine::RectTransform>();
            rect->SetAnchors({0, 0.5f}, {0, 0.5f});
            rect->SetPivot({0, 0.5f});
            item.GetGameObject().SetActive(true);
            pool.emplace_back(&item, rect);
        }
        for (std::int32_t j = 0; j < poolSize; ++j) {
            PlaceSlot(static_cast<std::size_t>(j), std::max(0, j + BeginIndex - bufferItems), false);
        }
        firstIndex = std::clamp(BeginIndex - bufferItems, 0, std::max(0, totalItemCount - poolSize));
        currentSnappedDataIndex = BeginIndex;
        valueChanged_ = scrollRect->OnValueChanged([this](Vector2) { OnValueChanged(); });
        JumpToIndex(BeginIndex, true, false);
    }

    // A new item count; the pool's size is computed again, no views are made.
    void SetTotalItemCount(std::int32_t count) {
        totalItemCount = count;
        ComputePoolSize();
    }

    void JumpToIndex(std::int32_t dataIndex, bool instant, bool justFav) {
        StopSnapping();
        if (poolSize < totalItemCount && !instant) {
            // A far jump glides only the last three items.
            const std::int32_t nearby = dataIndex < currentSnappedDataIndex ? std::min(dataIndex + 3, totalItemCount - 1)
                                                                            : std::max(dataIndex - 3, 0);
            ForcePoolToIndex(nearby, false);
            SnapToIndex(nearby, true);
        }
        dataIndex = std::clamp(dataIndex, 0, std::max(0, totalItemCount - 1));
        ForcePoolToIndex(dataIndex, false);
        SnapToIndex(dataIndex, instant);
        OnSnapDifferentIndexProtected(dataIndex);
        if (justFav) {
            ForcePoolToIndex(dataIndex, true);
            OnSnapDifferentIndexProtected(dataIndex);
        }
    }
    void JumpFirst() { JumpToIndex(0, false, false); }
    void JumpLast() { JumpToIndex(totalItemCount - 1, false, false); }

    void SnapToIndex(std::int32_t dataIndex, bool instant) {
        snapTarget = {-(itemWidth / 2 + paddingLeft + Step() * static_cast<float>(dataIndex) - ViewportWidth() / 2),
                      content->AnchoredPosition().y};
        if (instant) {
            currentSnappedDataIndex = dataIndex;
            content->SetAnchoredPosition(snapTarget);
            isSnapping = false;
            ClampContent();
            OnSnapDifferentIndexProtected(dataIndex);
            RecycleItems();
            return;
        }
        isSnapping = true;
        snapVelocity = {};
        scrollRect->StopMovement();  // the glide alone moves the content now
        StopRoutine(snapMove_);
        snapMove_ = StartRoutine(SnapMove());
        if (dataIndex != currentSnappedDataIndex) {
            currentSnappedDataIndex = dataIndex;
            OnSnapDifferentIndexProtected(dataIndex);
            if (OnSnapDifferentIndex) OnSnapDifferentIndex(dataIndex);
        }
        if (OnSnapIndex) OnSnapIndex(dataIndex);
    }

    void ForcePoolToIndex(std::int32_t index, bool force) {
        firstIndex = std::clamp(index - bufferItems, 0, std::max(0, totalItemCount - poolSize));
        for (std::size_t p = 0; p < pool.size(); ++p) {
            const std::int32_t dataIndex = firstIndex + static_cast<std::int32_t>(p);
            if (dataIndex < totalItemCount) PlaceSlot(p, dataIndex, force);
        }
    }

    void SetScrollInteractionEnabled(bool enabled) {
        isScrollInteractionEnabled = enabled;
        scrollRect->SetEnabled(enabled);
    }

    std::int32_t currentDataIndex() const { return currentSnappedDataIndex; }
    const std::vector<std::pair<T*, Platform::Engine::RectTransform*>>& PoolItems() const { return pool; }
    std::int32_t PoolSize() const { return poolSize; }
    std::int32_t FirstIndex() const { return firstIndex; }
    bool IsSnapping() const { return isSnapping; }

    void OnBeginDrag(const Platform::Engine::PointerEventData& eventData) override {
        if (!isScrollInteractionEnabled) return;
        if (OnBeginDragAction) OnBeginDragAction();
        isDragging = true;
        isSnapping = false;
        canRecycle = true;
        lastDragDelta = eventData.delta;
        StopSnapping();
    }

    void OnEndDrag(const Platform::Engine::PointerEventData& /*eventData*/) override {
        if (!isScrollInteractionEnabled) return;
        if (OnEndDragAction) OnEndDragAction();
        isDragging = false;
        StopRoutine(pendingSnap_);
        pendingSnap_ = StartRoutine(PendingSnap());
    }

    void RemapReferences(const Platform::Engine::CloneMap& map) override {
        Component::RemapReferences(map);
        map.Remap(scrollRect);
    }

    Platform::Engine::ScrollRect* scrollRect = nullptr;
    const T* itemTemplate = nullptr;
    std::int32_t totalItemCount = 0;
    float spacing = 10;
    std::int32_t bufferItems = 2;
    float snapTime = 0.15f;
    float snapThreshold = 0.25f;         // squared distance
    float minVelocityForSnap = 100;      // content speed
    std::int32_t BeginIndex = 0;         // the data index shown first
    std::function<void(T&, std::int32_t)> OnUpdateItem;
    std::function<void(std::int32_t)> OnSnapDifferentIndex;
    std::function<void(std::int32_t)> OnSnapIndex;
    std::function<void()> OnEndDragAction;
    std::function<void()> OnBeginDragAction;

protected:
    // The derived components' hook at each change of the snapped index and at instant snaps.
    virtual void OnSnapDifferentIndexProtected(std::int32_t /*index*/) {}

private:
    float Step() const { return itemWidth + spacing; }

    float ViewportWidth() const {
        Platform::Engine::RectTransform* viewport = scrollRect->Viewport();
        return viewport != nullptr ? viewport->GetRect().width : 0.0f;
    }

    void ComputePoolSize() {
        const auto fit = static_cast<std::int32_t>(std::ceil(ViewportWidth() / Step()));
        poolSize = std::min(totalItemCount, fit + 2 * bufferItems);
    }

    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                            std::numeric_limits<float>::denorm_min() * 8);
    }

    void PlaceSlot(std::size_t slot, std::int32_t dataIndex, bool force) {
        if (dataIndex < 0 || dataIndex >= totalItemCount) return;
        const float x = paddingLeft + Step() * static_cast<float>(dataIndex);
        auto& [item, rect] = pool[slot];
        if (!force && Approximately(rect->AnchoredPosition().x, x)) return;
        rect->SetAnchoredPosition({x, 0});
        if (OnUpdateItem) OnUpdateItem(*item, dataIndex);
    }

    void RecycleItems() {
        const float scrolled = -content->AnchoredPosition().x;
        while (firstIndex + poolSize < totalItemCount &&
               scrolled > paddingLeft + Step() * static_cast<float>(firstIndex + bufferItems)) {
            std::rotate(pool.begin(), pool.begin() + 1, pool.end());
            ++firstIndex;
            PlaceSlot(pool.size() - 1, firstIndex + poolSize - 1, false);
        }
        while (firstIndex > 0 && scrolled < paddingLeft + Step() * static_cast<float>(firstIndex + bufferItems)) {
            std::rotate(pool.rbegin(), pool.rbegin() + 1, pool.rend());
            --firstIndex;
            PlaceSlot(0, firstIndex, false);
        }
    }

    void OnValueChanged() {
        if (!isDragging || isSnapping || !canRecycle) return;
        recycleTimer += static_cast<float>(Platform::Engine::Application::Current().UnscaledDeltaTime());
        if (recycleTimer >= recycleCheckInterval) {
            RecycleItems();
            recycleTimer = 0;
        }
    }

    void ClampContent() {
        const float viewport = ViewportWidth();
        const float last = -(paddingLeft + Step() * static_cast<float>(totalItemCount - 1) - viewport / 2 + itemWidth / 2);
        const float first = -(paddingLeft - viewport / 2 + itemWidth / 2);
        Vector2 position = content->AnchoredPosition();
        position.x = std::clamp(position.x, std::min(last, first), first);
        content->SetAnchoredPosition(position);
    }

    void StopSnapping() {
        StopRoutine(pendingSnap_);
        StopRoutine(snapMove_);
    }

    Platform::Engine::Routine PendingSnap() {
        while (std::fabs(scrollRect->Velocity().x) > minVelocityForSnap) co_await Platform::Engine::NextFrame{};
        // Where the strip stands, in items: the inverse of SnapToIndex's target, so that a strip at
        // rest on an item stands at that item's index (counting from the first item's left edge,
        // paddingLeft before it, would land on the item before it after any slow release).
        const float at = (-content->AnchoredPosition().x + ViewportWidth() / 2 - itemWidth / 2 - paddingLeft) / Step();
        std::int32_t index = 0;
        if (std::fabs(lastDragDelta.x) < 0.1f) {
            index = static_cast<std::int32_t>(std::nearbyint(at));  // halves to the even neighbour
        } else if (lastDragDelta.x > 0) {
            index = static_cast<std::int32_t>(std::floor(at));
        } else {
            index = static_cast<std::int32_t>(std::ceil(at));
        }
        SnapToIndex(std::clamp(index, 0, std::max(0, totalItemCount - 1)), false);
    }

    Platform::Engine::Routine SnapMove() {
        canRecycle = false;
        while (true) {
            const Vector2 position = content->AnchoredPosition();
            const float dx = position.x - snapTarget.x;
            const float dy = position.y - snapTarget.y;
            if (dx * dx + dy * dy < snapThreshold) break;
            const auto deltaTime = static_cast<float>(Platform::Engine::Application::Current().DeltaTime());
            content->SetAnchoredPosition(
                {Platform::Engine::Mathf::SmoothDamp(position.x, snapTarget.x, snapVelocity.x, snapTime, deltaTime),
                 Platform::Engine::Mathf::SmoothDamp(position.y, snapTarget.y, snapVelocity.y, snapTime, deltaTime)});
            co_await Platform::Engine::NextFrame{};
        }
        content->SetAnchoredPosition(snapTarget);
        isSnapping = false;
        ClampContent();
        canRecycle = true;
        RecycleItems();
    }

    Platform::Engine::RectTransform* content = nullptr;
    float paddingLeft = 0;
    float paddingRight = 0;
    float itemWidth = 0;
    std::int32_t poolSize = 0;
    std::int32_t firstIndex = 0;
    bool isDragging = false;
    bool isSnapping = false;
    bool canRecycle = true;
    bool isScrollInteractionEnabled = true;
    Vector2 snapTarget;
    Vector2 snapVelocity;
    Vector2 lastDragDelta;
    Platform::Engine::RoutineHandle pendingSnap_;
    Platform::Engine::RoutineHandle snapMove_;
    float recycleTimer = 0;
    float recycleCheckInterval = 0.1f;
    std::int32_t currentSnappedDataIndex = 0;
    std::vector<std::pair<T*, Platform::Engine::RectTransform*>> pool;
    Platform::Engine::Subscription valueChanged_;
};

}  // namespace Game
