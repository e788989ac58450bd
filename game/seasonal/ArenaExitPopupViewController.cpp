/*
 * Opens the arena exit popup on either of two events and answers the callbacks it hands to the
 * view inside the model. Building the popup clears the exit flag and passes that model to the
 * view; from then on the view drives the exit, through the click, the white screen and the end of
 * the fade. The click, set change and menu load are separate steps because the view's fade decides
 * when the last two run. The services called here are tested for null, so without one its own step
 * drops out and the rest go on.
 */
#include "game/seasonal/ArenaExitPopupViewController.h"

#include <string>

#include "framework/context/ContextExtensions.h"
#include "game/core/sets/SetService.h"
#include "game/seasonal/ArenaExitColorData.h"
#include "game/seasonal/ArenaExitPopupModel.h"
#include "game/seasonal/ArenaExitPopupView.h"
#include "game/seasonal/ArenaExitTextData.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/SetChangeCompletedEvent.h"
#include "game/shell/events/ShowArenaExitViewEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/Camera.h"
#include "sdk/core/localization/Localization.h"

namespace Game {

using Lanmere::Corvane::Tools::Localization;

// The sound manager and haptic provider used further down are members of the base, not of this
// class.
void ArenaExitPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_arenaService, false);
    in(_setService, false);
    in(_colorProvider, false);
    in(_vfxConfig, false);
    in(_mainCamera, false);
    in(_backgroundAnimationService, false);
    Base::Inject(in);
}

void ArenaExitPopupViewController::FollowEvents() {
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &ArenaExitPopupViewController::OnLevelCompleted));
    FollowEvent<ShowArenaExitViewEvent>(this, TANDREL_LISTENER(this, &ArenaExitPopupViewController::OnArenaShow));
}

// Keep the pairs equal to those in FollowEvents: a listener followed there but left out here would
// stay registered.
void ArenaExitPopupViewController::UnfollowEvents() {
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &ArenaExitPopupViewController::OnLevelCompleted));
    UnfollowEvent<ShowArenaExitViewEvent>(this, TANDREL_LISTENER(this, &ArenaExitPopupViewController::OnArenaShow));
}

void ArenaExitPopupViewController::OnArenaShow(const ShowArenaExitViewEvent& /*event*/) { OpenView(true, 0); }

void ArenaExitPopupViewController::OnLevelCompleted(const CompleteLevelEvent& /*event*/) {
    // Unlike the explicit request in OnArenaShow, a completed level opens the popup only once the
    // arena is over; with no arena service it opens nothing.
    if (_arenaService != nullptr && _arenaService->IsCurrentArenaHasFinished()) OpenView(true, 0);
}

void ArenaExitPopupViewController::OnBuild() {
    // Cleared for each build, since the flag stays set after an exit and would make the next
    // popup's click return early.
    _leaving = false;
    if (ArenaExitPopupView* shown = view()) shown->Initialize(GetExitModel());
}

ArenaExitPopupModel ArenaExitPopupViewController::GetExitModel() {
    ArenaExitPopupModel model;
    model.ColorData = GetColorData();
    model.PlayButtonModel = GetPlayButtonModel();
    model.TextData = GetTextData();
    // Both lambdas hold the bare controller pointer, so the controller must outlive the view's
    // fade.
    model.OnLightFadedAction = [this] { OnLightFaded(); };
    model.OnLightFadeCompleteAction = [this] { OnFadeComplete(); };
    return model;
}

ArenaExitColorData ArenaExitPopupViewController::GetColorData() {
    ArenaExitColorData colors;
    // Without a provider the view gets the default-constructed colours.
    if (_colorProvider == nullptr) return colors;
    colors.HeaderTextColor = _colorProvider->GetColor(ColorType::SetStartTitle);
    colors.DescriptionTextColor = _colorProvider->GetColor(ColorType::SetStartTitle, Alpha::Alpha90);
    colors.NirvanaTextColor = _colorProvider->GetColor(ColorType::SetStartLocation);
    return colors;
}

BaseTextButtonModel ArenaExitPopupViewController::GetPlayButtonModel() {
    BaseTextButtonModel model;
    model.OnClick = TANDREL_LISTENER(this, &ArenaExitPopupViewController::OnPlayButtonClicked);
    model.OnPress = TANDREL_LISTENER(this, &ArenaExitPopupViewController::OnPlayButtonPressed);
    model.OnRelease = TANDREL_LISTENER(this, &ArenaExitPopupViewController::OnButtonReleased);
    std::string text = Localization::GetText(PLAY_BUTTON_TEXT);
    const std::string number = std::to_string(_arenaService != nullptr ? _arenaService->ArenaLevelNumber() : 0);
    // Each '@' becomes the level number, and the search resumes behind the inserted digits. With
    // level 12, "@ to @" turns into "12 to @", the search goes on from index 2, finds the next '@'
    // at 6 and gives "12 to 12". A text with no '@' stays as it is.
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + number.size())) {
        text.replace(at, 1, number);
    }
    model.Text = text;
    model.ButtonVFXData = ButtonVFXData{_vfxConfig, _mainCamera};
    if (_colorProvider != nullptr) {
        model.ColorData.BackgroundColor = _colorProvider->GetColor(ColorType::DarkHighContrastPrimary);
        model.ColorData.TextColor = _colorProvider->GetColor(ColorType::LightMediumContrastPrimary);
        model.RippleColor = _colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha30);
    }
    return model;
}

ArenaExitTextData ArenaExitPopupViewController::GetTextData() {
    // The order matters: all three are strings, so swapped arguments would still compile and show
    // in the wrong place.
    return ArenaExitTextData(Localization::GetText(NIRVANA_END_MENU_TITLE), Localization::GetText(NIRVANA_END_MENU_DESC),
                             Localization::GetText(NIRVANA_END_BADGE));
}

void ArenaExitPopupViewController::OnPlayButtonPressed() {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Medium);
}

void ArenaExitPopupViewController::OnButtonReleased() {
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
}

void ArenaExitPopupViewController::OnPlayButtonClicked() {
    // Once per popup: a second tap must not end the arena run again.
    if (_leaving) return;
    // Set before the calls below, so that a click arriving while they run is turned away too.
    _leaving = true;
    LevelInfo::SetGameMode(GameMode::Game);
    if (_soundManager != nullptr) _soundManager->PlayLevelStartButton();
    if (_arenaService != nullptr) _arenaService->ArenaExitTemp();
}

void ArenaExitPopupViewController::OnLightFaded() {
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->UnloadOldBackgroundAnimation();
    if (_setService != nullptr) {
        _setService->LoadCurrentSet();
        _setService->LoadEnvironmentalData();
    }
    // Sent after both load calls have returned, so listeners react to the new set; it goes out
    // even when there is no set service.
    SendEvent(this, SetChangeCompletedEvent{});
}

// The last step of the exit. The flag stays set until the next OnBuild, so a click before the
// popup has gone still does nothing.
void ArenaExitPopupViewController::OnFadeComplete() {
    SceneController::LoadMenu();
    Close();
}

}  // namespace Game
