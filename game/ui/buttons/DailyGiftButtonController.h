#pragma once

#include <cstdint>

#include "game/economy/items/DailyGiftTutorialItem.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/ui/buttons/BaseEventButtonController.h"
#include "game/ui/buttons/BaseSoviButtonView.h"
#include "platform/engine/GameObject.h"

namespace Game {

// The menu's daily-gift button, first of the right column; hidden once its tutorial is done, it
// keeps its slot.
class DailyGiftButtonController final : public BaseEventButtonController {
public:
    using BaseEventButtonController::BaseEventButtonController;

    std::int32_t Priority() const override { return 0; }
    bool ShouldConsiderForPlacement() const override {
        return _view != nullptr && !_view->GetGameObject().ActiveSelf() &&
               TutorialInfo::GetTutorialDone(DailyGiftTutorialItem{});
    }
};

}  // namespace Game
