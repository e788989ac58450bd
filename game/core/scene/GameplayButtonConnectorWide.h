#pragma once

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "game/ui/buttons/BaseButtonConnector.h"
#include "game/ui/buttons/ButtonVFXData.h"

namespace Platform::Engine {
class Camera;
}

namespace Game {

class BasePlatformHapticProvider;
class ColorProvider;
class HintButtonController;
class HintController;
class MultipleHintButtonController;
class MultipleHintController;
class SoundManager;
struct SetGameButtonStatusEvent;
struct VFXConfig;
struct WheelCreatedEvent;

// The connector of the level screen's wide button context: when the wheel has been created it gives
// the hint and multiple-hint buttons their models (a tap asks the hint logic to use its booster, a
// press sounds and buzzes lightly, a release sounds, the ripple in the dark high-contrast primary at
// alpha 5) and switches them off; SetGameButtonStatusEvent switches them on (EnableGameUI) and off.
// Registered eager under BaseButtonConnector only; main thread only.
class GameplayButtonConnectorWide final : public BaseButtonConnector,
                                          public Lanmere::Tandrel::IInitializable,
                                          public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void EnableGameUI() override;
    void Initialize() override;
    void Dismiss() override;

private:
    void DisableGameUI();
    void OnWheelCreated(const WheelCreatedEvent& event);
    void OnSetGameButtonStatus(const SetGameButtonStatusEvent& event);
    void ButtonPressed();
    void ButtonReleased();

    HintButtonController* _hintButtonController = nullptr;
    MultipleHintButtonController* _multipleHintButtonController = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    HintController* _hintController = nullptr;
    MultipleHintController* _multipleHintController = nullptr;
    SoundManager* _soundManager = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    ColorProvider* _colorProvider = nullptr;
    Platform::Engine::Camera* _cam = nullptr;
    ButtonVFXData _buttonVFXData;
};

}  // namespace Game
