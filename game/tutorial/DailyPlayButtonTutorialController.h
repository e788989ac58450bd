// Stand-in: shows the daily puzzle's button for the first time, with its unlock, highlight and popover (comes with the tutorials)
#pragma once

#include <string_view>

#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/DailyPlayButtonTutorialItem.h"
#include "game/daily/DailyGameService.h"
#include "game/tutorial/BaseButtonTutorialController.h"

namespace Game {

class DailyLevelButtonView;

// Stand-in of the daily puzzle button's tutorial (see BaseButtonTutorialController), built with the button
// it explains; it starts while the daily puzzle is active with its conditions met.
class DailyPlayButtonTutorialController final : public BaseButtonTutorialController {
public:
    explicit DailyPlayButtonTutorialController(DailyLevelButtonView* buttonView) : buttonView(buttonView) {}

    void Inject(Lanmere::Tandrel::Injector& in) {
        in(_service);
        BaseButtonTutorialController::Inject(in);
    }

    DailyLevelButtonView* const buttonView;

protected:
    bool FeatureOn() override { return _service->IsActiveAndConditionsMet(); }
    void MarkDone(PlayerInventory& inventory, std::string_view reason) override { inventory.Add<DailyPlayButtonTutorialItem>(1, reason); }
    bool RaisesCompletion() const override { return true; }

private:
    DailyGameService* _service = nullptr;
};

}  // namespace Game
