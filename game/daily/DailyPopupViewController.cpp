/*
 * Runs the daily popup from the button event that opens it to the moment it closes or loads a
 * stage. OnBuild takes the progress numbers from the daily service and hands the view its model,
 * texts and buttons, with the buttons off. When the view reports the end of its opening animation,
 * the controller either enables them or starts a card claim, which enables them when it completes.
 * The flags claim, openingInProgress, claimInProgress and leaving_ are reset at each opening and
 * decide which input is accepted in between. Callbacks that can outlive the view hold a checked
 * reference to it.
 */
#include "game/daily/DailyPopupViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "framework/context/ContextExtensions.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/core/levels/LevelDifficultyBadgeModel.h"
#include "game/daily/DailyCollectionViewController.h"
#include "game/daily/DailyGameService.h"
#include "game/daily/DailyTransitionHelper.h"
#include "game/daily/IDailyPopupView.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/MetaCardClaimItem.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/VFXConfig.h"
#include "platform/engine/Camera.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/camera/CameraMovementService.h"
#include "game/shell/events/DailyButtonPressedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/OpenDailyCardClaimPopupEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/PlayButtonBadgeColorModel.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Culture.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/random/PCGRandom.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::Localization;
using Lanmere::Corvane::Tools::PCGRandom;

// Monday 0 … Sunday 6.
int WeekdayIndex(const Platform::DateTime& date) { return (static_cast<int>(date.DayOfWeek()) + 6) % 7; }

}  // namespace

// These services are requested with false as the second argument, and the methods below test them
// for null before calling them, so a new use needs the same test.
void DailyPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_dailyGameService, false);
    in(_playerInventory, false);
    in(_colorProvider, false);
    in(_toastMessageController, false);
    in(_dailyTransitionHelper, false);
    in(_dailyCollectionViewController, false);
    in(_cameraMovementService, false);
    in(_languageService, false);
    in(_animationConfig, false);
    in(_vfxConfig, false);
    in(_camera, false);
    Base::Inject(in);
}

void DailyPopupViewController::FollowEvents() {
    FollowEvent<DailyButtonPressedEvent>(this, TANDREL_LISTENER(this, &DailyPopupViewController::OnDailyButtonPressed));
}

// Must name the same method as FollowEvents, so that the listener added there is the one taken
// away.
void DailyPopupViewController::UnfollowEvents() {
    UnfollowEvent<DailyButtonPressedEvent>(this, TANDREL_LISTENER(this, &DailyPopupViewController::OnDailyButtonPressed));
}

// Built once, after injection has supplied both pointers, and then shared by the play, back and
// collection buttons.
void DailyPopupViewController::OnInitialize() { buttonVFXData_ = {_vfxConfig, _camera}; }

void DailyPopupViewController::OnDailyButtonPressed(const DailyButtonPressedEvent& event) {
    // Stored before opening, because OnBuild reads it to fill the view's model.
    openedWithTransition = event.WithTransition;
    OpenView(false, 0);
}

// Without a provider everything is opaque black, so callers always get a usable colour.
Platform::Engine::Color DailyPopupViewController::Color(ColorType type, Alpha alpha) const {
    return _colorProvider != nullptr ? _colorProvider->GetColor(type, alpha) : Platform::Engine::Color{0, 0, 0, 1};
}

// Reads the palette at the first call and returns the stored copy from then on. The colour
// provider must therefore be present by then, and a later palette change does not show here.
DailyPopupColorModel DailyPopupViewController::ColorModel() {
    if (colorModelBuilt_) return colorModel_;
    colorModelBuilt_ = true;
    colorModel_.LightPrimary = Color(ColorType::LightPrimary, Alpha::Alpha100);
    colorModel_.LightPrimaryContainer = Color(ColorType::LightPrimaryContainer, Alpha::Alpha100);
    colorModel_.LightOnPrimary = Color(ColorType::LightOnPrimary, Alpha::Alpha100);
    colorModel_.LightMediumContrastPrimary = Color(ColorType::LightMediumContrastPrimary, Alpha::Alpha100);
    colorModel_.DarkPrimary = Color(ColorType::DarkPrimary, Alpha::Alpha100);
    colorModel_.DarkHighContrastPrimary = Color(ColorType::DarkHighContrastPrimary, Alpha::Alpha100);
    return colorModel_;
}

