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
class ExtraWordsButtonController;
class PlayerInventory;
class SoundManager;
struct CompleteLevelEvent;
struct ExtraWordFoundEvent;
struct Level;
struct NewGameEvent;
struct SetGameButtonStatusEvent;
struct VFXConfig;
struct WheelCreatedEvent;

// The connector of the tutorial level's button context, which holds the extra-words button only:
// when the wheel has been created the button gets the top navigation's model (a tap opens the
// level's extra words) and is switched off; the first extra word found shows it, and
// SetGameButtonStatusEvent switches it on and off. The current level is the new game's (taken after
// everyone else), none after its completion. Registered eager under BaseButtonConnector only; main
// thread only.
class TutorialButtonConnector final : public BaseButtonConnector,
                                      public Lanmere::Tandrel::IInitializable,
                                      public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void EnableGameUI() override;
    void Initialize() override;
    void Dismiss() override;

private:
    void DisableGameUI();
    void OnNewGame(const NewGameEvent& event);
    void OnCompleteLevel(const CompleteLevelEvent& event);
    void OnWheelCreated(const WheelCreatedEvent& event);
    void OnExtraWordFound(const ExtraWordFoundEvent& event);
    void OnSetGameButtonStatus(const SetGameButtonStatusEvent& event);
    void OnExtraWordsClicked();
    void ButtonPressed();
    void ButtonReleased();

    ExtraWordsButtonController* _extraWordsButtonController = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    SoundManager* _soundManager = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    ColorProvider* _colorProvider = nullptr;
    Platform::Engine::Camera* _cam = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    ::Game::Level* _level = nullptr;
    ButtonVFXData _buttonVFXData;
};

}  // namespace Game
