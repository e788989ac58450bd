/*
 * Runs the calm popup for one set: an open event stores the set and its close callback and opens
 * the view, and OnBuild fills it with a model whose buttons lead back here. The sound toggles
 * change the setting, the sound manager and the view together, and every toggle ends with a
 * popover. Saving a picture starts here, runs in the view and reports back through the actions in
 * the model. The volumes found in OnBuild are put back in OnClose, so the sound toggles last only
 * while the popup is open.
 */
#include "game/menu/explore/SerenityPopupViewController.h"

#include <algorithm>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/SaveImageRequestedItem.h"
#include "game/menu/explore/SerenityPopupView.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/seasonal/ExploreService.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/MusicPlayerOpenedEvent.h"
#include "game/shell/events/OpenSerenityPopupEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/settings/SettingsService.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/Camera.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/localization/Localization.h"

namespace Game {

namespace {

using Lanmere::Corvane::Tools::Localization;

}  // namespace

// The camera and the VFX config are only passed on to the buttons. The other five are tested for
// null at each use, so a missing service drops its own effect and the rest of a click still runs.
void SerenityPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_colorProvider, false);
    in(_mainCamera, false);
    in(_vfxConfig, false);
    in(_settingsService, false);
    in(_toastMessageController, false);
    in(_playerInventory, false);
    in(_exploreService, false);
    Base::Inject(in);
}

// Bundled once from the injected fields and then copied into each button model, so it has to be
// set before OnBuild.
void SerenityPopupViewController::OnInitialize() { _buttonVFXData = ButtonVFXData{_vfxConfig, _mainCamera}; }

void SerenityPopupViewController::FollowEvents() {
    FollowEvent<OpenSerenityPopupEvent>(this, TANDREL_LISTENER(this, &SerenityPopupViewController::OnSerenityPopupOpen));
}

// Passes a newly made listener, so it must name the same object and method as FollowEvents for the
// two to match.
void SerenityPopupViewController::UnfollowEvents() {
    UnfollowEvent<OpenSerenityPopupEvent>(this, TANDREL_LISTENER(this, &SerenityPopupViewController::OnSerenityPopupOpen));
}

void SerenityPopupViewController::OnSerenityPopupOpen(const OpenSerenityPopupEvent& event) {
    _onCloseCallback = event.OnCloseCallback;
    _setIndex = event.SetIndex;
    // Read before OpenView, because the model made in OnBuild takes the like button's first state
    // from it. Without the service a set counts as not liked.
    _isFavorite = _exploreService != nullptr && _exploreService->IsFavorite(_setIndex);
    OpenView(true, 0);
    if (SerenityPopupView* shown = view()) shown->AnimationAfterTutorial();
}

void SerenityPopupViewController::PlayButtonPressedSound() {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
}

void SerenityPopupViewController::PlayButtonReleasedSound() {
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
}

void SerenityPopupViewController::Haptic(VibrationType type) {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(type);
}

// On means a volume above 0, so 0.3 counts as on. Without the settings service the music counts as
// off.
bool SerenityPopupViewController::IsMusicOn() const {
    return _settingsService != nullptr && _settingsService->GetMusicVolume() > 0;
}

bool SerenityPopupViewController::IsAmbientOn() const {
    return _settingsService != nullptr && _settingsService->GetAmbientSoundVolume() > 0;
}

// An empty name stands for no sound manager, no songs or a null clip, and leaves the label blank.
std::string SerenityPopupViewController::GetCurrentSongName() const {
    if (_soundManager == nullptr) return {};
    const auto songs = _soundManager->GetCurrentSongList();
    // Has to come before the clamp, whose upper bound would be -1 for an empty list, below the
    // lower bound of 0, which std::clamp does not allow.
    if (songs.empty()) return {};
    // Keeps a stale index inside the list: with 3 songs, 5 becomes 2 and -1 becomes 0.
    const auto index = std::clamp<std::int32_t>(_soundManager->CurrentSongIndex(), 0, static_cast<std::int32_t>(songs.size()) - 1);
    const auto& clip = songs[static_cast<std::size_t>(index)];
    return clip != nullptr ? clip->Name() : std::string();
}

