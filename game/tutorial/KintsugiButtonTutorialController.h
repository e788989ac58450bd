// Stand-in: highlights the vase-repair button until the player presses it (comes with the tutorials)
#pragma once

#include <string_view>

#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/KintsugiButtonTutorialItem.h"
#include "game/seasonal/KintsugiService.h"
#include "game/tutorial/BaseButtonTutorialController.h"

namespace Game {

class BaseDoubleIconButtonView;

// Stand-in of the vase-repair event's button's tutorial (see BaseButtonTutorialController), built with the button
// it explains; it starts while the vase-repair event is active with its conditions met and not expired.
class KintsugiButtonTutorialController final : public BaseButtonTutorialController {
public:
    explicit KintsugiButtonTutorialController(BaseDoubleIconButtonView* buttonView) : buttonView(buttonView) {}

    void Inject(Lanmere::Tandrel::Injector& in) {
        in(_service);
        BaseButtonTutorialController::Inject(in);
    }

    BaseDoubleIconButtonView* const buttonView;

protected:
    bool FeatureOn() override { return _service->IsActiveAndConditionsMet() && _service->Status() != KintsugiStatus::Expired; }
    void MarkDone(PlayerInventory& inventory, std::string_view reason) override { inventory.Add<KintsugiButtonTutorialItem>(1, reason); }
    bool RaisesCompletion() const override { return false; }

private:
    KintsugiService* _service = nullptr;
};

}  // namespace Game
