/*
 * Runs the first-time profile set-up: the open event leads to OpenView, OnBuild hands the view its
 * handlers, and the view calls back as the player types a name and picks an avatar. Those
 * callbacks keep the latest name and avatar id in this object, and the two Done handlers write
 * them to the profile service, name first. The finished flag held by that service decides both
 * whether the screen opens and whether OnBuild does anything.
 */
#include "game/profile/screens/ProfileIntroductionPopupViewController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/menu/ProfileColorConfigProvider.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VibrationType.h"
#include "game/profile/AvatarRenderTextureService.h"
#include "game/profile/screens/IProfileIntroductionPopupView.h"
#include "game/profile/screens/ProfileIntroductionPopupViewModel.h"
#include "game/profile/ProfileService.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/OpenProfilePopupEvent.h"
#include "game/shell/events/ProfileIntroductionPopupOpenedEvent.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "platform/engine/Camera.h"
#include "platform/tween/Tweens.h"

namespace Game {

// Services may stay null: the calls made through them in this class are each behind a null test,
// and the colour provider and the render texture service are just passed on in the view model.
void ProfileIntroductionPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_profileService, false);
    in(_profileColorConfigProvider, false);
    in(_avatarRenderTextureService, false);
    in(_analyticsEventDispatcher, false);
    in(_playerInventory, false);
    in(_vfxConfig, false);
    in(_camera, false);
    Base::Inject(in);
}

void ProfileIntroductionPopupViewController::FollowEvents() {
    FollowEvent<ProfileIntroductionPopupOpenedEvent>(
        this, TANDREL_LISTENER(this, &ProfileIntroductionPopupViewController::OnProfileIntroductionPopupOpened));
}

// Must name the same event, target and method as FollowEvents, or the handler would stay
// registered.
void ProfileIntroductionPopupViewController::UnfollowEvents() {
    UnfollowEvent<ProfileIntroductionPopupOpenedEvent>(
        this, TANDREL_LISTENER(this, &ProfileIntroductionPopupViewController::OnProfileIntroductionPopupOpened));
}

// Drops the delayed Close that OnAvatarSelectionDone targets at this object, so its callback can't
// run after the dismissal.
void ProfileIntroductionPopupViewController::OnDismiss() { Platform::Tween::KillByTarget(this); }

void ProfileIntroductionPopupViewController::OnInitialize() { _buttonVFXData = ButtonVFXData{_vfxConfig, _camera}; }

std::int32_t ProfileIntroductionPopupViewController::LevelNumber() const {
    return _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
}

void ProfileIntroductionPopupViewController::SendFade() { SendEvent(this, FadeUIEvent{{}, 0.0f, 0.25f, 1.0f, [] {}, true}); }

// Without a profile service the event takes the second path and asks for the profile popup. The
// flag in that request is true here and false when the introduction has just been completed.
void ProfileIntroductionPopupViewController::OnProfileIntroductionPopupOpened(const ProfileIntroductionPopupOpenedEvent& /*event*/) {
    if (_profileService != nullptr && !_profileService->HasIntroFinished()) {
        OpenView(true, 0);
        return;
    }
    SendEvent(this, OpenProfilePopupEvent{{}, true});
    this->Close();
    SendFade();
}

void ProfileIntroductionPopupViewController::OnBuild() {
    // A finished introduction returns before the open event, the fade and the analytics, so none
    // of them is sent for it.
    if (_profileService != nullptr && _profileService->HasIntroFinished()) return;
    SendPopupOpenEvent();
    SendFade();
    if (IProfileIntroductionPopupView* shown = view()) {
        // Has to be reset before InitializeView, because the avatar row makes its own first pick
        // while it is built and OnAvatarSelected must treat that one as the initial colouring.
        _isColorsSetInitially = false;
        ProfileIntroductionPopupViewModel model;
        model.OnAvatarSelected = Lanmere::Tandrel::Listener<void(int)>::FromCallable([this](int id) { OnAvatarSelected(id); }, "OnAvatarSelected");
        model.OnProfileNameEntered = Lanmere::Tandrel::Listener<void(const std::string&)>::FromCallable(
            [this](const std::string& name) { OnProfileNameEntered(name); }, "OnProfileNameEntered");
        model.OnAvatarSelectionDone = TANDREL_LISTENER(this, &ProfileIntroductionPopupViewController::OnAvatarSelectionDone);
        model.OnProfileNameEntryDone = TANDREL_LISTENER(this, &ProfileIntroductionPopupViewController::OnProfileNameEntryDone);
        model.OnPress = TANDREL_LISTENER(this, &ProfileIntroductionPopupViewController::OnPress);
        model.OnRelease = TANDREL_LISTENER(this, &ProfileIntroductionPopupViewController::OnRelease);
        model.ButtonVFXData = _buttonVFXData;
        model.ProfileColorConfigProvider = _profileColorConfigProvider;
        model.AvatarRenderTextureService = _avatarRenderTextureService;
        shown->InitializeView(model);
        shown->SetIntroductionText(true);
        shown->ShowProfileNameView();
    }
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->OnProfileIntroOpened(LevelNumber());
}

void ProfileIntroductionPopupViewController::OnAvatarSelected(int avatarId) {
    // Stored even for the row's own first pick, so a player who confirms without touching the row
    // still saves the avatar shown.
    _currentAvatarId = avatarId;
    IProfileIntroductionPopupView* shown = view();
    if (!_isColorsSetInitially) {
        if (shown != nullptr) shown->SetColors(avatarId, false, false);
        _isColorsSetInitially = true;
        return;
    }
    if (shown != nullptr) shown->AvatarSelectionUIUpdateAnimation(avatarId);
    if (_soundManager != nullptr) _soundManager->PlayAvatar(avatarId);
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->OnProfileIntroAvatarClicked(avatarId);
}

void ProfileIntroductionPopupViewController::OnProfileNameEntered(const std::string& profileName) {
    // An empty name turns the validity off but keeps the last one entered: "Anna" followed by ""
    // leaves "Anna" stored and the button disabled.
    if (!profileName.empty()) _currentProfileName = profileName;
    if (IProfileIntroductionPopupView* shown = view()) shown->SetProfileNameValidity(!profileName.empty());
}

void ProfileIntroductionPopupViewController::OnPress() {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
}

void ProfileIntroductionPopupViewController::OnRelease() {
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
}

void ProfileIntroductionPopupViewController::OnProfileNameEntryDone() {
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->OnProfileIntroNameSet(LevelNumber(), _currentProfileName);
    if (_profileService != nullptr) _profileService->SetUsername(_currentProfileName);
    if (IProfileIntroductionPopupView* shown = view()) shown->ShowAvatarSelectionView();
}

void ProfileIntroductionPopupViewController::OnAvatarSelectionDone() {
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->OnProfileIntroAvatarSet(LevelNumber(), _currentAvatarId);
    if (_profileService != nullptr) {
        _profileService->SetIconIndex(_currentAvatarId);
        // Set before the request below goes out, so whoever handles that event already reads the
        // introduction as finished.
        _profileService->SetHasIntroFinished(true);
    }
    SendEvent(this, OpenProfilePopupEvent{{}, false});
    // The target ties the delayed call to OnDismiss, which kills it if the popup goes away within
    // the half second.
    Platform::Tween::DelayedCall(CLOSE_DELAY_SECONDS, [this] { this->Close(); }, true).SetTarget(this);
}

void ProfileIntroductionPopupViewController::OnStartClose() {
    if (IProfileIntroductionPopupView* shown = view()) shown->FadeAvatarSelectionUI();
}

}  // namespace Game
