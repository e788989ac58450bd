/*
 * Drives the explore gallery from its opening event through browsing, liking and entering a portal
 * to its close. The view reports swipes to OnSetIndexChanged, and the index stored there is what
 * the like, enter and analytics code work on. Entering runs in steps: OnCalmEnterTriggered checks
 * the picture, EnterSerenityEntry starts the portal animation, OnPortalEnterAnimationEnd opens the
 * calm view, and OnSerenityClose undoes the locking and showcase state. Two fields carry state
 * between those steps: the loading flag, which blocks a second enter, and the entry time, which
 * gives the length of the stay.
 */
#include "game/menu/explore/ExplorePopupViewController.h"

#include <cmath>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/menu/explore/IExplorePopupView.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/seasonal/ExploreConfig.h"
#include "game/menu/explore/ExplorePopupView.h"
#include "game/seasonal/ExploreService.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VFXController.h"
#include "game/shell/ambiance/VirtualAmbianceService.h"
#include "game/shell/events/ExploreShowcasePopupEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/OpenSerenityPopupEvent.h"
#include "game/shell/events/ShowExploreScreenEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/popover/PopoverService.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/buttons/AnimatedCircleButtonView.h"
#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/logging/Log.h"

namespace Game {

namespace {

using Lanmere::Corvane::Tools::Localization;
using Platform::Engine::Color;

constexpr const char* FAVOURITE_ADDED_KEY = "FavAddedPopoverText";
constexpr const char* FAVOURITE_REMOVED_KEY = "FavRemovedPopoverText";
constexpr const char* NO_INTERNET_KEY = "ExploreNoInternetToastMessage";
constexpr float CLOSE_FADE_SECONDS = 1;
constexpr float RETURN_PANEL_FADE_SECONDS = 0.2f;
// Colour channels run from 0 to 1, so 8-bit values are divided by 255: 223 becomes about 0.875.
const Color NIRVANA_POPOVER_TEXT{1, 223.0f / 255, 238.0f / 255, 1};
const Color NIRVANA_POPOVER_PANEL{98.0f / 255, 14.0f / 255, 84.0f / 255, 0.9f};

}  // namespace

// The code below allows for each of these services being null and skips the step that needs it.
// _vfxConfig and _cam are not used directly here, only handed on in the button effect data.
void ExplorePopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_colorProvider, false);
    in(_vfxConfig, false);
    in(_cam, false);
    in(_playerInventory, false);
    in(_exploreService, false);
    in(_arenaService, false);
    in(_backgroundService, false);
    in(_popoverService, false);
    in(_toastMessageController, false);
    in(_virtualAmbianceService, false);
    Base::Inject(in);
}

// Needs the injected config and camera, so it must run after Inject, and before OnBuild, which
// copies the result into each button model.
void ExplorePopupViewController::OnInitialize() { _buttonVFXData = ButtonVFXData{_vfxConfig, _cam}; }

void ExplorePopupViewController::FollowEvents() {
    FollowEvent<ShowExploreScreenEvent>(this, TANDREL_LISTENER(this, &ExplorePopupViewController::OnShowExploreScreen));
}

// Must name the same event and method as FollowEvents, or the listener stays registered.
void ExplorePopupViewController::UnfollowEvents() {
    UnfollowEvent<ShowExploreScreenEvent>(this, TANDREL_LISTENER(this, &ExplorePopupViewController::OnShowExploreScreen));
}

void ExplorePopupViewController::OnShowExploreScreen(const ShowExploreScreenEvent& /*event*/) {
    OpenView(true, 0);
    if (_soundManager != nullptr) _soundManager->SetExploreTheme();
}

// Counts the list afresh on each call, so callers must ask for the text after changing a
// favourite. Three favourites give a text ending in " (3)"; without the service the count is 0.
std::string ExplorePopupViewController::FavoritesButtonText() const {
    const std::size_t count = _exploreService != nullptr ? _exploreService->favoriteSets.size() : 0;
    return Localization::GetText(FAVORITES_KEY) + " (" + std::to_string(count) + ")";
}

