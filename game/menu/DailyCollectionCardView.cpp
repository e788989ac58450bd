/*
 * Binds one reusable card view to an item: Setup replaces the art, the click listener and the
 * callback together, and a tap hands out the item held at that moment.
 */
#include "game/menu/DailyCollectionCardView.h"

#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Image.h"

namespace Game {

void DailyCollectionCardView::Setup(DailyCollectionData item, ClickAction onClick) {
    _item = std::move(item);
    if (_image != nullptr) _image->SetSprite(_item.sprite);
    if (_button != nullptr) {
        // Emptied before adding, since Setup runs again on a reused view and a second listener
        // would make one tap fire twice.
        _button->ButtonClickEvent = {};
        _button->ButtonClickEvent = _button->ButtonClickEvent.Add(TANDREL_LISTENER(this, &DailyCollectionCardView::OnButtonClicked));
    }
    _onClickAction = std::move(onClick);
}

void DailyCollectionCardView::SetImage(std::shared_ptr<Platform::Engine::Sprite> sprite) {
    // The image is set first, because the next line moves the pointer out of the parameter.
    if (_image != nullptr) _image->SetSprite(sprite);
    _item.sprite = std::move(sprite);
}

void DailyCollectionCardView::OnButtonClicked() {
    if (_onClickAction) _onClickAction(_item);
}

void DailyCollectionCardView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(_image);
    map.Remap(_button);
}

}  // namespace Game
