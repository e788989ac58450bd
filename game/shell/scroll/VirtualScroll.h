#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"

namespace Game {

// A vertical grid of item views T (a component on the item template) inside the scroll view that
// creates only a pool of views and reuses them as the list moves: columns × (the rows the viewport
// shows + bufferCount) at most, and no more than there are data. Cells are itemSize plus spacing,
// laid out from the content's top-left corner after paddingLeft and paddingTop; the owner fills a
// view for a data index through the callback given to Initialize, which is called only when the
// index a view shows changes. Every frame after Initialize the grid follows the content's place: a
// row scrolled past moves the pool's start slot by a row and refills only the row that came into
// view. jumpToIndex (when inside the data) opens the grid at that index's row. Derived components
// (the collections' and the language list's grids) set the fields before Initialize. The views are
// children of the content; the scroll view, content and template are not owned. Main thread only.
template <class T>
class VirtualScroll : public Platform::Engine::Component {
public:
    using ItemUpdateAction = std::function<void(T&, std::int32_t)>;

    VirtualScroll() = default;
    // A copy (Instantiate) keeps the settings, not the pool or the callback.
    VirtualScroll(const VirtualScroll& other)
        : Component(other),
          scrollRect(other.scrollRect),
          content(other.content),
          itemTemplate(other.itemTemplate),
          itemSize(other.itemSize),
          spacing(other.spacing),
          columns(other.columns),
          bufferCount(other.bufferCount),
          jumpToIndex(other.jumpToIndex),
          paddingLeft(other.paddingLeft),
          paddingTop(other.paddingTop) {}

    void Initialize(std::int32_t dataSize, ItemUpdateAction itemUpdateAction) {
        _itemUpdateAction = std::move(itemUpdateAction);
        _totalDataSize = std::max(0, dataSize);
        _cellWidth = itemSize.x + spacing;
        _cellHeight = itemSize.y + spacing;
        _totalRows = static_cast<std::int32_t>(std::ceil(static_cast<double>(_totalDataSize) / columns));
        _visibleRowCount = static_cast<std::int32_t>(std::ceil(ViewportHeight() / _cellHeight)) + bufferCount;
        _poolItemCount = columns * _visibleRowCount;
        content->SetSizeWithCurrentAnchors(1, paddingTop + _cellHeight * static_cast<float>(_totalRows));

        const std::int32_t views = std::min(_poolItemCount, _totalDataSize);
        for (std::int32_t i = 0; i < views; ++i) {
            T& item = Platform::Engine::GameObject::Instantiate(*itemTemplate, &content->GetGameObject());
            auto* rect = item.GetGameObject().template GetComponent<Platform::Engine::RectTransform>();
            rect->SetAnchors({0, 1}, {0, 1});
            rect->SetPivot({0, 1});
            rect->SetSizeDelta(itemSize);
            _itemPool.push_back(&item);
            _itemRectPool.push_back(rect);
            _itemDataIndices.push_back(i);
            UpdateItem(item, i);
        }
        _poolStartIndex = 0;
        _currentStartRow = 0;
        if (jumpToIndex > 0 && jumpToIndex < _totalDataSize) {
            _currentStartRow = jumpToIndex / columns;
            const float maxY = std::max(0.0f, content->GetRect().height - ViewportHeight());
            const float y = std::clamp(paddingTop + _cellHeight * static_cast<float>(_currentStartRow), 0.0f, maxY);
            content->SetAnchoredPosition({content->AnchoredPosition().x, y});
        }
        initialized_ = true;
        ShowVisibleItems();
    }

    void UpdateItem(T& item, std::int32_t dataIndex) {
        if (_itemUpdateAction) _itemUpdateAction(item, dataIndex);
    }

    // The pool's views, as a new list.
    std::vector<T*> poolItems() const { return _itemPool; }
    std::int32_t PoolStartIndex() const { return _poolStartIndex; }
    std::int32_t CurrentStartRow() const { return _currentStartRow; }
    std::int32_t TotalRows() const { return _totalRows; }
    // The data index pool slot i shows, −1 for none.
    std::int32_t DataIndexOf(std::size_t slot) const { return _itemDataIndices.at(slot); }

    void RemapReferences(const Platform::Engine::CloneMap& map) override {
        Component::RemapReferences(map);
        map.Remap(scrollRect);
        map.Remap(content);
    }

    Platform::Engine::ScrollRect* scrollRect = nullptr;
    Platform::Engine::RectTransform* content = nullptr;
    const T* itemTemplate = nullptr;
    Platform::Engine::Vector2 itemSize{98, 146};
    float spacing = 10;
    std::int32_t columns = 3;
    std::int32_t bufferCount = 2;      // rows kept beyond those in view
    std::int32_t jumpToIndex = 0;      // the data index shown first
    float paddingLeft = 20;
    float paddingTop = 20;

protected:
    void Update() override {
        if (!initialized_ || _itemPool.empty()) return;
        const float y = content->AnchoredPosition().y;
        const std::int32_t row =
            std::clamp(static_cast<std::int32_t>(std::floor((y - paddingTop) / _cellHeight)), 0,
                       std::max(0, _totalRows - _visibleRowCount));
        if (row == _currentStartRow) return;
        const auto size = static_cast<std::int32_t>(_itemPool.size());
        _poolStartIndex = (((_poolStartIndex + columns * (row - _currentStartRow)) % size) + size) % size;
        _currentStartRow = row;
        ShowVisibleItems();
    }

private:
    float ViewportHeight() const {
        Platform::Engine::RectTransform* viewport = scrollRect != nullptr ? scrollRect->Viewport() : nullptr;
        return viewport != nullptr ? viewport->GetRect().height : 0.0f;
    }

    void ShowVisibleItems() {
        const auto size = static_cast<std::int32_t>(_itemPool.size());
        for (std::int32_t i = 0; i < size; ++i) {
            const std::int32_t column = i % columns;
            const std::int32_t row = i / columns + _currentStartRow;
            const std::int32_t dataIndex = column + columns * row;
            const auto slot = static_cast<std::size_t>((i + _poolStartIndex) % size);
            T& item = *_itemPool[slot];
            if (dataIndex >= _totalDataSize) {
                item.GetGameObject().SetActive(false);
                _itemDataIndices[slot] = -1;
                continue;
            }
            item.GetGameObject().SetActive(true);
            _itemRectPool[slot]->SetAnchoredPosition({paddingLeft + _cellWidth * static_cast<float>(column),
                                                      -(paddingTop + _cellHeight * static_cast<float>(row))});
            if (_itemDataIndices[slot] != dataIndex) {
                _itemDataIndices[slot] = dataIndex;
                UpdateItem(item, dataIndex);
            }
        }
    }

    ItemUpdateAction _itemUpdateAction;
    std::vector<T*> _itemPool;
    std::vector<Platform::Engine::RectTransform*> _itemRectPool;
    std::vector<std::int32_t> _itemDataIndices;
    std::int32_t _currentStartRow = 0;
    std::int32_t _visibleRowCount = 0;
    std::int32_t _poolItemCount = 0;
    std::int32_t _totalRows = 0;
    std::int32_t _totalDataSize = 0;
    std::int32_t _poolStartIndex = 0;
    float _cellWidth = 0;
    float _cellHeight = 0;
    bool initialized_ = false;
};

}  // namespace Game
