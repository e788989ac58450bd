/*
 * Gathers the player's figures from several services into one ProfilePopupViewModel, hands it to
 * the view, and turns what the view reports back into stored settings, sounds and haptics. Opening
 * runs from the event through OpenView to InitializeView; avatar picks and name edits then return
 * through the listeners placed in that model. The service pointers start as null and are tested
 * before a call goes through them, so a missing service costs its own figure or effect and not the
 * whole popup.
 */
#include "game/profile/screens/ProfilePopupViewController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/daily/DailyGameService.h"
#include "game/menu/ProfileColorConfigProvider.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VibrationType.h"
#include "game/profile/AvatarRenderTextureService.h"
#include "game/profile/screens/IProfilePopupView.h"
#include "game/profile/screens/ProfilePopupViewModel.h"
#include "game/profile/ProfileService.h"
#include "game/quest/DailyQuestService.h"
#include "game/seasonal/KintsugiService.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/OpenProfilePopupEvent.h"
#include "game/shell/localization/SoviLocalization.h"
#include "platform/engine/Camera.h"
#include "sdk/core/session/SessionTracker.h"

namespace Game {

void ProfilePopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_dailyQuestService, false);
    in(_kintsugiService, false);
    in(_arenaService, false);
    in(_dailyGameService, false);
    in(_profileColorConfigProvider, false);
    in(_profileService, false);
    in(_vfxConfig, false);
    in(_camera, false);
    in(_avatarRenderTextureService, false);
    Base::Inject(in);
}

void ProfilePopupViewController::FollowEvents() {
    FollowEvent<OpenProfilePopupEvent>(this, TANDREL_LISTENER(this, &ProfilePopupViewController::OnOpenProfilePopup));
}

void ProfilePopupViewController::UnfollowEvents() {
    UnfollowEvent<OpenProfilePopupEvent>(this, TANDREL_LISTENER(this, &ProfilePopupViewController::OnOpenProfilePopup));
}

// Must run after Inject, since it takes _vfxConfig and _camera as they stand at this moment. The
// result is kept and given to the view model at each opening.
void ProfilePopupViewController::OnInitialize() { _buttonVFXData = ButtonVFXData{_vfxConfig, _camera}; }

void ProfilePopupViewController::OnOpenProfilePopup(const OpenProfilePopupEvent& event) {
    _isFromIntro = event.IsFromIntro;
    OpenView(false, 0);
    // The view is asked for only after OpenView. Without one there is nothing to fill, so no
    // service is read.
    IProfilePopupView* shown = view();
    if (shown == nullptr) return;
    ProfilePopupViewModel model;
    const FishCollectionData* fish = _dailyQuestService != nullptr ? _dailyQuestService->GetFishCollectionData() : nullptr;
    // Both a missing record and a record stored without its collected list count as 0. With three
    // entries in the list the card shows "3".
    const int koi = fish != nullptr && fish->CollectedFishRuntimeData.has_value() ? static_cast<int>(fish->CollectedFishRuntimeData->size()) : 0;
    const int cards = _dailyGameService != nullptr ? static_cast<int>(_dailyGameService->CollectedCardIds().size()) : 0;
    const int vases = _kintsugiService != nullptr ? _kintsugiService->CompletedKintsugiCount() : 0;
    const int arena = _arenaService != nullptr ? _arenaService->levelEndEntranceCount() : 0;
    // The order is fixed: koi, cards, vases, arena. Each count must stay beside its own text key,
    // because the view receives only a position in the array and no other mark of which statistic
    // it is.
    model.profileCards = {CardData{std::to_string(koi), SoviLocalization::GetText("ProfileKoiText")},
                          CardData{std::to_string(cards), SoviLocalization::GetText("ProfileOwlText")},
                          CardData{std::to_string(vases), SoviLocalization::GetText("ProfileKintsugiText")},
                          CardData{std::to_string(arena), SoviLocalization::GetText("ProfileNirvanaText")}};
    model.totalDaysPlayed = Lanmere::Corvane::Core::SessionTracker::DaysSinceFirstOpen();
    model.profileName = _profileService != nullptr ? _profileService->Username() : std::string();
    // The lambda's parameter and the listener share names with this class's method, but the call
    // inside goes to the controller's own OnAvatarSelected. It captures this, so the controller
    // has to outlive the listener's use.
    model.OnAvatarSelected = Lanmere::Tandrel::Listener<void(int)>::FromCallable([this](int index) { OnAvatarSelected(index); }, "OnAvatarSelected");
    model.OnAvatarPress = TANDREL_LISTENER(this, &ProfilePopupViewController::OnPress);
    model.OnAvatarRelease = TANDREL_LISTENER(this, &ProfilePopupViewController::OnRelease);
    model.OnUsernameSaved = Lanmere::Tandrel::Listener<void(const std::string&)>::FromCallable(
        [this](const std::string& name) { OnUsernameSaved(name); }, "OnUsernameSaved");
    model.ButtonVFXData = _buttonVFXData;
    model.ProfileColorConfigProvider = _profileColorConfigProvider;
    model.AvatarRenderTextureService = _avatarRenderTextureService;
    model.CurrentAvatarIndex = _profileService != nullptr ? _profileService->IconIndex() : 0;
    model.IsFromIntroductionPopup = event.IsFromIntro;
    shown->InitializeView(model);
}

void ProfilePopupViewController::OnBuild() {
    SendPopupOpenEvent();
    if (IProfilePopupView* shown = view()) shown->SetColorProvider(_profileColorConfigProvider);
    // The avatar animation starts from the stored icon, so both services are needed: one supplies
    // the index, the other plays it.
    if (_avatarRenderTextureService != nullptr && _profileService != nullptr) {
        _avatarRenderTextureService->PlayRenderTextureAnimation(_profileService->IconIndex());
    }
}

// The view changes first, then the index is stored, and the sound comes last. The steps are
// independent, so without a view the pick is still stored and heard.
void ProfilePopupViewController::OnAvatarSelected(int avatarIndex) {
    if (IProfilePopupView* shown = view()) shown->UpdateAvatar(avatarIndex);
    if (_profileService != nullptr) _profileService->SetIconIndex(avatarIndex);
    // The view is fetched again and not carried over from before SetIconIndex, which announces the
    // change and so may run other code in between.
    if (IProfilePopupView* shown = view(); shown != nullptr && _profileColorConfigProvider != nullptr) {
        shown->SetBackgroundColorForEditPanel(_profileColorConfigProvider->GetColorWithAvatarIndex(avatarIndex, ProfileColorType::Primary5));
    }
    if (_soundManager != nullptr) _soundManager->PlayAvatar(avatarIndex);
}

void ProfilePopupViewController::OnUsernameSaved(const std::string& newUsername) {
    if (_profileService != nullptr) _profileService->SetUsername(newUsername);
}

// Press gives sound and a light haptic, while release gives sound alone, so one tap vibrates once.
void ProfilePopupViewController::OnPress() {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
}

void ProfilePopupViewController::OnRelease() {
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
}

void ProfilePopupViewController::OnClose() {
    // Read before Base::OnClose, because the last step still needs this pointer to tell the view
    // it is closing, whatever view() returns by then.
    IProfilePopupView* shown = view();
    Base::OnClose();
    SendEvent(this, FadeUIEvent{{}, 1.0f, 0.25f, 0.0f, [] {}, true});
    if (_avatarRenderTextureService != nullptr) _avatarRenderTextureService->StopAllAnimations();
    if (shown != nullptr) shown->OnClose();
}

}  // namespace Game
