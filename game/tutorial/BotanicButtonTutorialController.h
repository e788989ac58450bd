// Stand-in: highlights the plant-growing button until the player presses it (comes with the tutorials)
#pragma once

#include <string_view>

#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/BotanicButtonTutorialItem.h"
#include "game/seasonal/BotanicService.h"
#include "game/tutorial/BaseButtonTutorialController.h"

namespace Game {

class BaseDoubleIconButtonView;

// Stand-in of the plant-growing event's button's tutorial (see BaseButtonTutorialController), built with the button
// it explains; it starts while the plant-growing event is active with its conditions met, neither
// expired nor not yet begun.
class BotanicButtonTutorialController final : public BaseButtonTutorialController {
public:
    explicit BotanicButtonTutorialController(BaseDoubleIconButtonView* buttonView) : buttonView(buttonView) {}

    void Inject(Lanmere::Tandrel::Injector& in) {
        in(_service);
        BaseButtonTutorialController::Inject(in);
    }

    BaseDoubleIconButtonView* const buttonView;

protected:
    bool FeatureOn() override {
        return _service->IsActiveAndConditionsMet() && _service->Status() != BotanicStatus::Expired &&
               _service->Status() != BotanicStatus::NotActive;
    }
    void MarkDone(PlayerInventory& inventory, std::string_view reason) override { inventory.Add<BotanicButtonTutorialItem>(1, reason); }
    bool RaisesCompletion() const override { return false; }

private:
    BotanicService* _service = nullptr;
};

}  // namespace Game
