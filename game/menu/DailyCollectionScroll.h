#pragma once

#include <cstdint>
#include <memory>

#include "game/menu/DailyCollectionCardView.h"
#include "game/shell/scroll/VirtualScroll.h"
#include "platform/engine/Component.h"

namespace Game {

// The recycling grid of the daily card collection's cards. UpdateGridItem gives the pooled card at
// that position its art; a position past the pool changes nothing.
class DailyCollectionScroll final : public Platform::Engine::Cloneable<DailyCollectionScroll, VirtualScroll<DailyCollectionCardView>> {
public:
    void UpdateGridItem(std::int32_t dataIndex, std::shared_ptr<Platform::Engine::Sprite> sprite) {
        const auto pool = poolItems();
        if (dataIndex < 0 || dataIndex >= static_cast<std::int32_t>(pool.size())) return;
        pool[static_cast<std::size_t>(dataIndex)]->SetImage(std::move(sprite));
    }
};

}  // namespace Game
