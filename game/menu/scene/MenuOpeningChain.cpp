/*
 * Runs the menu's opening as a chain of steps driven by events, where a step either goes straight
 * on to the next or sets a waiting flag and returns. OnForceOpenBeforeFade opens a due popup or
 * starts the fade-in; OnUIFaded then leads through the welcome-back reward and the button
 * tutorials to ContinueAfterTutorials, which schedules at most one popup. The waiting flags keep
 * another fade from restarting the chain in the meantime. Delayed popups share one tween and block
 * input under one requester. Inject has to come before the events are followed, since the handlers
 * use the required services unchecked.
 */
#include "game/menu/scene/MenuOpeningChain.h"

#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/animations/DailyQuestHolderAnimation.h"
#include "game/daily/DailyGameService.h"
#include "game/daily/WelcomeBackService.h"
#include "game/economy/items/BotanicButtonTutorialItem.h"
#include "game/economy/items/DailyPlayButtonTutorialItem.h"
#include "game/economy/items/DailyQuestButtonTutorialItem.h"
#include "game/economy/items/DailyQuestTutorialItem.h"
#include "game/economy/items/KintsugiButtonTutorialItem.h"
#include "game/economy/items/MiniGameButtonTutorialItem.h"
#include "game/economy/items/ProfileButtonTutorialItem.h"
#include "game/menu/MiniGameMenuButton.h"
#include "game/menu/ProfileMenuButton.h"
#include "game/minigame/MiniGameService.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VFXController.h"
#include "game/profile/ProfileService.h"
#include "game/quest/DailyQuestMenuButton.h"
#include "game/quest/DailyQuestService.h"
#include "game/seasonal/BotanicMenuButton.h"
#include "game/seasonal/BotanicService.h"
#include "game/seasonal/KintsugiMenuButton.h"
#include "game/seasonal/KintsugiService.h"
#include "game/seasonal/MatchaDashMenuButton.h"
#include "game/seasonal/MatchaDashService.h"
#include "game/shell/events/ButtonTutorialCompletedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/ForceOpenBeforeFadeEvent.h"
#include "game/shell/events/ForceOpenHandledEvent.h"
#include "game/shell/input/InputBlockerService.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/DailyQuestButtonController.h"
#include "game/ui/buttons/DailyQuestButtonView.h"
#include "game/ui/buttons/IMenuButtonKit.h"
#include "platform/tween/Tweens.h"

