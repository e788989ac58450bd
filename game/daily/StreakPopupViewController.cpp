/*
 * Turns an open request into a built popup, and the player's tap on it into a change of the stored
 * streak. The open event leads to OpenView, the build step fills the view from GetPopupModel and
 * wires three buttons, and a tap ends in RestoreStreak or OnStartOverClicked, which write through
 * StreakService and then send StreakUpdatedEvent. Two flags steer this: isMenu picks which count
 * and date are written, and choiceMade blocks a second choice. The lost-streak figures live in
 * StreakService and are cleared by a write, so they have to be read before it.
 */
#include "game/daily/StreakPopupViewController.h"

#include <algorithm>
#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/daily/IStreakPopupView.h"
#include "game/daily/StreakService.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/ShowStreakPopupItem.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/StreakPopupOpenedEvent.h"
#include "game/shell/events/StreakUpdatedEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/session/UpperFontSizeConfig.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "sdk/analytics/ScreenName.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/random/PCGRandom.h"
#include "sdk/monetization/ads/RewardedAttemptResult.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::Localization;
using Platform::Engine::LogConsole;

// Shared by the three choice handlers, so it also precedes "Start Over", which is not a revive.
constexpr const char* CLICK_LOG = "StreakPopup revive button clicked: ";

// Replaces each '@' with the value. The search resumes after the inserted text, so a value that
// itself holds '@' is not scanned again and the loop ends. With "@ of @" and "12" the second
// search starts at index 2 and the result is "12 of 12".
std::string ReplaceAtSign(std::string text, const std::string& value) {
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + value.size())) text.replace(at, 1, value);
    return text;
}

// Monday 0 … Sunday 6.
int TodayMondayIndex() { return DateExtension::GetDayOfWeek(DateExtension::Today()); }

// C++ keeps the sign of the dividend in %, so -2 % 7 is -2. Adding 7 and reducing again gives 5,
// which keeps weekdays before the start of the week in 0 to 6.
int Mod7(int value) { return ((value % 7) + 7) % 7; }

}  // namespace

// These pointers start as null and can still be null later, so Coins falls back to 0 and Color to
// opaque black. Code that uses a service directly needs its own null test.
void StreakPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_streakService, false);
    in(_playerInventory, false);
    in(_colorProvider, false);
    in(_adController, false);
    in(_backgroundAnimationService, false);
    in(_analyticsEventDispatcher, false);
    in(_vfxConfig, false);
    in(_upperFontSizeConfig, false);
    in(_camera, false);
    Base::Inject(in);
}

// The scene is sampled once here. The indicators, the restored count and the start-over count all
// follow this value, so they agree with each other for as long as the controller lives.
void StreakPopupViewController::OnInitialize() { isMenu = SceneController::IsMenuScene(); }

void StreakPopupViewController::FollowEvents() {
    FollowEvent<StreakPopupOpenedEvent>(this, TANDREL_LISTENER(this, &StreakPopupViewController::OnStreakPopupOpened));
}

// Has to name the same event and method as FollowEvents, or the subscription made there stays
// behind.
void StreakPopupViewController::UnfollowEvents() {
    UnfollowEvent<StreakPopupOpenedEvent>(this, TANDREL_LISTENER(this, &StreakPopupViewController::OnStreakPopupOpened));
}

Platform::Engine::Color StreakPopupViewController::Color(ColorType type, Alpha alpha) const {
    return _colorProvider != nullptr ? _colorProvider->GetColor(type, alpha) : Platform::Engine::Color{0, 0, 0, 1};
}

std::int32_t StreakPopupViewController::Coins() const { return _playerInventory != nullptr ? _playerInventory->Get<CoinItem>() : 0; }

// Having exactly the price is enough. The price is read from the remote config on each call, not
// cached.
bool StreakPopupViewController::CanAffordCoinRevive(std::int32_t coins) const { return coins >= RemoteConfigController::GetStreakReviveCoin(); }

// Neighbours are 56 apart. The nine-day row begins with the same five offsets as the five-day row
// and grows only to the right, so it is not centred on 0. Callers index the result up to the count
// they asked for, so that count must be 3, 5 or 9.
std::vector<float> StreakPopupViewController::IndicatorOffsets(std::size_t count) {
    if (count <= 3) return {-56, 0, 56};
    if (count <= 5) return {-112, -56, 0, 56, 112};
    return {-112, -56, 0, 56, 112, 168, 224, 280, 336};
}

