/*
 * Opens the arena's greeting once the set-start animation has finished, picks its texts by how
 * often the arena has been entered, and closes it when the phoenix has flown off after a click on
 * play. The listener leads to OpenView, directly or by way of the stream; OnBuild then announces
 * the entry and hands the view the model from GetEntranceModel. OnOpen may start a coroutine that
 * rewrites the time badge, and OnClose and OnDismiss end it, since it holds a plain pointer to the
 * controller. _playing lets one click through per build.
 */
#include "game/seasonal/ArenaEntrancePopupViewController.h"

#include <string>

#include "framework/context/ContextExtensions.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/seasonal/ArenaEntrancePopupModel.h"
#include "game/seasonal/ArenaEntrancePopupView.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ArenaStateChangedEvent.h"
#include "game/shell/events/SetStartAnimationFinishedEvent.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/popups/IBaseStreamer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Routine.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::Localization;

// While the popup is open: every minute the badge's text anew.
Platform::Engine::Routine MinuteRoutine(ArenaEntrancePopupViewController* controller) {
    while (true) {
        // The wait comes first because Initialize has already set the text, and it runs on real
        // time, so the slowed entrance does not stretch it. The view is fetched anew after each
        // wait, as it can be gone by then.
        co_await Platform::Engine::WaitSecondsRealtime{ArenaEntrancePopupViewController::MINUTE_ROUTINE_SECONDS};
        ArenaEntrancePopupView* shown = controller->view();
        if (shown == nullptr) co_return;
        shown->SetRemainingTime(controller->GetRemainingTimeText());
    }
}

}  // namespace

void ArenaEntrancePopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_arenaService, false);
    in(_colorProvider, false);
    in(_vfxConfig, false);
    in(_mainCamera, false);
    in(_monoActionService, false);
    Base::Inject(in);
}

void ArenaEntrancePopupViewController::FollowEvents() {
    // A scene that begins inside an ongoing run has been greeted already.
    if (_arenaService != nullptr && _arenaService->ArenaState() == ArenaState::Ongoing) return;
    _subscribedToEvents = true;
    FollowEvent<SetStartAnimationFinishedEvent>(this, TANDREL_LISTENER(this, &ArenaEntrancePopupViewController::SetStartAnimationFinished));
}

void ArenaEntrancePopupViewController::UnfollowEvents() {
    // The flag is set only when FollowEvents really subscribed; a scene that began in an ongoing
    // run has nothing to take back.
    if (!_subscribedToEvents) return;
    _subscribedToEvents = false;
    UnfollowEvent<SetStartAnimationFinishedEvent>(this, TANDREL_LISTENER(this, &ArenaEntrancePopupViewController::SetStartAnimationFinished));
}

void ArenaEntrancePopupViewController::OnDismiss() { StopMinuteRoutine(); }

void ArenaEntrancePopupViewController::SetStartAnimationFinished() {
    if (streamer != nullptr) {
        streamer->AddToStream(OpenWithStreamCallback(), 0);
    } else {
        OpenView(false, 0);
    }
}

void ArenaEntrancePopupViewController::OnBuild() {
    _playing = false;
    ::SendEvent(this, ArenaStateChangedEvent{{}, ArenaTrigger::EnterArena});
    SendPopupOpenEvent();
    if (ArenaEntrancePopupView* shown = view()) {
        // The lambda keeps the sound manager's pointer and not the controller, so it needs nothing
        // else from this object when the embers call it.
        shown->themeChangeSoundAction = [sound = _soundManager] {
            if (sound != nullptr) sound->ForceUpdateMainTheme(true);
        };
        shown->Initialize(GetEntranceModel());
    }
}

void ArenaEntrancePopupViewController::OnOpen() {
    Base::OnOpen();
    // A routine left from an earlier opening is ended first, so that two never refresh one badge.
    StopMinuteRoutine();
    if (_monoActionService == nullptr || _arenaService == nullptr) return;
    // From one day up the text shows no minutes: with 1 day and 3 hours left no routine starts,
    // with 23 hours left it does.
    if (_arenaService->TimeUntilNextLocalThursdayMidnight().Days() >= 1) return;
    _minuteRoutine = _monoActionService->AddCoroutine(MinuteRoutine(this), true);
}

void ArenaEntrancePopupViewController::OnClose() {
    Base::OnClose();
    StopMinuteRoutine();
}

void ArenaEntrancePopupViewController::StopMinuteRoutine() {
    if (_monoActionService != nullptr && _minuteRoutine.IsRunning()) _monoActionService->RemoveCoroutine(_minuteRoutine);
    _minuteRoutine = {};
}

