/*
 * Turns the numbers of a completed level into the end-of-level screen and decides which scene load
 * or event follows it. OnLevelCompleted stores the event's values and opens the view; OnBuild then
 * works out the arena, finished-set and level state and hands the view its texts, progress and
 * callbacks. Control comes back through those callbacks: the end of the progress, the play button
 * or a tap to skip. They share two flags that OnBuild clears, so one opening runs the play
 * transition once and a skipped finish is not also announced as a normal one.
 */
#include "game/core/endgame/EndGameViewController.h"

#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "framework/views/ViewOperator.h"
#include "game/core/endgame/EndGameView.h"
#include "game/core/endgame/EndgameSetProgressModel.h"
#include "game/core/sets/SetService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VFXController.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/EndgamePlayButtonPressedEvent.h"
#include "game/shell/events/EndgameProgressAnimationEndEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/PortalCompletedAnimationSkippedEvent.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/types/GameMode.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/fade/FadeViewController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/math/Color.h"
#include "sdk/core/random/PCGRandom.h"

namespace Game {
namespace {

using Platform::Engine::Color;

// "#RRGGBB" as an opaque colour.
Color HtmlColor(std::string_view html) {
    // Reads two hex digits from the given position, so "#FF8000" gives 1.0, 128/255 (about 0.5)
    // and 0. The text must have its leading "#" and six digits: std::stoi and substr throw on
    // anything they cannot read.
    auto channel = [html](std::size_t at) {
        return static_cast<float>(std::stoi(std::string(html.substr(at, 2)), nullptr, 16)) / 255.0f;
    };
    return Color{channel(1), channel(3), channel(5), 1.0f};
}

// Every "@" of the text replaced by the number.
std::string WithNumber(std::string text, std::int32_t number) {
    const std::string value = std::to_string(number);
    // The search resumes behind the inserted digits, so the loop moves forward through the text
    // and ends. With 12, "@ of @" becomes "12 of 12"; a text without "@" comes back unchanged.
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + value.size())) {
        text.replace(at, 1, value);
    }
    return text;
}

// Shared by the popup's fade and the panel's fade, so that both run for the same time.
constexpr float END_FADE_DURATION = 0.5f;

}  // namespace

void EndGameViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_setService);
    in(_vfxConfig);
    in(_playerInventory);
    in(_colorProvider);
    in(_backgroundService);
    in(_arenaService);
    in(_backgroundViewHandler);
    in(_analyticsEventDispatcher);
    BasePopupViewController::Inject(in);
}

void EndGameViewController::FollowEvents() {
    FollowEvent<CompleteLevelEvent>(this,
                                    TANDREL_LISTENER(this, &EndGameViewController::OnLevelCompleted));
    FollowEvent<FadeUIEvent>(this, TANDREL_LISTENER(this, &EndGameViewController::OnFadeGameEvent));
}

// The main camera is looked up once here, and the same effect data goes into each play button
// model built later.
void EndGameViewController::OnInitialize() {
    _buttonVFXData = ButtonVFXData{_vfxConfig, Platform::Engine::Camera::Main()};
}

// The view's sequences call back into this controller through lambdas holding a bare this, so they
// are ended when it is dismissed.
void EndGameViewController::OnDismiss() {
    if (EndGameView* shown = view()) shown->EndSequences();
}

// The view does its own fading, and Close() is followed directly by a scene load in the play and
// skip paths, so the operator adds no time of its own.
void EndGameViewController::SetViewOperatorDuration() {
    viewOperator()->OpeningDuration = 0.0f;
    viewOperator()->ClosingDuration = 0.0f;
}

// Mirrors FollowEvents: a listener added there needs its counterpart here, built from the same
// object and method.
void EndGameViewController::UnfollowEvents() {
    UnfollowEvent<CompleteLevelEvent>(this,
                                      TANDREL_LISTENER(this, &EndGameViewController::OnLevelCompleted));
    UnfollowEvent<FadeUIEvent>(this, TANDREL_LISTENER(this, &EndGameViewController::OnFadeGameEvent));
}

SetProgressState EndGameViewController::GetSetProgressState(std::int32_t setLevelIndex, std::int32_t setLevelCount) {
    // The order of the tests settles overlaps. With 10 levels, 1 is Started, 10 Completed, 5
    // Halfway, 2 to 4 and 6 to 7 InProgress, and 8 and 9 LastLevel. With 3 levels the half is 1,
    // which Started has already taken, so Halfway does not occur and level 2 is LastLevel.
    if (setLevelIndex == 1) return SetProgressState::Started;
    if (setLevelIndex == setLevelCount) return SetProgressState::Completed;
    if (setLevelIndex == setLevelCount / 2) return SetProgressState::Halfway;
    if (setLevelIndex < setLevelCount - 2) return SetProgressState::InProgress;
    return SetProgressState::LastLevel;
}