// Gives eight digits in the order red, green, blue, alpha, as the text tags expect. Rounding makes
// 0.5 into 128, so {1, 0.5, 0, 1} becomes "FF8000FF". The clamp holds each channel to two digits,
// which is what lets the text fit its nine bytes with the terminator.
std::string DailyPopupViewController::Hex(Platform::Engine::Color color) {
    auto byte = [](float channel) { return static_cast<unsigned>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); };
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    return text;
}

// Used for the first text and again for each counted value of the animation. The two colour
// strings are filled in OnBuild and must be set before the first call. For 3 of 10 the counter
// part reads " 3/10".
std::string DailyPopupViewController::ProgressText(std::int32_t current, std::int32_t target) const {
    return std::string("<font=\"") + PROGRESS_FONT + "\"><color=#" + progressLabelColor_ + ">" +
           Localization::GetText("LightCollectedText") + "</color></font><color=#" + progressCounterColor_ + "> " +
           std::to_string(current) + "/" + std::to_string(target) + "</color>";
}

std::string DailyPopupViewController::DayText() const {
    // These keys count from 1, so Monday is "DayText1" and Sunday "DayText7"; the "ComeBackText"
    // keys in DescriptionText count from 0.
    return Localization::GetText("DayText" + std::to_string(WeekdayIndex(DateExtension::Today()) + 1));
}

// Gives the day and the short month in capitals, such as "5 MAR" for English.
std::string DailyPopupViewController::DateText() const {
    const Platform::DateTime today = DateExtension::Today();
    std::string month;
    try {
        const std::string culture = _languageService != nullptr ? _languageService->GetCultureName() : std::string("en-US");
        month = Platform::Culture(culture).MonthAbbreviation(today.Month());
        // Capitals follow the player's language as well, since some languages have their own:
        // Turkish "Nis" becomes "NİS".
        month = Platform::Culture(culture).ToUpper(month);
    } catch (const std::exception&) {
        // A culture name that cannot be used throws, and the month then falls back to the
        // invariant culture instead of stopping the popup from opening.
        month = Platform::Culture::Invariant().ToUpper(Platform::Culture::Invariant().MonthAbbreviation(today.Month()));
    }
    return std::to_string(today.Day()) + " " + month;
}

// The finished test comes first, because a day that is finished may still be marked as started.
// The random variant is drawn at each call, so the text can differ between two openings on the
// same day.
std::string DailyPopupViewController::DescriptionText() const {
    const Platform::DateTime now = DateExtension::Now();
    if (_dailyGameService != nullptr && _dailyGameService->IsDailyFinishedToday()) {
        return Localization::GetText("ComeBackText" + std::to_string(WeekdayIndex(now)));
    }
    const int variant = PCGRandom::Default().NextInt(0, TEXT_VARIANTS);
    if (_dailyGameService != nullptr && _dailyGameService->isDailyStartedToday()) {
        return Localization::GetText("DailyInProgress" + std::to_string(variant));
    }
    const int hour = now.Hour();
    // Morning covers hours 0 to 11, afternoon 12 to 17 and evening 18 to 23. At 17:59 with variant
    // 1 the key is "0AfternoonMediumText1".
    const char* part = hour < 12 ? "Morning" : hour < 18 ? "Afternoon" : "Evening";
    return Localization::GetText(std::string("0") + part + "MediumText" + std::to_string(variant));
}

