// Stand-in: shows the profile button for the first time with its popover (comes with the tutorials)
#pragma once

#include <string_view>

#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/ProfileButtonTutorialItem.h"
#include "game/profile/ProfileService.h"
#include "game/tutorial/BaseButtonTutorialController.h"

namespace Game {

class BaseDoubleIconButtonView;

// Stand-in of the profile button's tutorial (see BaseButtonTutorialController), built with the button
// it explains; it starts while the profile is active with its conditions met.
class ProfileButtonTutorialController final : public BaseButtonTutorialController {
public:
    explicit ProfileButtonTutorialController(BaseDoubleIconButtonView* buttonView) : buttonView(buttonView) {}

    void Inject(Lanmere::Tandrel::Injector& in) {
        in(_service);
        BaseButtonTutorialController::Inject(in);
    }

    BaseDoubleIconButtonView* const buttonView;

protected:
    bool FeatureOn() override { return _service->IsActiveAndConditionsMet(); }
    void MarkDone(PlayerInventory& inventory, std::string_view reason) override { inventory.Add<ProfileButtonTutorialItem>(1, reason); }
    bool RaisesCompletion() const override { return true; }

private:
    ProfileService* _service = nullptr;
};

}  // namespace Game
