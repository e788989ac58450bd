/*
 * Gives button connectors their shared event handling and ready-made button models. Initialize
 * bundles the effect data and follows the status and wheel events; the level events are followed
 * separately, on a subclass's request, and keep the current level pointer up to date for
 * OpenExtraWords. The models carry listeners bound to this connector, so presses and releases come
 * back here to be sounded.
 */
#include "game/core/scene/GameButtonConnector.h"

#include <limits>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/core/levels/Level.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/ExtraWordPopupOpenEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/SetGameButtonStatusEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/Camera.h"

namespace Game {
namespace {

constexpr int AFTER_EVERY_NEW_GAME_FOLLOWER = std::numeric_limits<int>::max();

}  // namespace

void GameButtonConnector::Inject(Lanmere::Tandrel::Injector& in) {
    // With false a missing service is tolerated and its pointer may stay null, hence the null
    // checks before the sound, haptic and colour services are used.
    in(_hapticProvider, false);
    in(_soundManager, false);
    in(_vfxConfig, false);
    in(_colorProvider, false);
    in(_cam, false);
}

void GameButtonConnector::Initialize() {
    // The model builders take the effect data from this field, so a subclass that overrides
    // Initialize has to run this one before it builds its models.
    _buttonVFXData = ButtonVFXData{_vfxConfig, _cam};
    FollowEvent<SetGameButtonStatusEvent>(this, TANDREL_LISTENER(this, &GameButtonConnector::OnSetGameButtonStatus));
    FollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &GameButtonConnector::OnWheelCreated));
}

// Undoes only what Initialize followed. A connector that called FollowCurrentLevel must also call
// UnfollowCurrentLevel, or its two level events stay followed.
void GameButtonConnector::Dismiss() {
    UnfollowEvent<SetGameButtonStatusEvent>(this, TANDREL_LISTENER(this, &GameButtonConnector::OnSetGameButtonStatus));
    UnfollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &GameButtonConnector::OnWheelCreated));
}

void GameButtonConnector::FollowCurrentLevel() {
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &GameButtonConnector::OnNewGame), AFTER_EVERY_NEW_GAME_FOLLOWER);
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &GameButtonConnector::OnCompleteLevel));
}

void GameButtonConnector::UnfollowCurrentLevel() {
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &GameButtonConnector::OnNewGame));
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &GameButtonConnector::OnCompleteLevel));
}

// The level is borrowed from the event, not owned; clearing it on completion keeps OpenExtraWords
// from reading a finished level.
void GameButtonConnector::OnNewGame(const NewGameEvent& event) { _level = event.Game; }

void GameButtonConnector::OnCompleteLevel(const CompleteLevelEvent& /*event*/) { _level = nullptr; }

void GameButtonConnector::OpenExtraWords() {
    if (_level == nullptr) return;
    SendEvent(this, ExtraWordPopupOpenEvent{{}, _level->FoundExtras});
}

BaseIconButtonModel GameButtonConnector::TopNavigationButtonModel() {
    BaseIconButtonModel model;
    model.OnPress += TANDREL_LISTENER(this, &GameButtonConnector::ButtonPressed);
    model.OnRelease += TANDREL_LISTENER(this, &GameButtonConnector::ButtonReleased);
    model.ButtonVFXData = _buttonVFXData;
    // Without a colour provider the model keeps its default colours, but still has its sounds and
    // ripple data.
    if (_colorProvider != nullptr) {
        model.ButtonColorData.BackgroundColor = _colorProvider->GetColor(ColorType::MenuGameTopNavButtonPressed);
        model.ButtonColorData.IconColor = _colorProvider->GetColor(ColorType::MenuGameTopNavButtonIcons);
    }
    return model;
}

BaseIconButtonModel GameButtonConnector::WheelSideButtonModel() {
    // Starts from the complete top navigation model and then replaces just the two colours, so a
    // listener or effect added there reaches the wheel's buttons too.
    BaseIconButtonModel model = TopNavigationButtonModel();
    if (_colorProvider != nullptr) {
        model.ButtonColorData.BackgroundColor = _colorProvider->GetColor(ColorType::GameplayWheelBg);
        model.ButtonColorData.IconColor = _colorProvider->GetColor(ColorType::GameplayWheelLetterText);
    }
    return model;
}

void GameButtonConnector::OnSetGameButtonStatus(const SetGameButtonStatusEvent& event) {
    if (event.IsEnabled) {
        EnableGameUI();
    } else {
        DisableGameUI();
    }
}

void GameButtonConnector::ButtonPressed() {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
}

void GameButtonConnector::ButtonReleased() {
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
}

}  // namespace Game