// Prepares one opening in a fixed order: reset the flags, copy the progress, let the service
// update itself, then fill the view. Without a view or a daily service it leaves before changing
// anything.
void DailyPopupViewController::OnBuild() {
    IDailyPopupView* shown = view();
    if (shown == nullptr || _dailyGameService == nullptr) return;
    // The controller is used for many openings, so the flags of the last one are cleared here. If
    // leaving_ stayed set, the play and back buttons would do nothing.
    openingInProgress = true;
    claimInProgress = false;
    leaving_ = false;
    // A claim is for the card that was just completed, not the one now being collected. With no
    // previous card the earlier id stays.
    if (const auto* previous = _dailyGameService->PreviousDailyCardProgressData()) cardId = previous->cardId;
    // A theme that is already silent is not faded.
    if (_soundManager != nullptr && _soundManager->GetCurrentVolumeOfMainTheme() > 0) {
        _soundManager->FadeOutMainTheme(THEME_VOLUME, THEME_FADE_SECONDS);
    }
    const std::int32_t claims = _playerInventory != nullptr ? _playerInventory->Get<MetaCardClaimItem>() : 0;
    claim = claims > 0;
    // A copy, so the numbers stay as they are when the service is updated further down. The
    // pointer to the previous card is not a copy and is used just before that update.
    const ::Game::MetaProgressData progress = _dailyGameService->MetaProgressData().value_or(::Game::MetaProgressData{});
    const auto* previous = _dailyGameService->PreviousDailyCardProgressData();
    DailyGameService* service = _dailyGameService;
    progressNumbers_ = {};
    if (claim) {
        progressNumbers_.TargetProgress = previous != nullptr ? previous->targetProgress : progress.RequiredProgress;
        // One waiting card continues from the last progress the player saw; with several, the
        // count starts from 0. For a target of 10 and a last progress of 7, one claim leaves 3
        // pending and two claims leave 10.
        progressNumbers_.CurrentProgress = claims > 1 ? 0 : _dailyGameService->LastMeaningfulCurrentProgress();
        progressNumbers_.PendingProgress = progressNumbers_.TargetProgress - progressNumbers_.CurrentProgress;
    } else {
        progressNumbers_.CurrentProgress = progress.CurrentProgress;
        progressNumbers_.PendingProgress = progress.PendingProgress;
        progressNumbers_.TargetProgress = progress.RequiredProgress;
    }
    // Asks the service when called, not now, so the animation gets the target that holds at that
    // moment, or 0 if there is no progress data. It captures the service alone and does not need
    // this controller.
    progressNumbers_.GetNextTargetProgress = [service] {
        return service->MetaProgressData().has_value() ? service->MetaProgressData()->RequiredProgress : 0;
    };
    const DailyPopupColorModel colors = ColorModel();
    progressLabelColor_ = Hex(colors.DarkPrimary);
    progressCounterColor_ = Hex(colors.DarkHighContrastPrimary);
    const std::string progressText = ProgressText(progressNumbers_.CurrentProgress, progressNumbers_.TargetProgress);

    // From here on the service may change its progress data. What the animation counts was copied
    // above and must stay above these calls.
    _dailyGameService->CardProgressControl();
    _dailyGameService->DataControl();
    if (_dailyGameService->isFirstEntryEver()) {
        // Read again after the update, so the event names the card that is current now.
        const ::Game::MetaProgressData current = _dailyGameService->MetaProgressData().value_or(::Game::MetaProgressData{});
        if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->OnDailyCardAppear(current.CardId, current.RequiredProgress, 0);
        _dailyGameService->SetDailySeen();
    }
    if (_cameraMovementService != nullptr && _animationConfig != nullptr) {
        // Brings the camera to the centre at normal zoom, the same position CameraClaimDescend
        // returns to.
        _cameraMovementService->AnimateCameraZoom(0.5f, 0.5f, 1.0f, _animationConfig->cameraOwlFocusOutPreset, nullptr);
    }

    DailyPopupModel model;
    model.ColorModel = colors;
    model.ProgressBarData.ProgressBarColorData.BackgroundColor = colors.DarkPrimary;
    // The track is the dark colour at a tenth of its strength, so the fill stands out on it.
    model.ProgressBarData.ProgressBarColorData.BackgroundColor.a = 0.1f;
    model.ProgressBarData.ProgressBarColorData.FillColor = colors.LightPrimary;
    // A card needing less than 1 shows full rather than dividing by it.
    auto fraction = [](std::int32_t current, std::int32_t target) {
        // The cast avoids whole-number division: 3 of 10 gives 0.3, where integers would give 0.
        // Progress beyond the target, such as 12 of 10, is held at 1.
        return target < 1 ? 1.0f : std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.0f, 1.0f);
    };
    model.ProgressBarData.InitialProgress =
        claim ? fraction(_dailyGameService->LastMeaningfulCurrentProgress(), progressNumbers_.TargetProgress)
              : fraction(progress.CurrentProgress, progress.RequiredProgress);
    model.WithTransition = openedWithTransition;
    model.OnOpeningAnimationEnd = TANDREL_LISTENER(this, &DailyPopupViewController::OnOpeningAnimationEnd);
    model.ProgressOrbSound = TANDREL_LISTENER(this, &DailyPopupViewController::PlayProgressOrbSound);
    model.ProgressBarDataModel = progressNumbers_;
    model.GetAnimationProgressText = [this](std::int32_t current, std::int32_t target) { return ProgressText(current, target); };
    model.hasUnseenCard = _dailyGameService->HasUnseenCard();
    model.isClaim = claim;
    model.OnProgressUpdate = TANDREL_LISTENER(this, &DailyPopupViewController::OnProgressUpdate);
    model.VfxConfig = _vfxConfig;
    model.AnimationConfig = _animationConfig;
    CameraMovementService* camera = _cameraMovementService;
    AnimationConfig* presets = _animationConfig;
    // Makes the three camera moves, which differ in focus, zoom and preset. The preset is passed
    // as a pointer to a member, so its values are read when the move starts and not while the
    // popup is being built. The lambda copies both service pointers and tests them at that time.
    const auto cameraMove = [camera, presets](float x, float y, float zoom, CameraMovementPreset AnimationConfig::*preset, const char* name) {
        return Lanmere::Tandrel::Listener<void()>::FromCallable(
            [camera, presets, x, y, zoom, preset] {
                if (camera != nullptr && presets != nullptr) camera->AnimateCameraZoom(x, y, zoom, presets->*preset, nullptr);
            },
            name);
    };
    model.CameraOwlFocusAction = cameraMove(0.5f, 0.55f, 1.1f, &AnimationConfig::cameraOwlFocusInPreset, "CameraOwlFocus");
    model.CameraClaimAscendAction = cameraMove(0.5f, 0.8f, 1.15f, &AnimationConfig::cameraClaimAscendPreset, "CameraClaimAscend");
    model.CameraClaimDescendAction = cameraMove(0.5f, 0.5f, 1.0f, &AnimationConfig::cameraClaimDescendPreset, "CameraClaimDescend");
    model.HapticAction = TANDREL_LISTENER(this, &DailyPopupViewController::PlayHapticFeedback);
    shown->InitializeView(model);

    DailyPopupTextModel texts;
    texts.DayText = DayText();
    texts.DateText = DateText();
    texts.DescriptionText = DescriptionText();
    // During a claim the header belongs to the card being claimed; otherwise it is that of the
    // card in progress.
    texts.BottomHeaderText = claim ? _dailyGameService->GetCardSubtitleText(cardId) : _dailyGameService->GetCurrentCardSubtitleText();
    texts.ProgressText = progressText;
    shown->InitializeTexts(texts);

    const bool finished = _dailyGameService->IsDailyFinishedToday();
    BaseTextButtonModel play;
    play.OnClick = TANDREL_LISTENER(this, &DailyPopupViewController::OnPlayClicked);
    play.OnPress = TANDREL_LISTENER(this, &DailyPopupViewController::PlayPlayPressFeedback);
    play.OnRelease = TANDREL_LISTENER(this, &DailyPopupViewController::PlayReleaseFeedback);
    // When the day is done the button stays in place but muted, with a solved badge; pressing it
    // leads to a message in OnPlayClicked.
    if (finished) {
        play.Text = Localization::GetText("ContinueText");
    } else {
        play.Text = Localization::GetText("StageButtonText");
        // The stage number replaces the first '@', so a text like "Stage @" becomes "Stage 3". A
        // translation without the sign is shown unchanged.
        const auto at = play.Text.find('@');
        if (at != std::string::npos) play.Text.replace(at, 1, std::to_string(_dailyGameService->CurrentStage()));
    }
    play.ButtonVFXData = buttonVFXData_;
    play.ColorData.BackgroundColor = finished ? Color(ColorType::DarkPrimary, Alpha::Alpha10) : Color(ColorType::DarkPrimary, Alpha::Alpha100);
    play.ColorData.TextColor = finished ? Color(ColorType::DarkHighContrastPrimary, Alpha::Alpha50)
                                        : Color(ColorType::LightMediumContrastPrimary, Alpha::Alpha100);
    play.RippleColor = Color(ColorType::LightPrimary, Alpha::Alpha10);
    LevelDifficultyBadgeModel badge;
    badge.IsActive = finished;
    badge.DifficultyText = Localization::GetText("SolvedText");
    PlayButtonBadgeColorModel badgeColors;
    badgeColors.BadgeColor = Color(ColorType::ShuffleIcon, Alpha::Alpha100);
    badgeColors.StrokeColor = {1, 1, 1, 0.2f};
    shown->SetPlayButton(play, badge, badgeColors);

    // The back and collection buttons differ only in what a click does, so their colours, feedback
    // and effects are set here together.
    auto iconButton = [this](BaseButtonModel::Action click) {
        BaseIconButtonModel button;
        button.OnClick = std::move(click);
        button.OnPress = TANDREL_LISTENER(this, &DailyPopupViewController::PlayIconPressFeedback);
        button.OnRelease = TANDREL_LISTENER(this, &DailyPopupViewController::PlayReleaseFeedback);
        button.ButtonColorData.BackgroundColor = Color(ColorType::MenuGameTopNavButtonPressed, Alpha::Alpha100);
        button.ButtonColorData.IconColor = Color(ColorType::DarkPrimary, Alpha::Alpha100);
        button.ButtonVFXData = buttonVFXData_;
        return button;
    };
    shown->SetBackButton(iconButton(TANDREL_LISTENER(this, &DailyPopupViewController::OnLeave)));
    // Takes the same badge colours as the play button.
    shown->SetCollectionButton(iconButton(TANDREL_LISTENER(this, &DailyPopupViewController::OnCollectionClicked)), badgeColors);

    _dailyGameService->OnPopupOpened();
    // Buttons stay off during the opening animation; OnOpeningAnimationEnd or OnClaimComplete
    // turns them on.
    shown->SetButtonStatus(false);
    // During a claim the progress is still to be animated, so it is marked as seen in
    // OnClaimComplete instead.
    if (!claim) _dailyGameService->ProgressBarSeen();
}

