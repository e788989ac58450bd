#pragma once

#include <functional>

#include "platform/tween/Tween.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class BotanicMenuButton;
class BotanicService;
class DailyGameService;
class DailyQuestMenuButton;
class DailyQuestService;
class InputBlockerService;
class KintsugiMenuButton;
class KintsugiService;
class MatchaDashMenuButton;
class MatchaDashService;
class MiniGameMenuButton;
class MiniGameService;
class ProfileMenuButton;
class ProfileService;
class WelcomeBackService;
struct AnimationConfig;
struct ButtonTutorialCompletedEvent;
struct FadeUIEvent;
struct ForceOpenBeforeFadeEvent;
struct VFXConfig;

// What the menu does between the moment it is ready to appear and the moment the player is left
// alone with it. When the menu is ready (ForceOpenBeforeFadeEvent), a due daily quest, vase-repair
// or plant-growing popup opens at once over the hidden menu, else the menu fades in. Every fade-in
// then gives a due welcome-back reward its turn (waiting for it to close), announces
// ForceOpenHandledEvent for the button tutorials (waiting for one that is due), and opens at most
// one due feature popup after its delay (daily quest 0.5 s with the quest holder's animation,
// vase-repair 1.4 s, plant-growing 1.4 s, dash 1.1 s) with the input blocked until it opens; then
// the mini-game button's fade-in animation. Nothing of it runs in the daily mode, and nothing waits
// for a popup that cannot open yet (its button is hidden): no force-open, no button tutorial.
//
// Part of the menu's button hub, which follows its events for it from the hub's first set-up until
// the hub is dismissed. Main thread only.
class MenuOpeningChain final {
public:
    static constexpr float DAILY_FORCE_OPEN_DELAY = 0.5f;
    static constexpr float KINTSUGI_FORCE_OPEN_DELAY = 1.4f;
    static constexpr float BOTANIC_FORCE_OPEN_DELAY = 1.4f;
    static constexpr float MATCHA_FORCE_OPEN_DELAY = 1.1f;

    MenuOpeningChain() = default;
    MenuOpeningChain(const MenuOpeningChain&) = delete;
    MenuOpeningChain& operator=(const MenuOpeningChain&) = delete;
    ~MenuOpeningChain();

    void Inject(Lanmere::Tandrel::Injector& in);

    // The input blocks are the hub's: one requester with its buttons' introductions.
    void SetInputRequester(const void* requester) { _inputRequester = requester; }
    void FollowEvents();
    void UnfollowEvents();
    // The scene unloads: a scheduled popup stays shut.
    void Stop();

    bool WaitingForTutorialCompletion() const { return _waitingForTutorialCompletion; }
    bool WaitingForWelcomeBack() const { return _waitingForWelcomeBack; }
    // A tap that answers a button tutorial (vase repair, plant growing, mini-game).
    void StopWaitingForTutorial() { _waitingForTutorialCompletion = false; }

    bool HasPendingForceOpen();
    bool HasPendingTutorials();
    bool TryShowForceOpen();

private:
    void OnForceOpenBeforeFade(const ForceOpenBeforeFadeEvent& event);
    void OnUIFaded(const FadeUIEvent& payload);
    void OnButtonTutorialCompleted(const ButtonTutorialCompletedEvent& event);

    void ShowForceOpenImmediate();
    void ContinueAfterWelcomeBack();
    void ContinueAfterTutorials();
    void TryShowMatchaDashForceOpen();
    void PlayDailyQuestHolderAnimation();
    bool IsDaily();
    bool DailyQuestForceOpenWanted();
    bool KintsugiForceOpenWanted();
    bool BotanicForceOpenWanted();
    void ScheduleForceOpen(float delay, std::function<void()> open);

    DailyQuestMenuButton* _dailyQuestButton = nullptr;
    KintsugiMenuButton* _kintsugiButton = nullptr;
    BotanicMenuButton* _botanicButton = nullptr;
    MatchaDashMenuButton* _matchaDashButton = nullptr;
    MiniGameMenuButton* _miniGameButton = nullptr;
    ProfileMenuButton* _profileButton = nullptr;
    InputBlockerService* _inputBlockerService = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    DailyGameService* _dailyGameService = nullptr;
    DailyQuestService* _dailyQuestService = nullptr;
    KintsugiService* _kintsugiService = nullptr;
    BotanicService* _botanicService = nullptr;
    MatchaDashService* _matchaDashService = nullptr;
    MiniGameService* _miniGameService = nullptr;
    WelcomeBackService* _welcomeBackService = nullptr;
    ProfileService* _profileService = nullptr;

    const void* _inputRequester = this;
    bool _waitingForTutorialCompletion = false;
    bool _waitingForWelcomeBack = false;
    Platform::Tween::Tween _forceOpenDelay;
};

}  // namespace Game