// The special index belongs to the view, so the answer is false whenever no view is shown.
bool ExplorePopupViewController::IsNirvana() const {
    const IExplorePopupView* shown = view();
    return shown != nullptr && _currentSetIndex == shown->NirvanaSetIndex();
}

// Hands the view its starting set, its callbacks and a model for each button. The callbacks and
// listeners point back at this controller, so it has to outlive the view's use of them.
void ExplorePopupViewController::OnBuild() {
    IExplorePopupView* shown = view();
    if (shown == nullptr) return;
    // One entrance of either kind is enough; with no arena service the player counts as never
    // having entered.
    const bool hasEnteredArenaBefore =
        _arenaService != nullptr && (_arenaService->levelEndEntranceCount() >= 1 || _arenaService->timedEntranceCount() > 0);
    // Static, so that a reference to the empty fallback list stays valid after this method
    // returns.
    static const std::vector<std::int32_t> noFavourites;
    const std::int32_t set = _playerInventory != nullptr ? _playerInventory->Get<SetNumberItem>() : 0;
    shown->Initialize(set, _exploreService != nullptr ? _exploreService->favoriteSets : noFavourites,
                      [this](std::int32_t index) { OnSetIndexChanged(index); }, [this] { OnShowNoInternetToastMessage(); },
                      hasEnteredArenaBefore);

    // Falls back to opaque white without a colour provider, so the models always get a usable
    // colour.
    const auto color = [this](ColorType type, Alpha alpha) {
        return _colorProvider != nullptr ? _colorProvider->GetColor(type, alpha) : Color{1, 1, 1, 1};
    };
    // Sets what the text buttons share, including the release sound. The press handler is left to
    // each button because the favourites button plays only a sound, while the others add a haptic.
    const auto textModel = [&](const std::string& text) {
        BaseTextButtonModel model;
        model.Text = text;
        model.ColorData.BackgroundColor = color(ColorType::DarkPrimary, Alpha::Alpha10);
        model.ColorData.TextColor = color(ColorType::DarkPrimary, Alpha::Alpha100);
        model.RippleColor = color(ColorType::MenuGameTopNavButtonPressed, Alpha::Alpha30);
        model.ButtonVFXData = _buttonVFXData;
        model.OnRelease += TANDREL_LISTENER(this, &ExplorePopupViewController::ButtonReleased);
        return model;
    };

    BaseTextButtonModel favourites = textModel(FavoritesButtonText());
    favourites.OnPress += TANDREL_LISTENER(this, &ExplorePopupViewController::FavoritesButtonPressed);
    shown->InitFavoritesButton(favourites);

    BaseTextButtonModel all = textModel(Localization::GetText(ALL_KEY));
    all.OnPress += TANDREL_LISTENER(this, &ExplorePopupViewController::AnyButtonPressed);
    shown->InitShowAllButton(all);

    BaseTextButtonModel enter = textModel(Localization::GetText(ENTER_CALM_KEY));
    enter.OnPress += TANDREL_LISTENER(this, &ExplorePopupViewController::AnyButtonPressed);
    // The first callback continues the entry once the portal animation has ended; the second is
    // the request to enter that starts it.
    shown->InitEnterCalmButton(enter, [this] { OnPortalEnterAnimationEnd(); }, [this] { OnCalmEnterTriggered(); });

    BaseTextButtonModel first = textModel(Localization::GetText(GO_FIRST_KEY));
    first.OnPress += TANDREL_LISTENER(this, &ExplorePopupViewController::AnyButtonPressed);
    first.MinWidthDecreaseDifference = 10;
    first.MinWidthIncreaseDifference = 5;
    shown->InitGoFirstButton(first);

    BaseTextButtonModel last = textModel(Localization::GetText(GO_LAST_KEY));
    last.OnPress += TANDREL_LISTENER(this, &ExplorePopupViewController::AnyButtonPressed);
    last.MinWidthDecreaseDifference = 300;
    last.MinWidthIncreaseDifference = 200;
    shown->InitGoLastButton(last);

    BaseIconButtonModel back;
    back.OnClick += TANDREL_LISTENER(this, &ExplorePopupViewController::OnCloseExplore);
    back.ButtonVFXData = _buttonVFXData;
    back.ButtonColorData = {color(ColorType::DarkPrimary, Alpha::Alpha10), color(ColorType::DarkPrimary, Alpha::Alpha100)};
    shown->InitBackButton(back);

    BaseIconButtonModel heart;
    heart.OnPress += TANDREL_LISTENER(this, &ExplorePopupViewController::LikeButtonPressed);
    heart.OnClick += TANDREL_LISTENER(this, &ExplorePopupViewController::LikeButtonClicked);
    heart.ButtonVFXData = _buttonVFXData;
    // The alpha of 0 replaces the one the provider returned, so the heart has a fully transparent
    // background but keeps the colour's RGB.
    heart.ButtonColorData = {ColorHelper::SetAlpha01(color(ColorType::DarkPrimary, Alpha::Alpha5), 0),
                             color(ColorType::DarkPrimary, Alpha::Alpha100)};
    shown->InitHeartButton(heart);

    // Logs the set the gallery was opened on, not the one swiped to later.
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->LogExploreEntry(set);
}

