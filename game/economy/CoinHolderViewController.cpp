#include "game/economy/CoinHolderViewController.h"

#include "framework/ui/Button.h"
#include "game/economy/CoinHolderView.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/shell/utilities/Extensions.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game {

void CoinHolderViewController::InitializeView(const CoinHolderControllerModel& model) {
    _model = model;
    calls.push_back("initialize");
    if (_view == nullptr) return;
    if (_view->coinIconImage != nullptr) _view->coinIconImage->SetColor(model.color);
    if (_view->countText != nullptr && model.playerInventory != nullptr) {
        _view->countText->SetText(Extensions::SeparateThousands(model.playerInventory->Get<CoinItem>(), ","));
    }
}

void CoinHolderViewController::EnableButton() {
    calls.push_back("enable");
    if (_view != nullptr && _view->button != nullptr) _view->button->SetInteractable(true);
}

void CoinHolderViewController::DisableButton() {
    calls.push_back("disable");
    if (_view != nullptr && _view->button != nullptr) _view->button->SetInteractable(false);
}

}  // namespace Game
