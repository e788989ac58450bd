// Stand-in: highlights the mini-game button until the player presses it (comes with the tutorials)
#pragma once

#include <string_view>

#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/MiniGameButtonTutorialItem.h"
#include "game/minigame/MiniGameService.h"
#include "game/tutorial/BaseButtonTutorialController.h"

namespace Game {

class BaseDoubleIconButtonView;

// Stand-in of the mini-game button's tutorial (see BaseButtonTutorialController), built with the button
// it explains; it starts while the mini-game is active.
class MiniGameButtonTutorialController final : public BaseButtonTutorialController {
public:
    explicit MiniGameButtonTutorialController(BaseDoubleIconButtonView* buttonView) : buttonView(buttonView) {}

    void Inject(Lanmere::Tandrel::Injector& in) {
        in(_service);
        BaseButtonTutorialController::Inject(in);
    }

    BaseDoubleIconButtonView* const buttonView;

protected:
    bool FeatureOn() override { return _service->IsMinigameActive(); }
    void MarkDone(PlayerInventory& inventory, std::string_view reason) override { inventory.Add<MiniGameButtonTutorialItem>(1, reason); }
    bool RaisesCompletion() const override { return false; }

private:
    MiniGameService* _service = nullptr;
};

}  // namespace Game