// Negative counts use the texts for 0. For example 8 gives "6StreakDesc…", 9 gives "7StreakDesc…",
// and 7 itself stays 7, so long streaks alternate between two sets of texts.
std::string StreakPopupViewController::DescriptionKey(std::int32_t count, int variant) {
    const std::int32_t shown = count > 7 ? (count % 2 == 0 ? 6 : 7) : std::max(count, 0);
    return std::to_string(shown) + "StreakDesc" + std::to_string(variant);
}

void StreakPopupViewController::OnStreakPopupOpened(const StreakPopupOpenedEvent& event) {
    // A second open request before the popup closes must not drop the first opener's callback, so
    // the two are chained and run in order of arrival. The callback is copied out of the event
    // because the closure outlives this call.
    if (event.OnCloseCallback) {
        auto previous = std::move(_onClose);
        auto added = event.OnCloseCallback;
        _onClose = [previous, added] {
            if (previous) previous();
            added();
        };
    }
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->PauseCurrentAnimation();
    OpenView(false, 0);
    // The view is asked for only after OpenView, and may still be null.
    if (!isMenu) {
        if (IStreakPopupView* shown = view()) shown->HidePanelButton();
    }
    if (_streakService != nullptr && _streakService->IsStreakLostByOneDay() && _analyticsEventDispatcher != nullptr) {
        _analyticsEventDispatcher->OnStreakSavePopupOpened();
    }
}

// Builds the row of days. While a save is on offer the layout comes from the lost streak and count
// is ignored; otherwise count decides the row length and how many days are filled.
DailyStreakProgressViewModel StreakPopupViewController::GetDailyStreakProgressViewModel(std::int32_t count) const {
    DailyStreakProgressViewModel model;
    model.BackgroundColor = Color(ColorType::DarkHighContrastPrimary);
    const DailyStreakIndicatorColorData colors{Color(ColorType::LightPrimary, Alpha::Alpha40), Color(ColorType::LightPrimary, Alpha::Alpha70),
                                               Color(ColorType::LightMediumContrastPrimary), Color(ColorType::DarkHighContrastPrimary)};
    const int w = TodayMondayIndex();
    const bool achievedToday = _streakService != nullptr && _streakService->StreakAchievedToday();
    const bool revive = _streakService != nullptr && _streakService->IsStreakLostByOneDay();
    // The weekday may lie outside 0 to 6, as callers count back from today. On a Monday (0), two
    // days earlier is -2, which Mod7 turns into 5, and the text key becomes "DayTextShort6"
    // because the keys start at 1.
    auto add = [&](DailyStreakIndicatorState state, int weekday, float offset) {
        DailyStreakIndicatorModel indicator;
        indicator.State = state;
        indicator.ColorData = colors;
        indicator.DayText = Localization::GetText("DayTextShort" + std::to_string(Mod7(weekday) + 1));
        indicator.Offset = offset;
        model.DailyStreakIndicatorModels.push_back(indicator);
    };
    if (revive) {
        using S = DailyStreakIndicatorState;
        const S today = achievedToday ? S::Complete : S::Incomplete;
        // The potential includes the missed day and today, so with one missed day a lost streak of
        // 1 gives 3 and a lost streak of 2 gives 4. Only the latter has two earlier days to show
        // before the gap, which moves today one column to the right. GetPopupModel repeats this
        // limit for ReviveTodayIndicatorIndex, and the two must change together.
        const bool shortLoss = _streakService->LostStreakPotential() < 4;
        const std::vector<S> states = shortLoss ? std::vector<S>{S::CompletedPreviously, S::Missed, today, S::Incomplete, S::Incomplete}
                                                : std::vector<S>{S::CompletedPreviously, S::CompletedPreviously, S::Missed, today, S::Incomplete};
        const int column = shortLoss ? 2 : 3;
        const auto offsets = IndicatorOffsets(5);
        // At i equal to column the weekday is w, today; the indicator just before it is the missed
        // day.
        for (int i = 0; i < 5; ++i) add(states[static_cast<std::size_t>(i)], w - column + i, offsets[static_cast<std::size_t>(i)]);
        model.IndicatorParentOffset = 0;
        return model;
    }
    // The row is longer than the streak, so at least one open day follows the filled ones: 2 gives
    // 3 indicators, 4 gives 5, and 5 gives 9.
    const std::size_t indicatorCount = count <= 2 ? 3 : count <= 4 ? 5 : 9;
    const auto offsets = IndicatorOffsets(indicatorCount);
    // At most five indicators are filled, so a streak of 12 fills the same five as a streak of 5.
    const int c = std::min(count, MAX_VISUAL_STREAK_COUNT);
    const int a = achievedToday ? 1 : 0;
    for (int i = 0; i < static_cast<int>(indicatorCount); ++i) {
        DailyStreakIndicatorState state = DailyStreakIndicatorState::Incomplete;
        // The tests for c > 0 leave the whole row incomplete when there is no streak.
        if (c > 0 && i < c - 1) state = DailyStreakIndicatorState::CompletedPreviously;
        // The last counted day is marked as just completed only after a level; in the menu it
        // looks like the days before it.
        if (c > 0 && i == c - 1) state = isMenu ? DailyStreakIndicatorState::CompletedPreviously : DailyStreakIndicatorState::Complete;
        // Places the last filled indicator on today if today counts, otherwise on yesterday. On a
        // Thursday (3) with a streak of 3 and today achieved, i = 2 gives 3 + 1 - 3 + 2 = 3,
        // Thursday; without today it gives 2, Wednesday. With a streak of 0 the first indicator is
        // today.
        add(state, w + a - c + i, offsets[static_cast<std::size_t>(i)]);
    }
    // Shifts the whole row in the menu for streaks of 5 and more, repeating every four days: 5
    // gives 224, 6 gives 168, 7 gives 112, 8 gives 56 and 9 gives 224 again.
    model.IndicatorParentOffset = isMenu && count >= 5 ? static_cast<float>(4 - ((count - 1) % 4)) * INDICATOR_OFFSET_PER_DAY : 0;
    return model;
}

