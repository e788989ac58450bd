#pragma once

#include <cstdint>

#include "game/ui/buttons/BaseEventButtonController.h"
#include "game/ui/buttons/BaseIconButtonController.h"
#include "game/ui/buttons/BaseRoundedButtonController.h"
#include "game/ui/buttons/DailyLevelButtonView.h"
#include "game/ui/buttons/DailyPlayButtonView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/RoundedButtonController.h"
#include "game/ui/buttons/RoundedButtonView.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class PlayerInventory;

// The daily puzzle's menu button: first in its column, and placed while the daily play-button
// tutorial is not done.
class DailyLevelButtonController final : public BaseEventButtonController {
public:
    explicit DailyLevelButtonController(DailyLevelButtonView* view) : BaseEventButtonController(view) {}

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override {}

    std::int32_t Priority() const override { return 1; }
    bool ShouldConsiderForPlacement() const override;

private:
    PlayerInventory* _playerInventory = nullptr;
};

// The settings button: the icon button's set-up and its rectangle.
class SettingsButtonController final : public BaseIconButtonController {
public:
    using BaseIconButtonController::BaseIconButtonController;
    Platform::Engine::RectTransform* GetRectTransform() const;
};

// The showcase button: the icon button's set-up and its rectangle.
class ShowcaseButtonController final : public BaseIconButtonController {
public:
    using BaseIconButtonController::BaseIconButtonController;
    Platform::Engine::RectTransform* GetRectTransform() const;
};

// The daily gift's claim pill.
class DailyGiftClaimButtonController final : public BaseRoundedButtonController {
public:
    using BaseRoundedButtonController::BaseRoundedButtonController;
};

// The daily puzzle screen's play pill.
class DailyPlayButtonController final : public RoundedButtonController {
public:
    explicit DailyPlayButtonController(DailyPlayButtonView* view) : RoundedButtonController(view) {}
};

}  // namespace Game
