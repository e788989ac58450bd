#pragma once

namespace Game {

class MiniGameService;
class PlayerInventory;

// The mini-game's temple stones, granted once per run of active weekdays: the run's end (the
// remote mini-game parameters' current period end from today) as "yyyyMMdd" is kept under
// "MiniGameGrantedPeriod" in the preference store. A new run resets the mini-game for a new event
// and sets the stones to the first stage's cost ("MiniGame_InitialGrant"); outside the runs the
// stones are cleared ("MiniGame_EventEnd"). The menu's mini-game button asks at every set-up.
class TempleStoneGrant final {
public:
    static constexpr const char* MINIGAME_PERIOD_KEY = "MiniGameGrantedPeriod";

    TempleStoneGrant(MiniGameService& miniGameService, PlayerInventory& playerInventory)
        : miniGameService_(miniGameService), playerInventory_(playerInventory) {}

    void GrantInitialTempleStones();
    void ClearTempleStones();

private:
    MiniGameService& miniGameService_;
    PlayerInventory& playerInventory_;
};

}  // namespace Game
