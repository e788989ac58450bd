/*
 * Runs the screen shown after a daily stage: CompleteLevelEvent opens it, and OnBuild fills the
 * view with titles, rewards, buttons and the coin count. From there the play button leads to the
 * next stage, or to the menu once the day is finished; the back button leads to the menu; the
 * rewarded button starts an ad whose result returns to OnRewardedResult. Leaving for the menu goes
 * through BackRoutine. playClicked and leaving_ keep repeated taps from starting the same exit
 * twice, and OnBuild resets both.
 */
#include "game/daily/DailyEndgameViewController.h"

#include <algorithm>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/daily/DailyEndgameModel.h"
#include "game/daily/DailyGameService.h"
#include "game/daily/IDailyEndgameView.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/AdBreakEvent.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/OfferPopupOpenEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/engine/Camera.h"
#include "sdk/analytics/ScreenName.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/random/PCGRandom.h"
#include "sdk/monetization/ads/Ads.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::Localization;

}  // namespace

void DailyEndgameViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_dailyGameService, false);
    in(_playerInventory, false);
    in(_colorProvider, false);
    in(_backgroundAnimationService, false);
    in(_adController, false);
    in(_toastMessageController, false);
    in(_vfxConfig, false);
    in(_camera, false);
    Base::Inject(in);
}

void DailyEndgameViewController::FollowEvents() {
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &DailyEndgameViewController::OnCompleteLevel));
    FollowEvent<FadeUIEvent>(this, TANDREL_LISTENER(this, &DailyEndgameViewController::OnFadeUI));
}

// Mirrors FollowEvents: an event added there needs its line here with the same method.
void DailyEndgameViewController::UnfollowEvents() {
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &DailyEndgameViewController::OnCompleteLevel));
    UnfollowEvent<FadeUIEvent>(this, TANDREL_LISTENER(this, &DailyEndgameViewController::OnFadeUI));
}

void DailyEndgameViewController::OnInitialize() { buttonVFXData_ = {_vfxConfig, _camera}; }

// Joins stage, a "Hard" mark and variant into a text key. Completed 2 with variant 1 gives stage
// 2, the end title part and "1"; completed 4 is clamped to stage 3 and adds "Hard" before the
// variant. A completed count of 0 uses the titles of stage 1.
std::string DailyEndgameViewController::TitleKey(std::int32_t completed, std::int32_t variant) {
    const std::int32_t stage = std::clamp(completed, 1, 3);
    return std::string(DAILY_PUZZLE_STAGE_TEXT) + std::to_string(stage) + END_TITLE_TEXT + (completed == 4 ? "Hard" : "") +
           std::to_string(variant);
}

// Replaces the first '@' only: "Stage @" with 3 gives "Stage 3". A text without '@' is returned
// unchanged.
std::string DailyEndgameViewController::WithNumber(const std::string& text, std::int32_t number) {
    std::string result = text;
    const auto at = result.find('@');
    if (at != std::string::npos) result.replace(at, 1, std::to_string(number));
    return result;
}

// Without a colour provider the result is opaque black, whatever type and alpha were asked for.
Platform::Engine::Color DailyEndgameViewController::Color(ColorType type, Alpha alpha) const {
    return _colorProvider != nullptr ? _colorProvider->GetColor(type, alpha) : Platform::Engine::Color{0, 0, 0, 1};
}

// The finished flag is read here before opening, and OnBuild reads it again for the screen it
// builds.
void DailyEndgameViewController::OnCompleteLevel(const CompleteLevelEvent& /*event*/) {
    isDailyFinished = _dailyGameService != nullptr && _dailyGameService->IsDailyFinishedToday();
    OpenView(true, 0);
}

void DailyEndgameViewController::OnFadeUI(const FadeUIEvent& event) {
    if (IDailyEndgameView* shown = view()) shown->FadePopup(event.duration, event.fade);
}

