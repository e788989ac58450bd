#pragma once

#include "framework/context/Hooks.h"
#include "game/ui/buttons/BaseButtonConnector.h"
#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/ButtonVFXData.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class Camera;
}

namespace Game {

class BasePlatformHapticProvider;
class ColorProvider;
class SoundManager;
struct CompleteLevelEvent;
struct Level;
struct NewGameEvent;
struct SetGameButtonStatusEvent;
struct VFXConfig;
struct WheelCreatedEvent;

// What the connectors of the level scenes' button contexts (the level screen's narrow and wide
// ones, the tutorial level's) share: the sound, haptics, effect and colour services (each optional)
// and the ripple effect data made from them on Initialize; OnWheelCreated when the wheel has been
// created; SetGameButtonStatusEvent switching the context's buttons on (EnableGameUI) and off
// (DisableGameUI); a press sounds and buzzes lightly, a release sounds. A connector that opens the
// level's extra words follows the current level (FollowCurrentLevel: the new game's, taken after
// everyone else; none after its completion). Main thread only.
class GameButtonConnector : public BaseButtonConnector,
                            public Lanmere::Tandrel::IInitializable,
                            public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

protected:
    GameButtonConnector() = default;

    virtual void OnWheelCreated(const WheelCreatedEvent& event) = 0;
    virtual void DisableGameUI() = 0;

    void FollowCurrentLevel();
    void UnfollowCurrentLevel();
    // Opens the current level's extra words; nothing without a level.
    void OpenExtraWords();
    // A top navigation button's model: press and release sounds, the ripple effect data, the top
    // navigation's pressed and icon colours.
    BaseIconButtonModel TopNavigationButtonModel();
    // The same for a button that stands by the wheel (the extra-words button): in the wheel's own
    // colours, its background on the plate and its letters' colour on the icon, so that it reads
    // as the letters do.
    BaseIconButtonModel WheelSideButtonModel();
    void ButtonPressed();
    void ButtonReleased();

    BasePlatformHapticProvider* _hapticProvider = nullptr;
    SoundManager* _soundManager = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    ColorProvider* _colorProvider = nullptr;
    Platform::Engine::Camera* _cam = nullptr;
    ButtonVFXData _buttonVFXData;

private:
    void OnSetGameButtonStatus(const SetGameButtonStatusEvent& event);
    void OnNewGame(const NewGameEvent& event);
    void OnCompleteLevel(const CompleteLevelEvent& event);

    ::Game::Level* _level = nullptr;
};

}  // namespace Game