// The four round buttons share everything but the click action. It reads _iconButtonColorData, so
// OnBuild has to fill that first.
BaseIconButtonModel SerenityPopupViewController::GetIconButtonModel(const Lanmere::Tandrel::Listener<void()>& onClick) {
    BaseIconButtonModel model;
    model.OnClick += onClick;
    model.OnPress += TANDREL_LISTENER(this, &SerenityPopupViewController::PlayButtonPressedSound);
    model.OnRelease += TANDREL_LISTENER(this, &SerenityPopupViewController::PlayButtonReleasedSound);
    if (_colorProvider != nullptr) model.RippleColor = _colorProvider->GetColor(ColorType::DarkPrimary, Alpha::Alpha10);
    model.ButtonColorData = _iconButtonColorData;
    model.ButtonVFXData = _buttonVFXData;
    return model;
}

SerenityPopupViewModel SerenityPopupViewController::GetViewModel() {
    SerenityPopupViewModel model;
    model.MusicButtonModel = GetIconButtonModel(TANDREL_LISTENER(this, &SerenityPopupViewController::MusicButtonClicked));
    model.AmbientButtonModel = GetIconButtonModel(TANDREL_LISTENER(this, &SerenityPopupViewController::AmbientButtonClicked));
    model.LikeButtonModel = GetIconButtonModel(TANDREL_LISTENER(this, &SerenityPopupViewController::LikeButtonClicked));
    model.DownloadButtonModel = GetIconButtonModel(TANDREL_LISTENER(this, &SerenityPopupViewController::DownloadButtonClicked));
    if (_colorProvider != nullptr) {
        model.LightPrimary = _colorProvider->GetColor(ColorType::LightPrimary);
        model.DarkPrimary = _colorProvider->GetColor(ColorType::DarkPrimary);
        model.LightOnPrimary = _colorProvider->GetColor(ColorType::LightOnPrimary);
        model.LightMediumContrastPrimary = _colorProvider->GetColor(ColorType::LightMediumContrastPrimary);
    }
    // This action and the three save actions capture this, so the controller has to live as long
    // as the view may call them.
    model.MusicPlayerButtonClicked = [this] { OnMusicPlayerButtonClicked(); };
    model.InitialModel = {true, true, _isFavorite};
    model.SaveImagePermissionDeniedAction = [this] { OnPermissionDeniedAction(); };
    model.ImageSavedAction = [this] { OnScreenShotSaveAction(); };
    model.ImageSaveErrorAction = [this](const std::string& message) { OnScreenShotSaveError(message); };
    model.SongName = GetCurrentSongName();
    return model;
}

// The order matters: the button colours come before GetViewModel, the two texts before
// InitializeView, and the download wait after it, since InitializeView resets the dim time.
void SerenityPopupViewController::OnBuild() {
    SendPopupOpenEvent();
    if (_colorProvider != nullptr) {
        _iconButtonColorData = {_colorProvider->GetColor(ColorType::DarkPrimary, Alpha::Alpha20),
                                _colorProvider->GetColor(ColorType::DarkHighContrastPrimary, Alpha::Alpha100)};
    }
    SerenityPopupView* shown = view();
    if (shown != nullptr) {
        shown->SetPlayingText(Localization::GetText("MusicPlayingText"), Localization::GetText("MusicPausedText"));
        shown->InitializeView(GetViewModel());
        // Made by hand and not by GetIconButtonModel, as the back button has its own colours and
        // sets no ripple colour.
        BaseIconButtonModel back;
        back.OnClick += TANDREL_LISTENER(this, &SerenityPopupViewController::OnBackButtonClicked);
        back.OnPress += TANDREL_LISTENER(this, &SerenityPopupViewController::PlayButtonPressedSound);
        back.OnRelease += TANDREL_LISTENER(this, &SerenityPopupViewController::PlayButtonReleasedSound);
        if (_colorProvider != nullptr) {
            back.ButtonColorData = {_colorProvider->GetColor(ColorType::MenuGameTopNavButtonPressed, Alpha::Alpha20),
                                    _colorProvider->GetColor(ColorType::MenuGameTopNavButtonIcons, Alpha::Alpha100)};
        }
        back.ButtonVFXData = _buttonVFXData;
        shown->InitializeBackButton(back);
    }
    // Recorded before the player can tap a toggle; OnClose puts these levels back.
    if (_settingsService != nullptr) {
        _ambientVolumeLevel = _settingsService->GetAmbientSoundVolume();
        _musicVolumeLevel = _settingsService->GetMusicVolume();
    }
    // The item's count serves as a flag. At 0 this is the first opening: one is added and the
    // request wait applies to the first save. Later openings find 1 and keep the view's initial
    // dim time until the first tap.
    if (_playerInventory != nullptr && _playerInventory->Get<SaveImageRequestedItem>() == 0) {
        _playerInventory->Add<SaveImageRequestedItem>(1, "SerenityImageRequested");
        if (shown != nullptr) shown->SetDownloadButtonWait(SAVE_IMAGE_REQUEST_WAIT_DURATION);
    }
}

