#pragma once

#include <cstdint>

#include "framework/context/Hooks.h"
#include "game/shell/events/BaseHintUsageConsumableData.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class DailyGameService;
class LevelInfo;
class MultipleHintButtonController;
class PlayerInventory;
class SoundManager;
struct ConsumableItemChangedEvent;
struct MultipleHintUsedEvent;

// Turns a press of the multiple-hint button into a hint of up to four letters and makes the player
// pay for it, as HintController does for one letter: a multiple-hint item, else the remote coin
// price (fixed for the scene from the controller's start; 240 without the remote record), else the offer popup; payment only
// on the board's MultipleHintUsedEvent; the first press while its tutorial is not done costs one
// multiple-hint item. No coin-usage counter.
//
// A service of the game screen's button context; the services it points to outlive it. Main thread.
class MultipleHintController : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr std::int32_t HINT_USED_COUNT = 1;
    static constexpr const char* HINT_REASON_ID = "2";

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    // The multiple-hint button's click.
    void UseHint();

    std::int32_t HintUsedCoinCount() const { return _hintUsedCoinCount; }

private:
    void SendEvent(const BaseHintUsageConsumableData& data);
    void HintUsedOnBoard(const MultipleHintUsedEvent& event);
    void OnConsumableItemChanged(const ConsumableItemChangedEvent& event);

    MultipleHintButtonController* _multipleHintButtonController = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    SoundManager* _soundManager = nullptr;
    LevelInfo* _levelInfo = nullptr;
    DailyGameService* _dailyGameService = nullptr;
    std::int32_t _hintUsedCoinCount = 240;
    bool _isTutorialDone = false;
};

}  // namespace Game