// Not a plain getter: it draws a random description and uses up the first-ever flag, so a second
// call can return another text.
StreakPopupModel StreakPopupViewController::GetPopupModel() {
    StreakPopupModel model;
    const bool revive = _streakService != nullptr && _streakService->IsStreakLostByOneDay();
    std::int32_t count = _streakService != nullptr ? _streakService->CurrentStreak() : 0;
    // A lost streak of 4 with one missed day shows 6 if a level was already completed today,
    // otherwise 5. These are the counts RestoreStreak writes after a level and from the menu.
    if (revive) count = _streakService->StreakAchievedToday() ? _streakService->LostStreakPotential() : _streakService->LostStreakDisplay();
    const bool intro = _streakService != nullptr && _streakService->FirstEverStreak() && !isMenu;
    if (!revive && intro) {
        model.DescriptionText = Localization::GetText("StreakDescIntro");
    } else {
        model.DescriptionText = Localization::GetText(DescriptionKey(count, Lanmere::Corvane::Tools::PCGRandom::Default().NextInt(0, 2)));
    }
    // The flag is cleared even when the save offer took the place of the intro text. This changes
    // the record in memory only; it reaches storage with the service's next SaveData.
    if (intro) _streakService->SetFirstEverStreak(false);
    model.HeaderText = Localization::GetText("StreakTitle");
    model.CurrentStreak = count;
    model.IsMenu = isMenu;
    model.IsRevive = revive;
    model.ReviveTodayIndicatorIndex = revive ? (_streakService->LostStreakPotential() > 3 ? 3 : 2) : -1;
    model.DailyStreakProgressViewModel = GetDailyStreakProgressViewModel(count);
    model.CloseAction = [this] { Close(); };
    model.OpeningSoundAction = [this] {
        if (_soundManager != nullptr) _soundManager->PlayEndGameStreakPage();
    };
    model.TickSoundAction = [this] {
        if (_soundManager != nullptr) _soundManager->PlayTick();
    };
    model.ColorData = colorData;
    const std::int32_t highest = _streakService != nullptr ? _streakService->HighestStreak() : 0;
    model.DailyStreakHighScoreViewModel.HighScoreText = Localization::GetText("LongestStreakText");
    model.DailyStreakHighScoreViewModel.dayCountText = ReplaceAtSign(Localization::GetText("DaysText"), std::to_string(highest));
    model.DailyStreakHighScoreViewModel.isEnabled = highest > 0;
    model.DailyStreakHighScoreViewModel.TextColor = Color(ColorType::DarkPrimary, Alpha::Alpha80);
    model.DailyStreakHighScoreViewModel.DayCountTextColor = Color(ColorType::DarkPrimary, Alpha::Alpha80);
    return model;
}