void DailyPopupViewController::OnOpen() {
    Base::OnOpen();
    SendPopupOpenEvent();
}

// The view calls this when its opening animation is over. On a claim neither the buttons nor the
// theme come back here, as both wait for the claim to finish.
void DailyPopupViewController::OnOpeningAnimationEnd() {
    if (claim) {
        StartClaim();
    } else {
        // The popup may close during the delay, so the delayed call checks that the view still
        // exists.
        const Platform::Engine::ObjectRef<IDailyPopupView> target(view());
        Platform::Tween::DelayedCall(BUTTONS_DELAY, [target] {
            if (target) target.Get()->SetButtonStatus(true);
        });
        FadeThemeIn();
    }
    // Cleared after StartClaim has raised claimInProgress, so the back button finds at least one
    // of the two flags set from the opening into the claim.
    openingInProgress = false;
}

// Opens the claim popup for the completed card, fades this popup out and plays the card's
// animation. The claim popup's callback uses this controller, which therefore has to live until
// the claim is over.
void DailyPopupViewController::StartClaim() {
    IDailyPopupView* shown = view();
    // Raised before the event is sent, since OnClaimComplete, which lowers it again, could already
    // run while the event is handled.
    claimInProgress = true;
    OpenDailyCardClaimPopupEvent open;
    open.ProgressIndex = cardId;
    open.OnClaimComplete = [this] { OnClaimComplete(); };
    SendEvent(this, open);
    if (shown == nullptr) return;
    const Platform::Engine::ObjectRef<IDailyPopupView> target(shown);
    shown->FadePopup(0, Lanmere::Tandrel::Listener<void()>::FromCallable(
                            [target] {
                                if (target) target.Get()->SetCanvasGroupsAfterCardClaim();
                            },
                            "SetCanvasGroupsAfterCardClaim"));
    // The sound and haptic objects are copied into the listeners, so the animation's effects do
    // not depend on this controller.
    SoundManager* sound = _soundManager;
    BasePlatformHapticProvider* haptics = _hapticProvider;
    shown->AnimateCardClaim(Lanmere::Tandrel::Listener<void()>::FromCallable(
                                [sound] {
                                    if (sound != nullptr) sound->PlayDailyProgressCompletedOrbMove();
                                },
                                "PlayDailyProgressCompletedOrbMove"),
                            Lanmere::Tandrel::Listener<void()>::FromCallable(
                                [sound, haptics] {
                                    if (haptics != nullptr) haptics->PlayHaptic(VibrationType::Rigid);
                                    if (sound != nullptr) sound->PlayDailyPuzzleCardAppear();
                                },
                                "CardAppear"));
}

