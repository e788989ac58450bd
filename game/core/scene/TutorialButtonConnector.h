#pragma once

#include "game/core/scene/GameButtonConnector.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class ExtraWordsButtonController;
class PlayerInventory;
struct ExtraWordFoundEvent;
struct WheelCreatedEvent;

// The connector of the tutorial level's button context, which holds the extra-words button only:
// when the wheel has been created the button gets the top navigation's model (a tap opens the
// current level's extra words) and is switched off; the first extra word found shows it, and
// SetGameButtonStatusEvent switches it on and off. Registered eager under BaseButtonConnector only;
// main thread only.
class TutorialButtonConnector final : public GameButtonConnector {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void EnableGameUI() override;
    void Initialize() override;
    void Dismiss() override;

private:
    void DisableGameUI() override;
    void OnWheelCreated(const WheelCreatedEvent& event) override;
    void OnExtraWordFound(const ExtraWordFoundEvent& event);
    void OnExtraWordsClicked();

    ExtraWordsButtonController* _extraWordsButtonController = nullptr;
    PlayerInventory* _playerInventory = nullptr;
};

}  // namespace Game