void StreakPopupViewController::OnBuild() {
    SendPopupOpenEvent();
    // The description in the panel's dark ink (the container's on-colour is too light on this panel).
    colorData = {Color(ColorType::LightMediumContrastPrimary), Color(ColorType::DarkPrimary), Color(ColorType::DarkHighContrastPrimary),
                 Color(ColorType::DarkPrimary), Color(ColorType::DarkHighContrastPrimary), Color(ColorType::DarkPrimary)};
    // The controller can be built again after a choice. Without this reset the handlers would
    // ignore the taps of the next popup.
    choiceMade = false;
    IStreakPopupView* shown = view();
    if (shown == nullptr) return;
    StreakCoinCounterModel coins{std::to_string(Coins()), Color(ColorType::DarkPrimary), Color(ColorType::DarkPrimary)};
    shown->InitializeView(GetPopupModel(), coins);
    RoundedButtonView* ads = shown->ReviveWithAdsButton();
    RoundedButtonView* withCoins = shown->ReviveWithCoinsButton();
    RoundedButtonView* startOver = shown->StartOverButton();
    // The buttons are wired only as a full set; if one is missing, none gets a handler.
    if (ads != nullptr && withCoins != nullptr && startOver != nullptr) {
        // Adds the press, release and effect data common to the three buttons; the click handler
        // is added separately. Each model is completed before it goes to InitializeButton.
        auto wire = [this](BaseTextButtonModel& button) {
            button.OnPress += Lanmere::Tandrel::Listener<void()>::FromCallable([this] { ButtonPress(); }, "StreakPopupPress");
            button.OnRelease += Lanmere::Tandrel::Listener<void()>::FromCallable([this] { ButtonReleaseRelease(); }, "StreakPopupRelease");
            button.ButtonVFXData = {_vfxConfig, _camera};
        };
        BaseTextButtonModel adsModel;
        adsModel.Text = std::string(STREAK_REVIVE_WITH_REWARDED_ADS_ICON_TEXT) + Localization::GetText("SaveStreakText");
        adsModel.OnClick += TANDREL_LISTENER(this, &StreakPopupViewController::OnReviveWithAdsClicked);
        wire(adsModel);
        adsModel.ColorData = {Color(ColorType::LightMediumContrastPrimary), Color(ColorType::DarkHighContrastPrimary)};
        ads->InitializeButton(adsModel);
        BaseTextButtonModel coinsModel;
        coinsModel.Text = Localization::GetText("SaveStreakText") + STREAK_REVIVE_WITH_COINS_ICON_TEXT +
                          std::to_string(RemoteConfigController::GetStreakReviveCoin());
        coinsModel.OnClick += TANDREL_LISTENER(this, &StreakPopupViewController::OnReviveWithCoinsClicked);
        wire(coinsModel);
        coinsModel.ColorData = {Color(ColorType::LightMediumContrastPrimary), Color(ColorType::DarkHighContrastPrimary)};
        withCoins->InitializeButton(coinsModel);
        BaseTextButtonModel startModel;
        startModel.Text = Localization::GetText("StartOverText");
        startModel.ColorData = {Color(ColorType::DarkPrimary), Color(ColorType::LightMediumContrastPrimary)};
        startModel.OnClick += TANDREL_LISTENER(this, &StreakPopupViewController::OnStartOverClicked);
        wire(startModel);
        startOver->InitializeButton(startModel);
        ads->SetColors(adsModel.ColorData);
        withCoins->SetColors(coinsModel.ColorData);
        startOver->SetColors(startModel.ColorData);
        // Sets the coin button by the balance at build time. OnReviveWithCoinsClicked checks the
        // balance again, since it can change while the popup is open.
        shown->ReviveWithCoinsActivated(CanAffordCoinRevive(Coins()));
    }
    const bool revive = _streakService != nullptr && _streakService->IsStreakLostByOneDay();
    // Both states are written out in full because an earlier choice leaves the section at alpha 0
    // and not interactable.
    if (Platform::Engine::CanvasGroup* section = shown->ReviveSection()) {
        section->GetGameObject().SetActive(revive);
        section->SetAlpha(revive ? 1.0f : 0.0f);
        section->SetInteractable(revive);
    }
    shown->SetCoinHolderVisible(revive);
    // The close panel is hidden while the save is on offer and shown otherwise.
    shown->SetCloseButtonPanelVisible(!revive);
    // Uses up the request that StreakService::OnLastWordFound adds. It is not reached when there
    // is no view, so the request then stays.
    if (_playerInventory != nullptr) _playerInventory->Reset<ShowStreakPopupItem>("level_start");
}

// The flag is set before the view is looked up, so further choices are refused even when there is
// no view to disable.
void StreakPopupViewController::EndChoice() {
    choiceMade = true;
    IStreakPopupView* shown = view();
    if (shown == nullptr) return;
    for (RoundedButtonView* button : {shown->ReviveWithAdsButton(), shown->ReviveWithCoinsButton(), shown->StartOverButton()}) {
        if (button != nullptr) button->DisableButton();
    }
    if (Platform::Engine::CanvasGroup* section = shown->ReviveSection()) section->SetInteractable(false);
}