std::string EndGameViewController::DrawTitleKey(SetProgressState state) {
    // The state's numeric value is the index, so TITLES must keep the order of the
    // SetProgressState values.
    const TitleEntry& entry = TITLES[static_cast<std::size_t>(state)];
    auto& random = Lanmere::Corvane::Tools::PCGRandom::Default();
    std::int32_t variant = random.NextInt(1, entry.count + 1);
    // The upper bound is exclusive, so with 4 titles this draws 1 to 3 and a 2 is turned into 4.
    // Halfway therefore takes two numbers from the shared generator, the first of them discarded;
    // dropping either draw would shift what later users of the generator get.
    if (state == SetProgressState::Halfway) {
        // The second Halfway title is not used: 1, 3 or 4.
        const std::int32_t drawn = random.NextInt(1, entry.count);
        variant = drawn == 2 ? 4 : drawn;
    }
    return std::string(entry.prefix) + std::to_string(variant);
}

void EndGameViewController::OnLevelCompleted(const CompleteLevelEvent& event) {
    // Stored before the view opens, because OnBuild reads these fields to fill the screen.
    _setLastLevelIndex = event.setLastLevelIndex;
    _setLevelIndex = event.setLevelIndex;
    _setLevelCount = event.setLevelCount;
    _setProgress = event.setProgress;
    _setProgressStep = event.setProgressStep;
    // At once and on top: the effects service, which follows the same event after this, needs it.
    OpenView(true, 0);
}

void EndGameViewController::OnBuild() {
    // The controller can open its view more than once, so the flags of the previous opening are
    // cleared first; a leftover transition flag would make the play button do nothing.
    _hasPlayTransitionStarted = false;
    _lastStageCompletionSkipped = false;
    _isArena = _setService->IsLastLevelCompleted() || _arenaService->HasAccessTimedArena();
    // Kept for the whole opening, so that the button text and the later choice between menu and
    // game rest on the same number.
    levelNumber_ = LevelNumber();
    const std::int32_t setNumber = SetNumber();
    const SetProgressState state = GetSetProgressState(_setLevelIndex, _setLevelCount);
    if (_isArena) {
        _analyticsEventDispatcher->ArenaStartedEvent(_setService->IsLastLevelCompleted() ? 2 : 20);
        _arenaService->SetCanSaveArenaDataOnQuit(true);
    }
    // The threshold absorbs rounding in the float progress: 0.9999 still counts as a finished set.
    _isSetFinished = _setProgress >= 0.99f;
    titleText_ = GetTitleText(state, levelNumber_ == 1, _isArena);
    _backgroundViewHandler->ArenaPattern().ResetNirvanaPatternMaterial();

    EndGameView& endView = *view();
    // The title lies straight on the dark fade panel, as "Tap to skip" does, and takes the same light
    // slot: the sets' DarkHighContrastPrimary is a dark shade meant for panels under light text, and
    // would leave the title dark on dark.
    const Color textOnFade = _colorProvider->GetColor(ColorType::DarkMediumContrastOnPrimary, Alpha::Alpha100);
    endView.SetTopText(titleText_, _isArena ? HtmlColor(NIRVANA_PLAY_BUTTON_COLOR) : textOnFade);

    EndgameSetProgressModel progress;
    progress.targetProgress = _setProgress;
    progress.progressStep = _setProgressStep;
    progress.onComplete = [this] { OnProgressAnimationEnd(); };
    progress.onUpdate = [this] { OnProgressUpdate(); };
    progress.isSetFinished = _isSetFinished;
    // Covers levels 1 and 2, while isIntroLevel below is level 1 alone.
    progress.isFirstLevel = levelNumber_ < 3;
    // Also true with timed arena access, not only once the last level is completed.
    progress.isLastLevel = _isArena;
    progress.isIntroLevel = levelNumber_ == 1;
    progress.isFirstSet = setNumber == 1;
    endView.SetProgress(progress);
    endView.SetPlayButton(GetPlayButtonModel(_isSetFinished, _isArena));

    const std::string tapText = SoviLocalization::GetText("TapToClose");
    // From the configured set on, both finished and unfinished sets can be skipped, unless the
    // last level is completed. Otherwise only an unfinished set gets the button. With a start set
    // of 3, finishing set 2 offers no skip, but its earlier levels do.
    if (setNumber >= RemoteConfigController::portalSkipStartSet() && !_setService->IsLastLevelCompleted()) {
        if (_isSetFinished) {
            // A finished set skips the portal's completion animation instead of leaving for a
            // scene. The last argument selects the view's shorter wait before the tap is accepted.
            endView.SetTapToSkipButton([this] { LastStageTapToSkip(); }, tapText, textOnFade, _isSetFinished);
        } else {
            endView.SetTapToSkipButton([this] { TapToSkip(); }, tapText, textOnFade, _isSetFinished);
        }
    } else if (!_isSetFinished) {
        endView.SetTapToSkipButton([this] { TapToSkip(); }, tapText, textOnFade, _isSetFinished);
    }
}

