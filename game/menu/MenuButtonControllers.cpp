/*
 * Decides whether the daily puzzle's button takes a place in the menu, and finds the rectangles of
 * the settings and showcase buttons.
 */
#include "game/menu/MenuButtonControllers.h"

#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/DailyPlayButtonTutorialItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

void DailyLevelButtonController::Inject(Lanmere::Tandrel::Injector& in) { in(_playerInventory, false); }

// A count of 0 gives true and a count of 1 gives false; without an inventory the button is
// considered too.
bool DailyLevelButtonController::ShouldConsiderForPlacement() const {
    return _playerInventory == nullptr || _playerInventory->Get<DailyPlayButtonTutorialItem>() == 0;
}

// The component is looked up on each call and not kept. The result is null without a view, so
// callers must test it.
Platform::Engine::RectTransform* SettingsButtonController::GetRectTransform() const {
    return _view != nullptr ? _view->GetGameObject().GetComponent<Platform::Engine::RectTransform>() : nullptr;
}

Platform::Engine::RectTransform* ShowcaseButtonController::GetRectTransform() const {
    return _view != nullptr ? _view->GetGameObject().GetComponent<Platform::Engine::RectTransform>() : nullptr;
}

}  // namespace Game