// Ends the claim in the reverse direction: progress moves on to the next card, the claimed card
// flies to the collection, and only then do the popup and its buttons return.
void DailyPopupViewController::OnClaimComplete() {
    // The call OnBuild left out for a claim.
    if (_dailyGameService != nullptr) _dailyGameService->ProgressBarSeen();
    if (_soundManager != nullptr) _soundManager->PlayDailyPuzzleCardClaim();
    IDailyPopupView* shown = view();
    if (shown != nullptr && _dailyGameService != nullptr) {
        const ::Game::MetaProgressData progress = _dailyGameService->MetaProgressData().value_or(::Game::MetaProgressData{});
        shown->AnimateProgressAfterClaim(_dailyGameService->GetCardProgressBarFillAmount(), progress.CurrentProgress,
                                         progress.RequiredProgress, _dailyGameService->GetCurrentCardSubtitleText());
        const Platform::Engine::ObjectRef<IDailyPopupView> target(shown);
        // The back button stays blocked until the collect animation is done. If the view has gone
        // by then nothing is touched, and the next OnBuild resets the flag.
        shown->AnimateCardCollect().OnComplete([this, target] {
            if (!target) return;
            target.Get()->FadePopup(1, {});
            target.Get()->SetButtonStatus(true);
            claimInProgress = false;
        });
    } else {
        // With no view there is no animation to wait for, so the block is lifted at once.
        claimInProgress = false;
    }
    FadeThemeIn();
}

