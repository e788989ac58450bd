#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/context/Hooks.h"
#include "framework/injection/Lazy.h"
#include "game/seasonal/arena/ArenaData.h"
#include "game/shell/events/ArenaTrigger.h"
#include "game/shell/utilities/FiniteStateMachine.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

namespace Lanmere::Tandrel {
class Injector;
}  // namespace Lanmere::Tandrel

namespace Game {

class PlayerInventory;
class IArenaSetSource;
struct ArenaStateChangedEvent;

// The weekly arena: its own endless run of levels (asset ids 11000 … 13000, wrapping) with its own
// level counter, played in the game scene under the game mode Arena. It comes in two forms: the
// last-level arena, the only play left once every chapter is done, which never ends; and the timed
// arena, offered to a player who completed enough sets since the last one ("arena_parameters"),
// whose run ends at the next local Thursday 00:00. The service keeps the counters and state under
// "ArenaData" and the timed run under "ArenaRuntimeData", decides timed access, moves its state
// machine (NotStarted + EnterArena → Ongoing, Ongoing + ExitArena → NotStarted) on
// ArenaStateChangedEvent, and moves to the next arena level at each arena level end. Run dates
// are written "yyyy-MM-dd HH:mm" with the Gregorian calendar whatever the device's culture, and
// only that form is read back: another value is logged and counts as no run pending. App-wide,
// eager; main thread only.
class ArenaService final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr std::int32_t FIRST_ARENA_LEVEL = 11000;
    static constexpr std::int32_t LAST_ARENA_LEVEL = 13000;
    static constexpr const char* ARENA_DATA_KEY = "ArenaData";
    static constexpr const char* ARENA_RUNTIME_DATA_KEY = "ArenaRuntimeData";
    static constexpr const char* ENDGAME_ARENA_ENTRANCE_TEXT_KEY = "LastLevelNirvanaTitle";
    static constexpr const char* ENDGAME_ARENA_ENTRANCE_RETURN_TEXT_KEY = "LastLevelNirvanaReturnTitle";
    static constexpr const char* DATE_FORMAT = "yyyy-MM-dd HH:mm";
    static constexpr const char* DISMISSED_AND_SAVED = " Arena Dismissed and saved data ";

    void Inject(Lanmere::Tandrel::Injector& in);

    // Runs once: loads "ArenaData", builds the state machine on its state, follows
    // ArenaStateChangedEvent, loads or creates "ArenaRuntimeData".
    void Initialize() override;
    // Unfollows; when the player was on the way into the arena (a run prepared or the end-of-level
    // screen's next play the arena), counts the entry and stores the arena as entered.
    void Dismiss() override;

    std::int32_t ArenaLevelNumber() const { return _arenaData.ArenaLevel; }
    std::int32_t ArenaLevelID() const { return _arenaData.ArenaLevelId; }
    ::Game::ArenaState ArenaState() const { return _arenaData.ArenaState; }
    std::int32_t levelEndEntranceCount() const { return _arenaData.LevelEndEntranceCount; }
    std::int32_t timedEntranceCount() const { return _arenaData.TimedEntranceCount; }
    // Every chapter is done: the arena is the player's only play.
    bool IsLastLevelArena() const;
    void SetCanSaveArenaDataOnQuit(bool value) { _canSaveArenaDataOnQuit = value; }
    bool CanSaveArenaDataOnQuit() const { return _canSaveArenaDataOnQuit; }

    // Reads the stored records; an absent, empty or unreadable one gives the defaults (a new
    // runtime record counts from the current set and is saved at once).
    void LoadArenaData();
    void TryLoadArenaRuntimeData();
    void SaveArenaData();
    void SaveArenaRuntimeData();

    // Whether the timed arena is open to the player now. While the arena is closed remotely the
    // count of sets restarts at the current set; with access and no run ongoing a run is prepared
    // (now until the next Thursday 00:00) on every check until the arena is entered.
    bool HasAccessTimedArena();
    // From the game clock's now to the next local Thursday 00:00 (zero at that very moment, a whole
    // week just after it).
    Platform::TimeSpan TimeUntilNextLocalThursdayMidnight() const;
    // The run's finish time has passed (never in the last-level arena, nor with no run pending).
    bool IsCurrentArenaHasFinished();
    // The stored finish time; none when no run is pending or the stored text does not read.
    std::optional<Platform::DateTime> ArenaFinishDay() const;
    const ArenaData& Data() const { return _arenaData; }
    const ArenaRuntimeData& RuntimeData() const { return _arenaRuntimeData; }

    // One more entry: counted as a last-level one with every chapter done, else as a timed one.
    void IncreaseArenaEntrance();
    void OnArenaStateChange(const ArenaStateChangedEvent& event);
    // Leaving a finished timed run: the sets count from the current one again and no run is
    // pending; the state machine keeps Ongoing until the set loader's ExitArena moves it back.
    void ArenaExitTemp();
    // The arena level just played is done: the next number and asset id (wrapping to 11000).
    void ArenaLevelEnd();
    // The end-of-level title on the way into the arena: the first-time one only before any entry.
    std::string GetEndgameArenaEntranceText() const;

    // Admin: counts the sets toward the next access as if the arena had been left at the set
    // holding `level` (the current set for −1), minPlayedSetCount − 1 sets ago.
    void SetArenaRuntimeDataEnteredSet(std::int32_t level);
    // Admin: the arena at that level number (its asset id as the sequence of level ends gives it),
    // entered at once when enterArena is set. The admin panel puts the game in the arena mode itself
    // (the game mode lives with the settings, which ask this service).
    void SetPhaseAdmin(std::int32_t arenaLevel, bool enterArena);

private:
    void EnterArena();
    void ExitArena();
    void PrepareRun();
    std::int32_t CurrentSetNumber() const;
    IArenaSetSource* Sets() const;

    PlayerInventory* _playerInventory = nullptr;
    mutable Lanmere::Tandrel::Lazy<IArenaSetSource> _setService;

    ArenaData _arenaData;
    ArenaRuntimeData _arenaRuntimeData;
    bool _initialized = false;
    bool _following = false;
    FiniteStateMachine<::Game::ArenaState, ArenaTrigger> _stateMachine{::Game::ArenaState::NotStarted};
    bool _canSaveArenaDataOnQuit = false;
};

}  // namespace Game