std::string EndGameViewController::GetTitleText(SetProgressState state, bool isIntroLevel, bool isArena) const {
    // Drawn in every case, so that the shared generator moves the same way whatever is shown.
    const std::string drawn = SoviLocalization::GetText(DrawTitleKey(state));
    // The arena text wins over the intro text when both apply.
    if (isArena) return _arenaService->GetEndgameArenaEntranceText();
    if (isIntroLevel) return SoviLocalization::GetText("IntroEndgameTitle");
    return drawn;
}

BaseTextButtonModel EndGameViewController::GetPlayButtonModel(bool setEnd, bool lastLevel) {
    BaseTextButtonModel model;
    // Level 1 is tested first here, ahead of the arena, and the arena comes ahead of a finished
    // set. The number is put only into the ordinary play text.
    if (levelNumber_ == 1) {
        model.Text = SoviLocalization::GetText(START_YOUR_JOURNEY_TEXT_KEY);
    } else if (lastLevel) {
        model.Text = SoviLocalization::GetText(NIRVANA_PLAY_BUTTON_TEXT);
    } else if (setEnd) {
        model.Text = SoviLocalization::GetText(NEXT_CHAPTER_TEXT_KEY);
    } else {
        model.Text = WithNumber(SoviLocalization::GetText(PLAY_BUTTON_TEXT_KEY), levelNumber_);
    }
    using Listener = Lanmere::Tandrel::Listener<void()>;
    model.OnClick = Listener::FromCallable([this] { OnPlayButtonClicked(false); }, "OnPlayButtonClicked");
    model.OnPress = Listener::FromCallable(
        [this] {
            _soundManager->PlayButtonPressed();
            _hapticProvider->PlayHaptic(VibrationType::Medium);
        },
        "OnPlayButtonPressed");
    model.OnRelease = TANDREL_LISTENER(_soundManager, &SoundManager::PlayButtonReleased);
    model.ColorData.BackgroundColor = lastLevel ? HtmlColor(NIRVANA_PLAY_BUTTON_COLOR)
                                                : _colorProvider->GetColor(ColorType::DarkMediumContrastPrimary, Alpha::Alpha100);
    model.ColorData.TextColor = _colorProvider->GetColor(ColorType::DarkMediumContrastOnPrimary, Alpha::Alpha100);
    model.RippleColor = _colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha30);
    model.ButtonVFXData = _buttonVFXData;
    return model;
}

void EndGameViewController::OnProgressUpdate() {
    // Varies the second haptic value from 0.4 upwards by up to 0.2, so a draw of 0.5 gives 0.5.
    // Each update also advances the shared generator that the titles are drawn from.
    const float r = Lanmere::Corvane::Tools::PCGRandom::Default().NextPercentage();
    _hapticProvider->PlayTransient(0.15f, 0.4f + 0.2f * r);
}

// On an unfinished set the end of the progress acts as a press of the play button, so the player
// moves on without touching anything. A finished set stays open and announces its end, unless
// LastStageTapToSkip has already announced the skip.
void EndGameViewController::OnProgressAnimationEnd() {
    if (!_isSetFinished) {
        OnPlayButtonClicked(false);
        return;
    }
    if (!_lastStageCompletionSkipped) SendEvent(this, EndgameProgressAnimationEndEvent{});
}

// Reached from the button, from the end of the progress and from TapToSkip; the first call wins
// and later ones return at once. The argument only tells the background's fade whether a tap
// caused it.
void EndGameViewController::OnPlayButtonClicked(bool isTapToSkip) {
    if (_hasPlayTransitionStarted) return;
    _hasPlayTransitionStarted = true;
    if (_isArena) LevelInfo::SetGameMode(GameMode::Arena);
    EndGameView* endView = view();
    if (endView != nullptr) endView->DisablePlayButton();
    _soundManager->PlayLevelStartButton();

    // The limit is inclusive: with a value of 5, level 5 goes straight to the next game and level
    // 6 takes one of the paths below. A finished set does not take this shortcut.
    if (levelNumber_ <= RemoteConfigController::skipMainMenuForFirstLevels() && !_isSetFinished) {
        _backgroundViewHandler->ForcePortalIdleVFXClose();
        // Closed before the load: a load between frames destroys this scene (and this controller)
        // at once.
        Close();
        SceneController::LoadGame();
        // Nothing may touch a member after the load, since this controller may already be gone.
        return;
    }
    // No scene is loaded here: the next step is left to the followers of the event, and the popup
    // only fades out.
    if (_setService->IsFirstLevelOfSet() || _isArena) {
        VFXController::SetGlobalAlpha(1.0f);
        SendEvent(this, EndgamePlayButtonPressedEvent{});
        if (endView != nullptr) endView->FadePopup(END_FADE_DURATION, 0.0f);
        return;
    }
    // The menu loads when the fade completes, so a fade killed by the view's disabling loads
    // nothing. The callback captures nothing and does not depend on this controller.
    if (endView != nullptr) endView->FadePopup(END_FADE_DURATION, 0.0f, [] { SceneController::LoadMenu(); });
    if (FadeViewController* panel = Fade()) panel->AnimatePanelFadeOut(END_FADE_DURATION, Platform::Tween::Ease::Linear);
    _backgroundService->PortalIdleFadeAnimation(0.0f, false, isTapToSkip);
}