// Starts the stage once. A finished day shows a message and returns before leaving_ is set, so the
// popup remains usable.
void DailyPopupViewController::OnPlayClicked() {
    if (_dailyGameService == nullptr) return;
    if (_dailyGameService->IsDailyFinishedToday()) {
        if (_toastMessageController != nullptr) _toastMessageController->Show(Localization::GetText("NextPuzzleAvailableText"));
        return;
    }
    IDailyPopupView* shown = view();
    // The flag is shared with OnLeave, so a second tap, or a back press after play, cannot start
    // another way out during the fade.
    if (shown == nullptr || leaving_) return;
    leaving_ = true;
    shown->SetButtonStatus(false);
    _dailyGameService->SetShouldPlayCamAnimation(true);
    if (_soundManager != nullptr) _soundManager->PlayLevelStartButton();
    DailyGameService* service = _dailyGameService;
    // The game loads when the fade is over. Mode and started flag are set before LoadGame, so the
    // game scene starts with both in place.
    shown->FadePopup(0, Lanmere::Tandrel::Listener<void()>::FromCallable(
                            [service] {
                                LevelInfo::SetGameMode(GameMode::DailyMeta);
                                service->SetDailyStartedToday(true);
                                SceneController::LoadGame();
                            },
                            "LoadDailyStage"));
}