// Without a view or the daily service it returns before the popup event is sent, so an opening
// that shows nothing is not reported. The play button's action and text both follow
// isDailyFinished, so they have to be decided from the same value.
void DailyEndgameViewController::OnBuild() {
    IDailyEndgameView* shown = view();
    if (shown == nullptr || _dailyGameService == nullptr) return;
    SendPopupOpenEvent();
    // The controller is used again for later stages, so the guards of the previous opening are
    // lifted here; otherwise the buttons would stay dead.
    playClicked = false;
    leaving_ = false;
    // The count from before the reward. The holder starts with it, and OnCoinUpdate at the end
    // takes it as the starting value.
    const std::int32_t coins = _dailyGameService->PreviousCoinCount();
    buttonVFXData_ = {_vfxConfig, _camera};
    // The service already stands on the next stage: with CurrentStage() at 3, the title and the
    // completed text speak of stage 2, while the play button below offers stage 3.
    const std::int32_t completed = _dailyGameService->CurrentStage() - 1;
    isDailyFinished = _dailyGameService->IsDailyFinishedToday();
    const std::int32_t variant = Lanmere::Corvane::Tools::PCGRandom::Default().NextInt(0, TITLE_VARIANTS);
    const std::string title = Localization::GetText(TitleKey(completed, variant));
    // A finished day has one text for all stages and no number to fill in.
    const std::string stage = isDailyFinished ? Localization::GetText(ALL_STAGES_COMPLETED_TEXT)
                                              : WithNumber(Localization::GetText(STAGE_COMPLETED_TEXT), completed);
    DailyEndgameModel model;
    model.dailyRewardModel = _dailyGameService->GetDailyRewardModel();
    model.isRewardedActive = _dailyGameService->IsRewardedActive();
    model.allStagesCompleted = isDailyFinished;

    DailyEndgameTextColorModel colors;
    colors.TitleColor = Color(ColorType::DarkHighContrastPrimary, Alpha::Alpha100);
    colors.StageTextColor = Color(ColorType::DarkOnPrimaryContainer, Alpha::Alpha100);
    shown->SetTexts(title, stage, colors);

    // Copied into locals so that the sound and haptic callbacks capture these pointers and not the
    // controller; each callback checks them for null when it runs.
    SoundManager* sound = _soundManager;
    BasePlatformHapticProvider* haptics = _hapticProvider;
    auto callable = [](std::function<void()> action, const char* name) {
        return Lanmere::Tandrel::Listener<void()>::FromCallable(std::move(action), name);
    };
    // One release listener serves the play, rewarded and back buttons.
    const auto release = callable(
        [sound] {
            if (sound != nullptr) sound->PlayButtonReleased();
        },
        "PlayButtonReleased");

    BaseTextButtonModel play;
    // When the day is finished there is no next stage to name, so the button offers the reward,
    // and OnPlayClicked then goes to the menu.
    play.Text = isDailyFinished ? Localization::GetText(GET_YOUR_REWARD_TEXT)
                                : WithNumber(Localization::GetText(STAGE_TEXT), _dailyGameService->CurrentStage());
    play.OnClick = TANDREL_LISTENER(this, &DailyEndgameViewController::OnPlayClicked);
    play.OnPress = callable(
        [sound, haptics] {
            if (sound != nullptr) sound->PlayButtonPressed();
            if (haptics != nullptr) haptics->PlayHaptic(VibrationType::Medium);
        },
        "PlayPressed");
    play.OnRelease = release;
    play.ButtonVFXData = buttonVFXData_;
    play.ColorData.BackgroundColor = Color(ColorType::DarkPrimary, Alpha::Alpha100);
    play.ColorData.TextColor = Color(ColorType::LightMediumContrastPrimary, Alpha::Alpha100);
    play.RippleColor = Color(ColorType::LightPrimary, Alpha::Alpha10);
    shown->SetPlayButton(play);

    // When the ad is not offered, SetRewardedButton is not called; the view learns of it from
    // isRewardedActive in the model.
    if (model.isRewardedActive) {
        BaseTextButtonModel rewarded;
        rewarded.Text = Localization::GetText("Get2xText");
        rewarded.OnClick = TANDREL_LISTENER(this, &DailyEndgameViewController::OnRewardedClicked);
        rewarded.OnRelease = release;
        rewarded.ButtonVFXData = buttonVFXData_;
        rewarded.ColorData.BackgroundColor = Color(ColorType::DarkPrimary, Alpha::Alpha100);
        rewarded.ColorData.TextColor = Color(ColorType::LightMediumContrastPrimary, Alpha::Alpha100);
        rewarded.RippleColor = Color(ColorType::LightPrimary, Alpha::Alpha10);
        shown->SetRewardedButton(rewarded);
    }

    BaseIconButtonModel back;
    back.OnClick = TANDREL_LISTENER(this, &DailyEndgameViewController::OnBackClicked);
    back.OnPress = callable(
        [sound, haptics] {
            if (sound != nullptr) sound->PlayButtonPressed();
            if (haptics != nullptr) haptics->PlayHaptic(VibrationType::Light);
        },
        "BackPressed");
    back.OnRelease = release;
    back.ButtonColorData.BackgroundColor = Color(ColorType::EndgameTopNavButtonPressed, Alpha::Alpha30);
    back.ButtonColorData.IconColor = Color(ColorType::DarkPrimary, Alpha::Alpha100);
    back.ButtonVFXData = buttonVFXData_;
    shown->SetBackButton(back);

    // A tap on the coin holder asks for the offer popup by event, marked as prompted by the user,
    // so this controller needs no reference to that popup.
    shown->SetCoinHolder(coins, [this] {
        OfferPopupOpenEvent open;
        open.IsUserPrompted = true;
        SendEvent(this, open);
    });
    shown->Initialize(model);
    // Comes after Initialize, with the old and the current coin count: 100 coins before and 120
    // now gives OnCoinUpdate(100, 120). Without an inventory the holder keeps the old count.
    if (_playerInventory != nullptr) shown->OnCoinUpdate(coins, _playerInventory->Get<CoinItem>());
}

