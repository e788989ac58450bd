/*
 * Places the active children in centred rows inside a holder rectangle, and can trade their places
 * at random with a short animation. Arrange measures the children and sets their positions at
 * once, leaving their sizes alone. ShuffleItems works from the positions it finds, so it relies on
 * an earlier Arrange to have laid out the grid.
 */
#include "game/ui/layout/CustomGridLayout.h"

#include <algorithm>
#include <vector>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Random.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

// Looks at direct children in hierarchy order, which becomes the order of the grid. Inactive ones
// take up no cell, so the rest close up at the next Arrange.
std::vector<Platform::Engine::RectTransform*> ActiveRects(const Platform::Engine::GameObject& object) {
    std::vector<Platform::Engine::RectTransform*> rects;
    for (Platform::Engine::GameObject* child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        if (auto* rect = child->GetComponent<Platform::Engine::RectTransform>()) rects.push_back(rect);
    }
    return rects;
}

}  // namespace

void CustomGridLayout::Arrange() {
    const std::vector<Platform::Engine::RectTransform*> items = ActiveRects(GetGameObject());
    if (items.empty()) return;
    // Corrects the field itself, as the row count below divides by it.
    if (maxItemsPerRow < 1) maxItemsPerRow = 1;
    const auto perRow = static_cast<std::size_t>(maxItemsPerRow);
    // Rounds up: 7 items at 3 per row give (7 + 2) / 3 = 3 rows, the last with one item.
    const std::size_t rows = (items.size() + perRow - 1) / perRow;

    Platform::Engine::RectTransform* holder = _holderRect != nullptr ? _holderRect : GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    const Platform::Engine::Rect area = holder != nullptr ? holder->GetRect() : Platform::Engine::Rect{};
    const Platform::Engine::Vector2 pivot = holder != nullptr ? holder->Pivot() : Platform::Engine::Vector2{0.5f, 0.5f};
    const float width = area.width;
    const float height = area.height;

    std::vector<float> rowHeights(rows, 0.0f);
    for (std::size_t i = 0; i < items.size(); ++i) {
        rowHeights[i / perRow] = std::max(rowHeights[i / perRow], items[i]->GetRect().height);
    }
    float total = verticalSpacing * static_cast<float>(rows - 1);
    for (float rowHeight : rowHeights) total += rowHeight;

    // Half the spare height goes above the rows, measured from the holder's pivot. For a height of
    // 200, a centred pivot, padding of 10 above and 30 below and rows totalling 100, the top is
    // 100 - 10 - 30 = 60. Rows taller than the space stick out equally at both ends.
    float rowTop = height * (1 - pivot.y) - padding.top - (height - padding.top - padding.bottom - total) / 2;
    for (std::size_t row = 0; row < rows; ++row) {
        const std::size_t first = row * perRow;
        const std::size_t last = std::min(first + perRow, items.size());
        float rowWidth = horizontalSpacing * static_cast<float>(last - first - 1);
        for (std::size_t i = first; i < last; ++i) rowWidth += items[i]->GetRect().width;
        // Worked out row by row, so a short last row is centred too. Two items 50 wide with a gap
        // of 10 in a width of 300, with a centred pivot and no padding, start at -55 and 5.
        float x = padding.left - width * pivot.x + (width - padding.left - padding.right - rowWidth) / 2;
        for (std::size_t i = first; i < last; ++i) {
            const Platform::Engine::Rect own = items[i]->GetRect();
            // The position is that of the item's top left corner, which suits items with their
            // pivot there and their anchors at the holder's pivot point. A 40-high item in a
            // 60-high row sits 10 lower.
            items[i]->SetAnchoredPosition({x, rowTop - (rowHeights[row] - own.height) / 2});
            x += own.width + horizontalSpacing;
        }
        rowTop -= rowHeights[row] + verticalSpacing;
    }
}

void CustomGridLayout::ShuffleItems() {
    const std::vector<Platform::Engine::RectTransform*> items = ActiveRects(GetGameObject());
    if (items.size() < 2) return;
    std::vector<Platform::Engine::Vector2> positions;
    positions.reserve(items.size());
    for (const auto* item : items) positions.push_back(item->AnchoredPosition());
    // A Fisher-Yates shuffle: the upper bound is exclusive, so j runs from 0 to i and an item may
    // keep its own place.
    for (std::size_t i = positions.size() - 1; i > 0; --i) {
        const auto j = static_cast<std::size_t>(Platform::Engine::Random::Range(0, static_cast<std::int32_t>(i) + 1));
        std::swap(positions[i], positions[j]);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The tween may outlast the item, so both callbacks hold a reference handle and check it
        // at each step.
        Platform::Engine::ObjectRef<Platform::Engine::RectTransform> item(items[i]);
        Platform::Tween::To<Platform::Engine::Vector2>(
            [item] { return item != nullptr ? item.Get()->AnchoredPosition() : Platform::Engine::Vector2{}; },
            [item](const Platform::Engine::Vector2& value) {
                if (item != nullptr) item.Get()->SetAnchoredPosition(value);
            },
            positions[i], tweenDuration)
            .SetEase(Platform::Tween::Ease::InOutQuad);
    }
}

// Without this a copied layout would go on measuring the holder of the object it was copied from.
void CustomGridLayout::RemapReferences(const Platform::Engine::CloneMap& map) { map.Remap(_holderRect); }

}  // namespace Game