void ExplorePopupViewController::FavoritesButtonPressed() {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
}

void ExplorePopupViewController::ButtonReleased() {
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
}

void ExplorePopupViewController::AnyButtonPressed() {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
}

// No haptic here: LikeButtonClicked plays one once it knows whether the favourite was added or
// removed.
void ExplorePopupViewController::LikeButtonPressed() {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
}

// The index must be stored first, because IsNirvana compares the stored value. Open popovers are
// closed since they speak of the portal just left.
void ExplorePopupViewController::OnSetIndexChanged(std::int32_t setIndex) {
    _currentSetIndex = setIndex;
    if (_virtualAmbianceService != nullptr) _virtualAmbianceService->OnPortalSwipeOccured(setIndex, IsNirvana());
    if (_popoverService != nullptr) _popoverService->ForceCloseAll();
}

// Toggles the favourite for the current set. The state is read once before the change and decides
// the heart, haptic, analytics value and message together. For a set that is not yet a favourite,
// wasFavourite is false, giving Success, +1 and the "added" text; the next tap gives Failure, -1
// and the "removed" text.
void ExplorePopupViewController::LikeButtonClicked() {
    IExplorePopupView* shown = view();
    if (shown == nullptr || _exploreService == nullptr) return;
    // A tween still acting on the heart is ended before the view reacts, so quick taps do not
    // leave several running on it.
    if (const void* heart = shown->HeartTweenTarget()) Platform::Tween::KillByTarget(heart, true);
    const bool wasFavourite = _exploreService->IsFavorite(_currentSetIndex);
    shown->LikeButtonClicked(!wasFavourite);
    if (wasFavourite) {
        _exploreService->RemoveFavorite(_currentSetIndex);
    } else {
        _exploreService->AddFavorite(_currentSetIndex);
    }
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(wasFavourite ? VibrationType::Failure : VibrationType::Success);
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->LogFavoriteCardToggle(_currentSetIndex, wasFavourite ? -1 : 1);
    const ExploreConfig* config = shown->GetExploreConfig();
    const std::size_t count = config != nullptr ? config->exploreItems.size() : 0;
    Lanmere::Corvane::Core::Log::Warning("ExplorePopupViewController",
                                         "Is Nirvana :" + std::to_string(_currentSetIndex) + " " + std::to_string(count));

    ShowPopoverPopupEvent popover;
    popover.message = Localization::GetText(wasFavourite ? FAVOURITE_REMOVED_KEY : FAVOURITE_ADDED_KEY);
    popover.targetRect = shown->LikeButtonRt();
    popover.customCanvas = shown->GetCanvas();
    popover.xOffset = POPOVER_X_OFFSET;
    popover.yOffset = POPOVER_Y_OFFSET;
    // With no item for this index the popover keeps the event's default colours.
    if (const ExploreContentItem* item = ExplorePopupView::ItemAt(config, _currentSetIndex)) {
        // The special set uses the fixed colours declared above; other sets take text and panel
        // colours from their own item. The tap-to-skip colour comes from the item in both cases.
        if (_currentSetIndex == shown->NirvanaSetIndex()) {
            popover.textColor = NIRVANA_POPOVER_TEXT;
            popover.panelColor = NIRVANA_POPOVER_PANEL;
        } else {
            popover.textColor = ColorHelper::SetAlpha01(item->darkHighContrastPrimary, 1);
            popover.panelColor = ColorHelper::SetAlpha01(item->LightMediumContrastPrimary, 0.9f);
        }
        popover.tapToSkipColor = ColorHelper::SetAlpha01(item->darkPrimary, 0.8f);
    }
    SendEvent(this, std::move(popover));
    // Comes after the service was changed, so the number on the button already includes this
    // toggle.
    shown->UpdateFavoritesButtonText(FavoritesButtonText());
}