void StreakPopupViewController::OnReviveWithCoinsClicked() {
    LogConsole::Info(std::string(CLICK_LOG) + "CoinsRevive");
    if (choiceMade || _streakService == nullptr || !_streakService->IsStreakLostByOneDay()) return;
    const std::int32_t price = RemoteConfigController::GetStreakReviveCoin();
    const std::int32_t coins = Coins();
    if (!CanAffordCoinRevive(coins)) {
        LogConsole::Warning("Not enough coins to revive streak. Required: " + std::to_string(price) + ", Available: " + std::to_string(coins));
        return;
    }
    // The choice is closed before coins are taken, so that a further tap cannot charge twice. The
    // lost streak is still recorded at this point, and RestoreStreak needs it.
    EndChoice();
    _playerInventory->Add<CoinItem>(-price, "streak_revive");
    RestoreStreak();
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->OnStreakSaved("coin");
}

void StreakPopupViewController::OnReviveWithAdsClicked() {
    LogConsole::Info(std::string(CLICK_LOG) + "RewardedAdRevive");
    if (choiceMade || _adController == nullptr) return;
    _adController->ShowRewarded(Lanmere::Corvane::GameData::ScreenName::Game(), [this](Lanmere::Corvane::Monetization::RewardedAttemptResult result) {
        // A failed or cancelled ad leaves choiceMade false, so the player can try again or pick
        // another button.
        if (result != Lanmere::Corvane::Monetization::RewardedAttemptResult::Success) {
            LogConsole::Warning("Rewarded ad was not completed successfully");
            return;
        }
        // Checked once the ad has ended, because another button may have been used or the day may
        // have changed in the meantime.
        if (choiceMade || _streakService == nullptr || !_streakService->IsStreakLostByOneDay()) return;
        EndChoice();
        RestoreStreak();
        if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->OnStreakSaved("rewarded");
    });
}

// Callers must have checked _streakService and that the save is on offer. The count is read first
// because setting the streak clears the lost figures it is made of.
void StreakPopupViewController::RestoreStreak() {
    std::int32_t restored = 0;
    if (isMenu) {
        restored = _streakService->LostStreakDisplay();
        // Dated yesterday so that today's first level still adds its day: 4 lost and 1 missed
        // gives 5 now and 6 after that level, the same as a save made after a level.
        _streakService->SetStreakCountAtDate(restored, DateExtension::Today().AddDays(-1));
    } else {
        restored = _streakService->LostStreakPotential();
        _streakService->SetStreakCount(restored);
    }
    IStreakPopupView* shown = view();
    if (shown != nullptr) {
        shown->SetStreakText(std::to_string(restored));
        if (Platform::Engine::CanvasGroup* section = shown->ReviveSection()) section->SetAlpha(0);
        shown->SetCoinHolderVisible(false);
    }
    ::SendEvent(this, StreakUpdatedEvent{});
    // The texts and animation follow the event, so its listeners are told once the service already
    // holds the restored count.
    if (shown != nullptr) {
        shown->SetDescriptionText(Localization::GetText("StreakSavedDesc"));
        shown->StreakReviveAnimation();
    }
}

void StreakPopupViewController::OnStartOverClicked() {
    LogConsole::Info(std::string(CLICK_LOG) + "Start Over");
    if (choiceMade || _streakService == nullptr) return;
    EndChoice();
    // After a level today already counts, hence 1. In the menu the 0 is dated today, and
    // OnLastWordFound raises it to 1 on the first level. Either write also clears the loss, which
    // ends the save offer.
    _streakService->SetStreakCount(isMenu ? 0 : 1);
    IStreakPopupView* shown = view();
    if (shown != nullptr) shown->SetDescriptionText(Localization::GetText("StreakStartOverText"));
    ::SendEvent(this, StreakUpdatedEvent{});
    if (shown != nullptr) {
        shown->SetStreakText(std::to_string(isMenu ? 0 : 1));
        shown->StreakLostAnimation();
    }
}

void StreakPopupViewController::OnClose() {
    ::SendEvent(this, FadeUIIn(1.0f, [] {}));
    // The callback is taken out and the member emptied before the call, so a callback that opens
    // the popup again can store a new one without it being wiped. A moved-from std::function has
    // no guaranteed state, hence the explicit null.
    if (auto callback = std::move(_onClose)) {
        _onClose = nullptr;
        callback();
    }
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->SpeedUpBackgroundParticles();
    Base::OnClose();
}

}  // namespace Game
