#pragma once

#include <cstdint>
#include <string>

#include "framework/context/Hooks.h"
#include "game/shell/events/BaseHintUsageConsumableData.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class DailyGameService;
class HintButtonController;
class ISaveDataController;
class LevelInfo;
class PlayerInventory;
class SoundManager;
struct ConsumableItemChangedEvent;
struct HintUsedEvent;
struct NewGameEvent;

// Turns a press of the hint button into a one-letter hint and makes the player pay for it: a hint
// item when there is one, else the coin price (the offer popup opens when the coins fall short).
// The press only announces the hint with its price; the board answers with HintUsedEvent once it
// has chosen a cell, and only then is the item or the coins taken and the change reported (a press
// the board cannot serve costs nothing). The first press while the hint tutorial is not done is
// the tutorial press, which costs one hint item. The coin price follows the remote adaptive price
// list by the coin hints bought in this level (kept in the level's save), advancing at each coin
// press. Free hints (extra-words reward, holder cells) only play the sound.
//
// A service of the game screen's button context; the services it points to outlive it. Main thread.
class HintController : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr std::int32_t HINT_USED_COUNT = 1;
    static constexpr const char* HINT_REASON_ID = "1";

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    // The hint button's click.
    void UseHint();

    std::int32_t HintUsedCoinCount() const { return _hintUsedCoinCount; }
    std::int32_t CoinHintUsageCount() const { return _coinHintUsageCount; }

private:
    void OnNewGame(const NewGameEvent& event);
    void SendEvent(const BaseHintUsageConsumableData& data);
    void HintUsedOnBoard(const HintUsedEvent& event);
    void OnConsumableItemChanged(const ConsumableItemChangedEvent& event);
    void SetPrice(std::int32_t price);

    HintButtonController* _hintButtonController = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    SoundManager* _soundManager = nullptr;
    LevelInfo* _levelInfo = nullptr;
    DailyGameService* _dailyGameService = nullptr;
    ISaveDataController* _saveDataController = nullptr;
    std::int32_t _hintUsedCoinCount = 80;
    std::int32_t _coinHintUsageCount = 0;
    bool _isTutorialDone = false;
};

}  // namespace Game