void EndGameViewController::TapToSkip() {
    _hapticProvider->PlayHaptic(VibrationType::Light);
    _backgroundViewHandler->ForcePortalIdleVFXClose();
    // Matches the limit in OnPlayButtonClicked. The finished-set test is not needed, as OnBuild
    // gives this action only to unfinished sets. The result is held in a local because it is used
    // again after Close().
    const bool toMenu = levelNumber_ > RemoteConfigController::skipMainMenuForFirstLevels();
    if (toMenu) OnPlayButtonClicked(true);
    // The screen closes first, as above. Closing kills the play action's own fade, so the scene
    // loads once.
    Close();
    if (toMenu) {
        SceneController::LoadMenu();
    } else {
        SceneController::LoadGame();
    }
}

void EndGameViewController::LastStageTapToSkip() {
    // Set before anything else, so that a progress end arriving later does not send the normal end
    // event as well.
    _lastStageCompletionSkipped = true;
    if (EndGameView* endView = view()) {
        // The play event waits for the skip animation to complete, while the skipped event below
        // goes out without waiting. If the view is disabled first, the animation is killed without
        // its completion and the play event is not sent.
        endView->PortalProgressCompletedSkippedAnimation().OnComplete(
            [this] { SendEvent(this, EndgamePlayButtonPressedEvent{}); });
    }
    _hapticProvider->PlayHaptic(VibrationType::Light);
    SendEvent(this, PortalCompletedAnimationSkippedEvent{});
}

// The event's fade value is the target alpha for both the idle portal and the popup, which keeps
// them in step. Without a view the event is ignored.
void EndGameViewController::OnFadeGameEvent(const FadeUIEvent& event) {
    EndGameView* endView = view();
    if (endView == nullptr) return;
    _backgroundService->PortalIdleFadeAnimation(event.fade, false, false);
    endView->FadePopup(event.duration, event.fade);
}

void EndGameViewController::OnClose() {
    BasePopupViewController::OnClose();
    // Also done in OnBuild, so the pattern is reset both on leaving the screen and before the next
    // one is filled.
    _backgroundViewHandler->ArenaPattern().ResetNirvanaPatternMaterial();
}

Platform::Engine::RectTransform* EndGameViewController::OrbAnimationEndPoint() const {
    EndGameView* endView = view();
    return endView != nullptr ? endView->OrbAnimationEndPoint() : nullptr;
}

// Without a view the caller gets a default-constructed sequence, not one that plays the animation.
Platform::Tween::Sequence EndGameViewController::OpenPortalProgressCompletedAnimation() {
    EndGameView* endView = view();
    return endView != nullptr ? endView->PortalProgressCompletedAnimation() : Platform::Tween::Sequence();
}

Platform::Tween::Sequence EndGameViewController::OpenEndgameDisappearAnimation() {
    EndGameView* endView = view();
    return endView != nullptr ? endView->EndgamePortalOpeningDisappearAnimation() : Platform::Tween::Sequence();
}

void EndGameViewController::SetSpriteMaskforPortal() {
    if (EndGameView* endView = view()) {
        _backgroundService->SetPortalMaskReferenceSpriteRenderer(endView->GetReferenceToMaskSpriteRenderer());
    }
}

void EndGameViewController::SetSpriteReferenceforPortalIdleVFX() {
    if (EndGameView* endView = view()) {
        _backgroundService->SetPortalIdleReferenceSpriteRenderer(endView->GetReferenceToIdleSpriteRenderer());
    }
}

std::int32_t EndGameViewController::LevelNumber() const { return _playerInventory->Get<LevelNumberItem>(); }
std::int32_t EndGameViewController::SetNumber() const { return _playerInventory->Get<SetNumberItem>(); }

}  // namespace Game
