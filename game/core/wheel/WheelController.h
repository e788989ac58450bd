#pragma once

#include <memory>

#include "framework/context/Hooks.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class BaseTouchInputHandler;
class PlayerInventory;
class WheelView;
struct CompleteLevelEvent;
struct LastWordFoundEvent;
struct LevelBeginEvent;
struct NewGameEvent;
struct SetGameButtonStatusEvent;
struct TouchModel;
struct WheelComboAnimationParameters;
struct WordFoundEvent;
struct WordNotFoundEvent;

// Connects the wheel view to the level's events and to the touch handler, and counts found words
// in a row for the wheel's combo effect: with the effect on (the remote record's switch, from its
// first level) the second found word in a row plays stage 1 and the third stage 2; a missed word
// after at least two plays the combo-lost animation, and any miss starts the count again. Extra
// words, repeats and too-short words leave the count alone. Disabling the level's buttons detaches
// the shuffle button's fade from the touch handler and stops shuffling for good. Plain service of
// the game scene, eager; main thread only.
class WheelController final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    bool IsWheelComboAnimActive() const;
    int ConsecutiveComboCount() const { return _consecutiveComboCount; }

private:
    void HandleNewGame(const NewGameEvent& event);
    void OnLevelBegin(const LevelBeginEvent& event);
    void OnGameEnd(const CompleteLevelEvent& event);
    void DisableWheelTouch(const SetGameButtonStatusEvent& event);
    void OnWordFound(const WordFoundEvent& event);
    void OnLastWordFound(const LastWordFoundEvent& event);
    void OnWordNotFound(const WordNotFoundEvent& event);
    void OnTouchStarted(const TouchModel& touch);
    void OnTouchEnded(const TouchModel& touch);
    void ReadParameters();
    int LevelNumber() const;
    void DetachTouch();

    WheelView* _wheelView = nullptr;
    PlayerInventory* _playerInventory = nullptr;                    // app-wide
    BaseTouchInputHandler* _fullScreenTouchInputHandler = nullptr;   // the wheel context's
    std::shared_ptr<WheelComboAnimationParameters> _wheelComboAnimParameters;
    int _consecutiveComboCount = 0;
    bool _touchAttached = false;
};

}  // namespace Game
