#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Component.h"

namespace Lanmere::Tandrel::View {
class Button;
}  // namespace Lanmere::Tandrel::View

namespace Platform::Engine {
class CloneMap;
class Image;
class Sprite;
}  // namespace Platform::Engine

namespace Game {

// One card of the daily card collection: its id and its art.
struct DailyCollectionData {
    std::int32_t id = 0;
    std::shared_ptr<Platform::Engine::Sprite> sprite;
};

// A card of the daily card collection's grid: shows its item's art, and a tap hands the item to
// the callback given with it. Scene view (the grid's item template).
class DailyCollectionCardView final : public Platform::Engine::Cloneable<DailyCollectionCardView> {
public:
    using ClickAction = std::function<void(const DailyCollectionData&)>;

    void Setup(DailyCollectionData item, ClickAction onClick);
    void SetImage(std::shared_ptr<Platform::Engine::Sprite> sprite);
    void OnButtonClicked();
    std::int32_t Id() const { return _item.id; }
    const DailyCollectionData& Item() const { return _item; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* _image = nullptr;
    Lanmere::Tandrel::View::Button* _button = nullptr;

private:
    ClickAction _onClickAction;
    DailyCollectionData _item;
};

}  // namespace Game