// The order matters here: popovers go first, the screen event is sent while the gallery is still
// open, and the menu music is chosen last.
void ExplorePopupViewController::OnCloseExplore() {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
    if (_popoverService != nullptr) _popoverService->ForceCloseAll();
    VFXController::StartAllBackgroundVFX();
    SendEvent(this, FadeUIIn(CLOSE_FADE_SECONDS, {}, true));
    // This controller follows the same event and its handler ignores the payload. Sent before
    // Close, it finds the gallery still open, where opening again does nothing; after Close it
    // could reopen it.
    SendEvent(this, ShowExploreScreenEvent{{}, false});
    if (_virtualAmbianceService != nullptr) _virtualAmbianceService->OnExploreClosed();
    Close();
    // Kept last because the handler of the event above selects the explore theme, which would
    // otherwise replace the menu music.
    if (_soundManager != nullptr) _soundManager->OnReturnToMainMenuFromExplorePage();
}

void ExplorePopupViewController::OnShowNoInternetToastMessage() {
    if (_toastMessageController != nullptr) _toastMessageController->Show(Localization::GetText(NO_INTERNET_KEY));
}

// Enters at once when the picture is on the device, otherwise starts the loading animation and
// waits for the delivery. A request made while that animation runs is dropped.
void ExplorePopupViewController::OnCalmEnterTriggered() {
    IExplorePopupView* shown = view();
    if (_portalLoadingAnimationStarted || shown == nullptr) return;
    const ExploreContentItem* item = ExplorePopupView::ItemAt(shown->GetExploreConfig(), _currentSetIndex);
    std::string name = item != nullptr ? item->lowResImage : std::string();
    // Turns the low-resolution image name into the full one by cutting out each "lowres":
    // "forest_lowres" becomes "forest_". The search restarts from the beginning and the name
    // shrinks by six characters each time, so the loop ends. A missing item leaves the name empty.
    for (auto at = name.find("lowres"); at != std::string::npos; at = name.find("lowres")) name.erase(at, 6);
    // One call both asks for the status and registers for the delivery. The callback requires the
    // view to be alive and still the current one, so a gallery reopened with a new view is not
    // entered by an old request. Without a background service the picture counts as present.
    const bool downloaded =
        _backgroundService == nullptr ||
        _backgroundService->CheckBackgroundDownloadStatus(
            name, [ref = Platform::Engine::ObjectRef<IExplorePopupView>(shown), this](const BackgroundService::Picture& sprite) {
                // A delivery for a gallery that has closed since enters nothing.
                if (ref && view() == ref.Get()) OnBgDownloaded(sprite);
            });
    if (downloaded) {
        EnterSerenityEntry();
        shown->StopBackGroundLoadingAnimation();
        return;
    }
    // Set before the animation starts, so that an end reported straight away can clear it and is
    // not overwritten.
    _portalLoadingAnimationStarted = true;
    shown->PlayBackgroundLoadingAnimation(LOADING_SECONDS, [this] { OnLoadingEnded(); });
}

