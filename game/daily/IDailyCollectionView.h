#pragma once

#include <cstdint>
#include <memory>

#include "game/ui/popups/BasePopupView.h"

namespace Platform::Engine {
class Sprite;
}  // namespace Platform::Engine

namespace Game {

struct DailyCollectionViewModel;

// The daily card collection screen's view as its controller sees it.
class IDailyCollectionView : public BasePopupView {
public:
    virtual void Initialize(const DailyCollectionViewModel& model) = 0;
    // The picture of the card at that place of the list has arrived.
    virtual void UpdateItemImage(std::int32_t dataIndex, std::shared_ptr<Platform::Engine::Sprite> sprite) = 0;

protected:
    IDailyCollectionView() = default;
    IDailyCollectionView(const IDailyCollectionView& other) = default;
};

}  // namespace Game
