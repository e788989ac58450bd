#pragma once

#include <cstdint>

#include "framework/context/Hooks.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class HintButtonController;
class MonoActionService;
class PlayerInventory;
struct CompleteLevelEvent;
struct FadeUIEvent;
struct HintButtonPressedEvent;
struct HintTutorialAnimEndedEvent;
struct HintTutorialAnimStartedEvent;
struct InvalidInputEvent;
struct LetterUntouchEvent;
struct NewGameEvent;
struct WordNotFoundEvent;

// Nudges a stuck player: the hint button shines once when for 30 s no finger has left the wheel, no
// hint was used and the level UI has not faded away, or at once on the level's fifth wrong or invalid
// attempt (a correct word does not reset the count). A release or a hint starts the 30 s again; a
// fade of the level UI out stops the wait and its fade back in starts it from zero; the hint
// tutorial's animation holds it. The shine shows at most once per level screen and not again on the
// same or an earlier level within one session: the level and the session of the last shine are kept
// under "HintIdleSeenLevel" and "HintIdleSeenSession". The wait runs as a scene-local routine of the
// frame hub. A service of the level screen's wide button context; main thread only.
class HintIdleAnimationController : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* HINT_IDLE_SEEN_LEVEL = "HintIdleSeenLevel";
    static constexpr const char* HINT_IDLE_SEEN_SESSION = "HintIdleSeenSession";
    static constexpr int MAX_FAILED_ATTEMPT_COUNT = 5;
    static constexpr double HINT_IDLE_WAIT = 30.0;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override { UnfollowAll(); }

    bool IsWaiting() const { return _routine.IsRunning(); }

private:
    bool CanShowHintIdle() const;
    void OnNewGame(const NewGameEvent& event);
    void Start();
    void Stop();
    void Restart();
    Platform::Engine::Routine Wait();
    void Show();
    void FollowLevelEvents();
    void UnfollowAll();

    void OnLetterUntouch(const LetterUntouchEvent& event);
    void OnHintButtonPressed(const HintButtonPressedEvent& event);
    void OnFadeUI(const FadeUIEvent& event);
    void OnHintTutorialAnimStarted(const HintTutorialAnimStartedEvent& event);
    void OnHintTutorialAnimEnded(const HintTutorialAnimEndedEvent& event);
    void OnCompleteLevel(const CompleteLevelEvent& event);
    void OnInvalidInput(const InvalidInputEvent& event);
    void OnWordNotFound(const WordNotFoundEvent& event);
    void OnFailedAttempt();

    HintButtonController* _hintButtonController = nullptr;
    MonoActionService* _monoActionService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    const Platform::Engine::WaitSeconds _hintIdleWait{HINT_IDLE_WAIT};
    Platform::Engine::RoutineHandle _routine;
    std::int32_t _levelNumber = 0;
    std::int32_t _sessionCount = 0;
    int _failedAttemptCount = 0;
    bool _gameEnd = false;
};

}  // namespace Game