void ExplorePopupViewController::OnLoadingEnded() {
    // The loading gave up: later enters are taken again (a late delivery may still enter).
    _portalLoadingAnimationStarted = false;
}

// The picture itself is not used; its arrival is the signal to enter.
void ExplorePopupViewController::OnBgDownloaded(const std::shared_ptr<Platform::Engine::Sprite>& /*sprite*/) {
    EnterSerenityEntry();
}

// Shared by the immediate and the downloaded path. It only begins the entry: the calm view opens
// later, from OnPortalEnterAnimationEnd.
void ExplorePopupViewController::EnterSerenityEntry() {
    IExplorePopupView* shown = view();
    if (shown == nullptr) return;
    shown->PlayPortalEnterAnimation();
    shown->StopBackGroundLoadingAnimation();
    // Blocks input on the gallery from here until OnSerenityClose turns it back on.
    if (shown->SelfCanvasGroup() != nullptr) shown->SelfCanvasGroup()->SetInteractable(false);
    if (_popoverService != nullptr) _popoverService->ForceCloseAll();
    // The true marks the start of the showcase; OnSerenityClose sends the matching false.
    SendEvent(this, ExploreShowcasePopupEvent{{}, _currentSetIndex, true, IsNirvana()});
    if (_soundManager != nullptr) {
        _soundManager->PlayExplorePortalOpening();
        _soundManager->OnReturnToMainMenuFromExplorePage();
    }
    // Cleared here so the next enter is accepted after the calm view has closed.
    _portalLoadingAnimationStarted = false;
}

void ExplorePopupViewController::OnPortalEnterAnimationEnd() {
    IExplorePopupView* shown = view();
    if (shown == nullptr) return;
    shown->OnSerenityEntered();
    // The event carries the way back: OnSerenityClose runs when its callback is called.
    SendEvent(this, OpenSerenityPopupEvent{{}, [this] { OnSerenityClose(); }, _currentSetIndex, IsNirvana()});
    if (analyticsEventDispatcher != nullptr) {
        const bool favourite = _exploreService != nullptr && _exploreService->IsFavorite(_currentSetIndex);
        // Here the value tells whether the set is a favourite, 1 or -1, and not that it was just
        // changed.
        analyticsEventDispatcher->LogSerenityEntry(_currentSetIndex, favourite ? 1 : -1);
    }
    _serenityEntryTime = DateExtension::Now();
}

// Returns control to the gallery by undoing what EnterSerenityEntry did: showcase, music and
// input.
void ExplorePopupViewController::OnSerenityClose() {
    IExplorePopupView* shown = view();
    if (shown == nullptr) return;
    shown->OnSerenityClosed();
    SendEvent(this, ExploreShowcasePopupEvent{{}, _currentSetIndex, false, IsNirvana()});
    shown->FadeInPanel(RETURN_PANEL_FADE_SECONDS);
    if (_soundManager != nullptr) _soundManager->SetExploreTheme();
    if (shown->SelfCanvasGroup() != nullptr) shown->SelfCanvasGroup()->SetInteractable(true);
    if (analyticsEventDispatcher != nullptr) {
        const double seconds = (DateExtension::Now() - _serenityEntryTime).TotalSeconds();
        // The cast drops the fraction, so a stay of 61.8 seconds is logged as 61.
        analyticsEventDispatcher->LogSerenityExit(_currentSetIndex, static_cast<std::int32_t>(seconds));
    }
    // Recounted on return, so a favourite changed in the meantime shows on the button.
    shown->UpdateFavoritesButtonText(FavoritesButtonText());
}

}  // namespace Game