namespace Game {

// The delayed callback captures this, so it must not outlive the object.
MenuOpeningChain::~MenuOpeningChain() { _forceOpenDelay.Kill(); }

// The effect and animation configs and the profile service are optional and tested for null where
// they are used; the others are dereferenced without a test.
void MenuOpeningChain::Inject(Lanmere::Tandrel::Injector& in) {
    in(_dailyQuestButton);
    in(_kintsugiButton);
    in(_botanicButton);
    in(_matchaDashButton);
    in(_miniGameButton);
    in(_profileButton);
    in(_inputBlockerService);
    in(_vfxConfig, false);
    in(_animationConfig, false);
    in(_dailyGameService);
    in(_dailyQuestService);
    in(_kintsugiService);
    in(_botanicService);
    in(_matchaDashService);
    in(_miniGameService);
    in(_welcomeBackService);
    in(_profileService, false);
}

void MenuOpeningChain::FollowEvents() {
    FollowEvent<ForceOpenBeforeFadeEvent>(this, TANDREL_LISTENER(this, &MenuOpeningChain::OnForceOpenBeforeFade));
    FollowEvent<FadeUIEvent>(this, TANDREL_LISTENER(this, &MenuOpeningChain::OnUIFaded));
    FollowEvent<ButtonTutorialCompletedEvent>(this, TANDREL_LISTENER(this, &MenuOpeningChain::OnButtonTutorialCompleted));
}

// Each listener has to name the same object and method as in FollowEvents, so an event added there
// needs its line here too.
void MenuOpeningChain::UnfollowEvents() {
    UnfollowEvent<ForceOpenBeforeFadeEvent>(this, TANDREL_LISTENER(this, &MenuOpeningChain::OnForceOpenBeforeFade));
    UnfollowEvent<FadeUIEvent>(this, TANDREL_LISTENER(this, &MenuOpeningChain::OnUIFaded));
    UnfollowEvent<ButtonTutorialCompletedEvent>(this, TANDREL_LISTENER(this, &MenuOpeningChain::OnButtonTutorialCompleted));
}

// Ends only the scheduled popup; the waiting flags and the followed events stay as they are.
void MenuOpeningChain::Stop() { _forceOpenDelay.Kill(); }

// Asked afresh at each step and not stored, so the answer may differ between the fade and a later
// step.
bool MenuOpeningChain::IsDaily() { return _dailyGameService->ShouldOpenDailyPopup(); }

// The service says whether a popup is due and the button whether it can be shown; both must agree,
// here and in the two checks below.
bool MenuOpeningChain::DailyQuestForceOpenWanted() {
    return _dailyQuestService->QuestsActive() && _dailyQuestService->ShouldForceOpen() && _dailyQuestButton->PopupCanOpen();
}

bool MenuOpeningChain::KintsugiForceOpenWanted() {
    return _kintsugiService->IsActiveAndConditionsMet() && _kintsugiService->ShouldForceOpen() && _kintsugiButton->PopupCanOpen();
}

bool MenuOpeningChain::BotanicForceOpenWanted() {
    return _botanicService->IsActiveAndConditionsMet() && _botanicService->ShouldForceOpen() && _botanicButton->PopupCanOpen();
}

// The dash popup is not counted here, so it does not hold back the fade-in and gets its turn only
// after the tutorials.
bool MenuOpeningChain::HasPendingForceOpen() {
    return !IsDaily() && (DailyQuestForceOpenWanted() || KintsugiForceOpenWanted() || BotanicForceOpenWanted());
}

void MenuOpeningChain::OnForceOpenBeforeFade(const ForceOpenBeforeFadeEvent& /*event*/) {
    if (HasPendingForceOpen()) {
        // This path sends no fade-in and leaves the effects' global alpha alone; the popup opens
        // without a delay or an input block.
        ShowForceOpenImmediate();
        return;
    }
    SendEvent(this, FadeUIIn(0.5f, [] {}));
    VFXController::SetGlobalAlpha(1);
}

// Relies on the caller to have ruled out the daily mode. The order matches TryShowForceOpen: if
// the quest and vase-repair popups are both due, only the quest opens and the vase-repair progress
// is not marked as seen.
void MenuOpeningChain::ShowForceOpenImmediate() {
    if (DailyQuestForceOpenWanted()) {
        _dailyQuestService->SetProgressMadeSeen();
        _dailyQuestButton->Open(true, 0);
    } else if (KintsugiForceOpenWanted()) {
        _kintsugiService->OnHolderProgressSeen();
        _kintsugiButton->Open(true, nullptr);
    } else if (BotanicForceOpenWanted()) {
        _botanicService->OnHolderProgressSeen();
        _botanicButton->Open(true, nullptr);
    }
}

void MenuOpeningChain::OnUIFaded(const FadeUIEvent& payload) {
    // Only a fade value above 0.5 goes on, so 1 continues and 0 or exactly 0.5 returns.
    if (payload.fade <= 0.5f || _waitingForTutorialCompletion || _waitingForWelcomeBack) return;
    // Has to run before HasPendingReward is read, so that the flag reflects this fade's check.
    _welcomeBackService->CheckForRewards();
    if (_welcomeBackService->HasPendingReward) {
        // Set before the reward is shown, so that a callback run at once still clears it last and
        // the flag cannot stay set.
        _waitingForWelcomeBack = true;
        _welcomeBackService->ShowPendingReward([this] {
            _waitingForWelcomeBack = false;
            ContinueAfterWelcomeBack();
        });
        return;
    }
    ContinueAfterWelcomeBack();
}

void MenuOpeningChain::ContinueAfterWelcomeBack() {
    // Read before the event goes out, so that whatever the listeners do in answer cannot change
    // which branch runs below.
    const bool tutorialsPending = HasPendingTutorials();
    SendEvent(this, ForceOpenHandledEvent{{}, false});
    if (tutorialsPending) {
        _waitingForTutorialCompletion = true;
    } else {
        ContinueAfterTutorials();
    }
}

// True as soon as one tutorial is both undone and able to run. The daily play check asks only its
// service; the others also need their button's popup to be able to open.
bool MenuOpeningChain::HasPendingTutorials() {
    if (!TutorialInfo::GetTutorialDone(DailyPlayButtonTutorialItem{}) && _dailyGameService->IsActiveAndConditionsMet()) return true;
    // Either quest tutorial being done is enough to rule this one out.
    if (!TutorialInfo::GetTutorialDone(DailyQuestButtonTutorialItem{}) && !TutorialInfo::GetTutorialDone(DailyQuestTutorialItem{}) &&
        _dailyQuestService->RemoteConfigActive() && _dailyQuestService->QuestsActive() && _dailyQuestButton->PopupCanOpen()) {
        return true;
    }
    if (!TutorialInfo::GetTutorialDone(MiniGameButtonTutorialItem{}) && _miniGameService->IsMinigameActive() &&
        _miniGameButton->PopupCanOpen()) {
        return true;
    }
    // An active service is not enough here: the expired and not-active states are excluded as
    // well, while vase repair below excludes only the expired one.
    if (!TutorialInfo::GetTutorialDone(BotanicButtonTutorialItem{}) && _botanicButton->PopupCanOpen() &&
        _botanicService->IsActiveAndConditionsMet() && _botanicService->Status() != BotanicStatus::Expired &&
        _botanicService->Status() != BotanicStatus::NotActive) {
        return true;
    }
    if (!TutorialInfo::GetTutorialDone(KintsugiButtonTutorialItem{}) && _kintsugiButton->PopupCanOpen() &&
        _kintsugiService->IsActiveAndConditionsMet() && _kintsugiService->Status() != KintsugiStatus::Expired) {
        return true;
    }
    return !TutorialInfo::GetTutorialDone(ProfileButtonTutorialItem{}) && _profileService != nullptr &&
           _profileService->IsActiveAndConditionsMet() && _profileButton->PopupCanOpen();
}

void MenuOpeningChain::OnButtonTutorialCompleted(const ButtonTutorialCompletedEvent& /*event*/) {
    // StopWaitingForTutorial clears the same flag, so a completion that follows such a tap does
    // not bring up a popup on top of what the tap opened.
    if (!_waitingForTutorialCompletion) return;
    _waitingForTutorialCompletion = false;
    ContinueAfterTutorials();
}

void MenuOpeningChain::ContinueAfterTutorials() {
    // The dash popup comes last and is tried only if nothing else was scheduled. The mini-game
    // button's call follows at once, without waiting for a scheduled popup.
    if (!TryShowForceOpen()) TryShowMatchaDashForceOpen();
    _miniGameButton->OnMenuFadeIn();
}

void MenuOpeningChain::ScheduleForceOpen(float delay, std::function<void()> open) {
    // Dropping the earlier delay first keeps at most one popup pending.
    _forceOpenDelay.Kill();
    _forceOpenDelay = Platform::Tween::DelayedCall(delay, std::move(open));
}

// Marks the progress as seen and animates the quest button. Missing configs, view or badge just
// leave their model fields at the defaults.
void MenuOpeningChain::PlayDailyQuestHolderAnimation() {
    _dailyQuestService->SetProgressMadeSeen();
    const DailyQuestButtonController* button = _dailyQuestButton->Controller();
    DailyQuestHolderAnimationModel model;
    model.parent = MenuButtonViews::RectOf(button);
    if (_vfxConfig != nullptr) {
        model.halo = _vfxConfig->holderHighlightHaloVFX;
        model.stars = _vfxConfig->holderHighligtStarsVFX;
    }
    if (_animationConfig != nullptr) {
        model.haloScalePreset = _animationConfig->EmphasizedAppearAnimation();
        model.starsScalePreset = _animationConfig->EmphasizedAppearAnimation();
    }
    if (auto* view = MenuButtonViews::ViewAs<DailyQuestButtonView>(button)) {
        model.frontIcon = view->FrontImage();
        model.backIcon = view->BackImage();
        model.background = view->backgroundImage;
        if (view->BadgeView() != nullptr) {
            model.badgeBackground = view->BadgeView()->BgImage();
            model.badgeText = view->BadgeView()->Text();
        }
    }
    DailyQuestHolderAnimation::AnimateDailyQuestHolderProgress(model);
}

bool MenuOpeningChain::TryShowForceOpen() {
    // Taken once, so the quest branch and the return below it act on the same answer.
    const bool daily = IsDaily();
    if (_dailyQuestService->QuestsActive() && !daily) {
        if (DailyQuestForceOpenWanted()) {
            _inputBlockerService->BlockRequest(_inputRequester);
            PlayDailyQuestHolderAnimation();
            ScheduleForceOpen(DAILY_FORCE_OPEN_DELAY, [this] {
                // The quest opens first and input is released right after it in the same callback,
                // whereas vase repair and plant growing hand the release to Open as a callback.
                _dailyQuestButton->Open(true, 1);
                _inputBlockerService->UnblockRequest(_inputRequester);
            });
            return true;
        }
        // Progress without a due popup plays the animation alone and falls through, so a
        // vase-repair or plant-growing popup can still be scheduled in the same pass.
        if (_dailyQuestService->HasAnyProgressMade()) PlayDailyQuestHolderAnimation();
    }
    if (daily) return false;
    if (KintsugiForceOpenWanted()) {
        _inputBlockerService->BlockRequest(_inputRequester);
        // Marked as seen when the popup is scheduled, 1.4 s before it opens.
        _kintsugiService->OnHolderProgressSeen();
        ScheduleForceOpen(KINTSUGI_FORCE_OPEN_DELAY, [this] {
            _kintsugiButton->Open(true, [this] { _inputBlockerService->UnblockRequest(_inputRequester); });
        });
        return true;
    }
    if (BotanicForceOpenWanted()) {
        _inputBlockerService->BlockRequest(_inputRequester);
        _botanicService->OnHolderProgressSeen();
        ScheduleForceOpen(BOTANIC_FORCE_OPEN_DELAY, [this] {
            _botanicButton->Open(true, [this] { _inputBlockerService->UnblockRequest(_inputRequester); });
        });
        return true;
    }
    return false;
}

void MenuOpeningChain::TryShowMatchaDashForceOpen() {
    // Repeats the daily check because TryShowForceOpen also returns false in the daily mode, which
    // brings control here.
    if (IsDaily() || !_matchaDashService->ShouldForceOpen() || !_matchaDashButton->PopupCanOpen()) return;
    _inputBlockerService->BlockRequest(_inputRequester);
    ScheduleForceOpen(MATCHA_FORCE_OPEN_DELAY, [this] {
        _matchaDashButton->Open();
        _inputBlockerService->UnblockRequest(_inputRequester);
    });
}

}  // namespace Game