// Starts the ad only when one is ready and the ad controller exists; otherwise the player gets a
// toast saying that it is loading. Nothing is granted here, as the reward waits for
// OnRewardedResult.
void DailyEndgameViewController::OnRewardedClicked() {
    const auto* rewarded = Lanmere::Corvane::Monetization::Ads::RewardedVideo();
    if (rewarded != nullptr && rewarded->IsReady() && _adController != nullptr) {
        AdBreakEvent ad;
        ad.OnRewardedResult = [this](Lanmere::Corvane::Monetization::RewardedAttemptResult result) { OnRewardedResult(result); };
        ad.AdBreakType = AdBreakType::Rewarded;
        ad.Screen = &Lanmere::Corvane::GameData::ScreenName::DailyChallenge();
        _adController->AdBreak(ad);
        return;
    }
    if (_toastMessageController != nullptr) _toastMessageController->Show(Localization::GetText("RewardedLoadingText"));
}

// Any result but Success leaves the rewards and the view as they are.
void DailyEndgameViewController::OnRewardedResult(Lanmere::Corvane::Monetization::RewardedAttemptResult result) {
    if (result != Lanmere::Corvane::Monetization::RewardedAttemptResult::Success || _dailyGameService == nullptr) return;
    // The service records the watched ad before its multiplier is read for the view, and this
    // happens even when the view is gone. A multiplier of 1 is shown as 2, the base reward plus
    // one more.
    _dailyGameService->RewardedWatched();
    if (IDailyEndgameView* shown = view()) shown->OnRewardedWatched(_dailyGameService->RewardedMultiplier() + 1);
}

// The first tap wins: playClicked blocks further taps, and leaving_ blocks the button once the way
// to the menu has begun.
void DailyEndgameViewController::OnPlayClicked() {
    if (playClicked || leaving_) return;
    playClicked = true;
    IDailyEndgameView* shown = view();
    if (shown == nullptr) return;
    shown->DisablePlayButton();
    shown->OrbRewardClaimMovementAnimation(isDailyFinished);
    if (isDailyFinished) {
        if (_soundManager != nullptr) _soundManager->PlayDailyCompleted();
        // leaving_ is not set on this path, because BackRoutine sets it itself and would return at
        // once if it were already true.
        shown->FadePopup(FADE_OUT_SECONDS, 0, [this] { BackRoutine(); });
        return;
    }
    if (_soundManager != nullptr) _soundManager->PlayLevelStartButton();
    // The popup is closed before the game scene is loaded, and both steps wait in the fade's
    // callback so that the screen can fade out first.
    shown->FadePopup(FADE_OUT_SECONDS, 0, [this] {
        CloseImmediately();
        SceneController::LoadGame();
    });
}

void DailyEndgameViewController::OnBackClicked() {
    if (leaving_) return;
    BackRoutine();
}

// The shared way to the menu, for the back button and for the play button of a finished day.
// leaving_ makes a second call do nothing, so the back event is reported and the service told once
// per opening.
void DailyEndgameViewController::BackRoutine() {
    if (leaving_) return;
    leaving_ = true;
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->BackButtonUseEvent();
    if (_dailyGameService != nullptr) _dailyGameService->OnEndGameBackOut();
    IDailyEndgameView* shown = view();
    // Read after OnEndGameBackOut, so the flag reflects the service's state once it knows of the
    // exit. No progress data counts as nothing pending.
    const bool pending = _dailyGameService != nullptr && _dailyGameService->MetaProgressData().has_value() &&
                         _dailyGameService->MetaProgressData()->PendingProgress > 0;
    if (shown != nullptr) shown->OrbRewardClaimMovementAnimation(pending);
    PauseRainHitAnimation();
    // Without a view there is no fade to carry the callback, so the menu is loaded directly.
    if (shown == nullptr) {
        SceneController::LoadMenu();
        return;
    }
    // The callback captures nothing, so it does not depend on this controller when it runs.
    shown->FadePopup(FADE_OUT_SECONDS, 0, [] { SceneController::LoadMenu(); });
}

void DailyEndgameViewController::PauseRainHitAnimation() {
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->PauseCurrentAnimation();
}

}  // namespace Game
