#pragma once

#include "game/core/scene/GameButtonConnector.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class HintButtonController;
class HintController;
class InGameRewardedButtonController;
class MultipleHintButtonController;
class MultipleHintController;
struct WheelCreatedEvent;

// The connector of the level screen's wide button context: when the wheel has been created it gives
// the hint and multiple-hint buttons their models (a tap asks the hint logic to use its booster, a
// press sounds and buzzes lightly, a release sounds, the ripple in the dark high-contrast primary at
// alpha 5), sets up the in-game rewarded button for the level (shown after its delay when the remote
// parameters offer it, else hidden) and switches the hint buttons off; SetGameButtonStatusEvent switches them on (EnableGameUI) and off.
// Registered eager under BaseButtonConnector only; main thread only.
class GameplayButtonConnectorWide final : public GameButtonConnector {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void EnableGameUI() override;

private:
    void DisableGameUI() override;
    void OnWheelCreated(const WheelCreatedEvent& event) override;

    HintButtonController* _hintButtonController = nullptr;
    MultipleHintButtonController* _multipleHintButtonController = nullptr;
    HintController* _hintController = nullptr;
    MultipleHintController* _multipleHintController = nullptr;
    InGameRewardedButtonController* _inGameRewardedButtonController = nullptr;
};

}  // namespace Game
