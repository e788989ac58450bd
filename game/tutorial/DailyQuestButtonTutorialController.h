// Stand-in: shows the daily quest's button for the first time, with its unlock, highlight and popover (comes with the tutorials)
#pragma once

#include <string_view>

#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/DailyQuestButtonTutorialItem.h"
#include "game/economy/items/DailyQuestTutorialItem.h"
#include "game/quest/DailyQuestService.h"
#include "game/tutorial/BaseButtonTutorialController.h"

namespace Game {

class BaseDoubleIconButtonView;

// Stand-in of the daily quest button's tutorial (see BaseButtonTutorialController), built with the
// button it explains; it starts when the quests' remote switch is on and the quests are active for
// the player. A player who saw the older daily-quest tutorial gets it marked done (reason
// "migration") instead.
class DailyQuestButtonTutorialController final : public BaseButtonTutorialController {
public:
    explicit DailyQuestButtonTutorialController(BaseDoubleIconButtonView* buttonView) : buttonView(buttonView) {}

    void Inject(Lanmere::Tandrel::Injector& in) {
        in(_service);
        BaseButtonTutorialController::Inject(in);
    }

    BaseDoubleIconButtonView* const buttonView;

protected:
    bool FeatureOn() override {
        if (!_service->RemoteConfigActive() || !_service->QuestsActive()) return false;
        if (Inventory().Get<DailyQuestTutorialItem>() > 0) {
            MarkDone(Inventory(), "migration");
            return false;
        }
        return true;
    }
    void MarkDone(PlayerInventory& inventory, std::string_view reason) override {
        inventory.Add<DailyQuestButtonTutorialItem>(1, reason);
    }
    bool RaisesCompletion() const override { return true; }

private:
    DailyQuestService* _service = nullptr;
};

}  // namespace Game