// The popover is given the popup's own canvas and the button's rect as its target. Only the music
// button, the leftmost of the four, passes an x offset other than 0.
void SerenityPopupViewController::Popover(const std::string& key, Platform::Engine::RectTransform* target, float xOffset) {
    ShowPopoverPopupEvent popover;
    popover.message = Localization::GetText(key);
    popover.targetRect = target;
    popover.customCanvas = view() != nullptr ? view()->GetCanvas() : nullptr;
    popover.xOffset = xOffset;
    popover.yOffset = 60;
    SendEvent(this, std::move(popover));
}

void SerenityPopupViewController::MusicButtonClicked() {
    // Read before the setting changes, since IsMusicOn looks at that same setting and would give
    // the new state further down.
    const bool wasOn = IsMusicOn();
    // Turning on uses the theme level, not the volume from before: starting at 0.4, one tap gives
    // 0 and the next gives MusicThemeLevel. The 0.4 comes back only in OnClose. Without a sound
    // manager the level is 1.
    const float volume = wasOn ? 0.0f : (_soundManager != nullptr ? _soundManager->MusicThemeLevel() : 1.0f);
    if (_settingsService != nullptr) _settingsService->SetMusic(volume);
    if (_soundManager != nullptr) _soundManager->SetMusicVolume(volume);
    if (SerenityPopupView* shown = view()) shown->MusicButtonClicked(!wasOn);
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->LogSerenityMusicToggle(wasOn ? 1 : -1, _setIndex, false);
    Haptic(!wasOn ? _toggleOffVibrationType : _toggleOnVibrationType);
    Popover(wasOn ? "SerenityMusicClosedText" : "SerenityMusicOpenedText", view() != nullptr ? view()->MusicButtonRt() : nullptr, 45);
}

// Works like the music toggle, but turning on goes to the full volume of 1.
void SerenityPopupViewController::AmbientButtonClicked() {
    const bool wasOn = IsAmbientOn();
    const float volume = wasOn ? 0.0f : 1.0f;
    if (_settingsService != nullptr) _settingsService->SetAmbient(volume);
    if (_soundManager != nullptr) _soundManager->SetAmbientVolume(volume);
    if (SerenityPopupView* shown = view()) shown->AmbientButtonClicked(!wasOn);
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->LogSerenityAmbientToggle(wasOn ? 1 : -1, _setIndex);
    Haptic(!wasOn ? _toggleOffVibrationType : _toggleOnVibrationType);
    Popover(wasOn ? "SerenityAmbientClosedText" : "SerenityAmbientOpenedText", view() != nullptr ? view()->AmbientButtonRt() : nullptr, 0);
}

void SerenityPopupViewController::LikeButtonClicked() {
    // Flipped first, so all the steps below speak of the new state. The field is not read again
    // from the service while the popup is open.
    _isFavorite = !_isFavorite;
    if (SerenityPopupView* shown = view()) shown->LikeButtonClicked(_isFavorite);
    Haptic(_isFavorite ? _toggleOnVibrationType : _toggleOffVibrationType);
    if (_exploreService != nullptr) {
        if (_isFavorite) {
            _exploreService->AddFavorite(_setIndex);
        } else {
            _exploreService->RemoveFavorite(_setIndex);
        }
    }
    // Logs the new state: 1 for a set just added, -1 for one just removed.
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->LogFavoriteCardToggle(_setIndex, _isFavorite ? 1 : -1);
    Popover(_isFavorite ? "FavAddedPopoverText" : "FavRemovedPopoverText", view() != nullptr ? view()->LikeButtonRt() : nullptr, 0);
}