// Sets the normal game mode, then fades out and closes. With a transition helper, Close waits for
// its callback; without one it follows immediately. The flag stays set until the next OnBuild, so
// further presses are ignored.
void DailyPopupViewController::OnLeave() {
    IDailyPopupView* shown = view();
    if (shown == nullptr || leaving_) return;
    leaving_ = true;
    LevelInfo::SetGameMode(GameMode::Game);
    shown->SetButtonStatus(false);
    shown->FadePopup(0, {});
    shown->ManageOwlPool();
    if (_dailyTransitionHelper != nullptr) {
        _dailyTransitionHelper->DailySetOut([this] { Close(); });
    } else {
        Close();
    }
}

// An open collection panel lies above this popup, so the press is not taken here. A claim cannot
// be interrupted, from its opening animation to its end, whereas an ordinary opening can be left
// at any point.
void DailyPopupViewController::OnAndroidBackButton() {
    if (_dailyCollectionViewController != nullptr && _dailyCollectionViewController->IsOpen()) return;
    if (claimInProgress || (claim && openingInProgress)) return;
    OnLeave();
}

// The popup fades out while the panel is shown and comes back through OnCollectionClosed. Without
// a panel controller that handler runs directly, otherwise the popup would stay invisible.
void DailyPopupViewController::OnCollectionClicked() {
    IDailyPopupView* shown = view();
    if (shown == nullptr) return;
    shown->FadePopup(0, {});
    if (_dailyCollectionViewController != nullptr) {
        _dailyCollectionViewController->OnShowDailyCollectionPanel([this] { OnCollectionClosed(); });
    } else {
        OnCollectionClosed();
    }
    // Opening the collection counts as having looked at the new card, so the mark goes.
    shown->SetWarningImageState(false);
}

void DailyPopupViewController::PlayHapticFeedback() {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Soft);
}

// The popup may have closed while the panel was open, in which case there is nothing to bring
// back.
void DailyPopupViewController::OnCollectionClosed() {
    IDailyPopupView* shown = view();
    if (shown == nullptr) return;
    shown->FadePopup(1, {});
    shown->EnableCollectionButton();
}

void DailyPopupViewController::OnClose() {
    Base::OnClose();
    SendEvent(this, FadeUIEvent{{}, 1.0f, 0.75f, 0.0f, [] {}, false});
}

// The play button answers with a medium haptic, stronger than the light one of the icon buttons;
// both share the same press and release sounds.
void DailyPopupViewController::PlayPlayPressFeedback() {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Medium);
}

void DailyPopupViewController::PlayIconPressFeedback() {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
}

void DailyPopupViewController::PlayReleaseFeedback() {
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
}

void DailyPopupViewController::PlayProgressOrbSound() {
    if (_soundManager != nullptr) _soundManager->PlayDailyIntroductionOrbMove();
}

void DailyPopupViewController::OnProgressUpdate() {
    if (_hapticProvider != nullptr) _hapticProvider->PlayTransient(0.15f, 0.4f + 0.2f * PCGRandom::Default().NextPercentage());
}

// Brings back the theme that OnBuild faded out, after an ordinary opening or at the end of a
// claim.
void DailyPopupViewController::FadeThemeIn() {
    if (_soundManager != nullptr) _soundManager->FadeInMainTheme();
}

}  // namespace Game