ArenaEntrancePopupModel ArenaEntrancePopupViewController::GetEntranceModel() {
    ArenaEntrancePopupModel model;
    if (_colorProvider != nullptr) {
        model.ColorData.HeaderTextColor = _colorProvider->GetColor(ColorType::SetStartTitle);
        model.ColorData.DescriptionTextColor = _colorProvider->GetColor(ColorType::SetStartTitle, Alpha::Alpha90);
        model.ColorData.NirvanaTextColor = _colorProvider->GetColor(ColorType::SetStartLocation);
    }
    // This entry counts, whether the enter trigger was handled at once or waits in the bus's queue
    // (sent while another event was being delivered).
    const int entries = _arenaService == nullptr ? 0
                                                 : _arenaService->levelEndEntranceCount() + _arenaService->timedEntranceCount() +
                                                       (_arenaService->ArenaState() == ArenaState::Ongoing ? 0 : 1);
    // On a first visit the sum is 0 + 0 + 1 = 1 while the trigger still waits, and also 1 once a
    // counter has taken it in and the run is ongoing; a second visit gives 2. Without the service
    // it is 0, which picks the return texts.
    const bool firstEntry = entries == 1;
    model.TextData.TitleText = Localization::GetText(firstEntry ? TITLE_TEXT_KEY : RETURN_TITLE_TEXT_KEY);
    model.TextData.DescriptionText = Localization::GetText(firstEntry ? DESC_TEXT_KEY : RETURN_DESC_TEXT_KEY);
    model.TextData.RemainingTimeText = GetRemainingTimeText();

    BaseTextButtonModel& button = model.PlayButtonModel;
    button.OnClick = TANDREL_LISTENER(this, &ArenaEntrancePopupViewController::OnPlayButtonClicked);
    button.OnPress = TANDREL_LISTENER(this, &ArenaEntrancePopupViewController::OnPlayButtonPressed);
    button.OnRelease = TANDREL_LISTENER(this, &ArenaEntrancePopupViewController::OnButtonReleased);
    std::string text = Localization::GetText(PLAY_BUTTON_TEXT);
    const std::string number = std::to_string(_arenaService != nullptr ? _arenaService->ArenaLevelNumber() : 0);
    // The search goes on behind the inserted digits. With level 12, "Play @" matches at 5, becomes
    // "Play 12" and is searched again from 7.
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + number.size())) {
        text.replace(at, 1, number);
    }
    button.Text = text;
    button.ButtonVFXData = ButtonVFXData{_vfxConfig, _mainCamera};
    if (_colorProvider != nullptr) {
        button.ColorData.BackgroundColor = _colorProvider->GetColor(ColorType::MainMenuLevelButtonBg);
        button.ColorData.TextColor = _colorProvider->GetColor(ColorType::MainMenuLevelButtonBgText);
        button.RippleColor = _colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha30);
    }
    model.IsLastLevelCompleted = _arenaService != nullptr && _arenaService->IsLastLevelArena();
    return model;
}

std::string ArenaEntrancePopupViewController::GetRemainingTimeText() const {
    // Without the service the span is zero, which takes the under-a-day form with 0 hours and 0
    // minutes.
    return RemainingTimeText(_arenaService != nullptr ? _arenaService->TimeUntilNextLocalThursdayMidnight() : Platform::TimeSpan::Zero);
}

std::string ArenaEntrancePopupViewController::RemainingTimeText(Platform::TimeSpan left) {
    const bool underADay = left.Days() < 1;
    const std::string days = underADay ? std::string() : std::to_string(left.Days()) + Localization::GetText(COUNTER_DAY_TEXT_KEY);
    const std::string hours = std::to_string(left.Hours()) + Localization::GetText(COUNTER_HOUR_TEXT_KEY);
    const std::string minutes =
        underADay ? std::to_string(left.Minutes()) + Localization::GetText(COUNTER_MINUTE_TEXT_KEY) : std::string();
    // Empty parts keep their separators: with 2 days and 5 hours left the text ends in a space,
    // and with 5 hours and 7 minutes two spaces stand before the hours.
    return Localization::GetText(NEW_LEVEL_COUNTER_TEXT_KEY) + " " + days + " " + hours + " " + minutes;
}

void ArenaEntrancePopupViewController::OnPlayButtonPressed() {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Medium);
}

void ArenaEntrancePopupViewController::OnButtonReleased() {
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
}

void ArenaEntrancePopupViewController::OnPlayButtonClicked() {
    // Once per popup: the phoenix leaves and the popup closes one time.
    if (_playing) return;
    _playing = true;
    LevelInfo::SetGameMode(GameMode::Arena);
    ArenaEntrancePopupView* shown = view();
    if (shown != nullptr) shown->DisablePlayButton();
    if (_soundManager != nullptr) _soundManager->PlayLevelStartButton();
    if (shown == nullptr) {
        Close();
        return;
    }
    // Closing waits for the outro's end, so the phoenix is seen leaving; without a view there is
    // nothing to wait for.
    shown->AnimatePhoenixOutroAndLevelIn([this] { Close(); });
}

}  // namespace Game