// The icon is dimmed before the wait is changed, so the tap that makes the first save still dims
// it for the request wait, and the save wait applies from the next tap on.
void SerenityPopupViewController::DownloadButtonClicked() {
    SerenityPopupView* shown = view();
    if (shown == nullptr) return;
    shown->DownloadButtonClicked();
    Haptic(VibrationType::Light);
    shown->FadeDownloadImageIconWithTimer();
    if (_playerInventory != nullptr && _playerInventory->Get<SaveImageRequestedItem>() == 1) {
        shown->SetDownloadButtonWait(SAVE_IMAGE_SAVE_DURATION);
    }
}

// Logged as 1 with an empty reason; both failure paths log -1 with a text.
void SerenityPopupViewController::OnScreenShotSaveAction() {
    if (_toastMessageController != nullptr) _toastMessageController->Show(Localization::GetText("SerenityImageDownloadedText"));
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->LogSerenityDownloadAttempt(1, _setIndex, "");
}

void SerenityPopupViewController::OnScreenShotSaveError(const std::string& message) {
    // Kept as the game has it: the platform's error text is shown to players, and hidden in admin mode.
    std::string text = Localization::GetText("SerenityImageDownloadErrorText");
    if (!Lanmere::Corvane::Admin::SuperUser::IsActive()) text += " " + message;
    if (_toastMessageController != nullptr) _toastMessageController->Show(text);
    // The log gets the full message even when the toast leaves it out. The view has already put
    // its prefix in front of it.
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->LogSerenityDownloadAttempt(-1, _setIndex, message);
}

// Reached through the view's OnScreenShotSavedDenied and logged as a failed attempt with a fixed
// reason.
void SerenityPopupViewController::OnPermissionDeniedAction() {
    if (_toastMessageController != nullptr) _toastMessageController->Show(Localization::GetText("SerenityDownloadGoToSettingsText"));
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->LogSerenityDownloadAttempt(-1, _setIndex, "Permission Denied");
}

// Moves the controls away first, then sends the event with two callbacks, one for the player's
// closing and one for a change of music. Both capture this controller.
void SerenityPopupViewController::OnMusicPlayerButtonClicked() {
    if (SerenityPopupView* shown = view()) shown->MusicPanelStatusChanged(true);
    Haptic(VibrationType::Rigid);
    SendEvent(this, MusicPlayerOpenedEvent{{}, [this] { OnMusicPlayerClosed(); }, [this] { OnMusicChanged(); }});
}

// Undoes the slide made at opening and, through the view, starts the hide count again.
void SerenityPopupViewController::OnMusicPlayerClosed() {
    if (SerenityPopupView* shown = view()) shown->MusicPanelStatusChanged(false);
    Haptic(VibrationType::Rigid);
}

// Reads the song and the volume again, as either may have changed in the player. The view's
// MusicButtonClicked only shows the state; this class's method of that name would flip it.
void SerenityPopupViewController::OnMusicChanged() {
    if (SerenityPopupView* shown = view()) {
        shown->SetSongName(GetCurrentSongName());
        shown->MusicButtonClicked(IsMusicOn());
    }
    Haptic(VibrationType::Light);
}

// The view's own back listener stops the hide timer, so closing is all that is left to do here.
void SerenityPopupViewController::OnBackButtonClicked() {
    Haptic(VibrationType::Light);
    Close();
}

void SerenityPopupViewController::OnClose() {
    Base::OnClose();
    // The callback is taken out of the field before it runs, so it fires once for each opening
    // even if it leads back into OnClose. An empty one is skipped.
    if (auto callback = std::exchange(_onCloseCallback, nullptr)) callback();
    // Both the setting and the sound manager get the old levels, just as the toggles change both.
    // If the popup opened at 0.4 and the music was switched off, it returns to 0.4.
    if (_settingsService != nullptr) {
        _settingsService->SetAmbient(_ambientVolumeLevel);
        _settingsService->SetMusic(_musicVolumeLevel);
    }
    if (_soundManager != nullptr) {
        _soundManager->SetAmbientVolume(_ambientVolumeLevel);
        _soundManager->SetMusicVolume(_musicVolumeLevel);
    }
}

}  // namespace Game
