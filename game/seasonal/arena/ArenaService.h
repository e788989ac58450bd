// Stand-in: runs the weekly arena: its rotation of levels, state, record and saving (comes with the arena)
#pragma once

#include <cstdint>
#include <string>

#include "game/shell/localization/SoviLocalization.h"
#include "game/shell/time/DateExtension.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

namespace Game {

// Where the arena stands for the player.
enum class ArenaState : std::int32_t { NotStarted = 0, Ongoing = 1 };

// Stand-in of the weekly arena's service, as far as the level sources, the app flags, the arena
// board, the set service and the level logic use it: the number of the arena level to load, the
// arena levels played, the arena's state, whether the timed arena is open to the player and whether
// the player's place is the arena. All are plain settable values here (tests and the admin panel
// set them); ArenaLevelEnd moves to the next arena level, wrapping after the last one. The arena's
// own rotation, record and saving come with the arena mode. Counts the questions and level ends.
class ArenaService {
public:
    static constexpr std::int32_t FIRST_ARENA_LEVEL = 11000;
    static constexpr std::int32_t LAST_ARENA_LEVEL = 13000;

    std::int32_t ArenaLevelID = FIRST_ARENA_LEVEL;   // the arena level asset to load
    std::int32_t ArenaLevelNumber = 1;                // arena levels played + 1 (the arena board's seed)
    ::Game::ArenaState ArenaState = ::Game::ArenaState::NotStarted;
    bool IsLastLevelArena = false;                   // the player's current place is the arena
    bool timedArenaAccess = false;                   // what HasAccessTimedArena answers

    bool HasAccessTimedArena() {
        ++timedArenaAccessQuestions;
        return timedArenaAccess;
    }

    // One more arena level played; the id moves on and wraps back to the first arena level.
    void ArenaLevelEnd() {
        ++arenaLevelEnds;
        ++ArenaLevelNumber;
        ArenaLevelID = ArenaLevelID >= LAST_ARENA_LEVEL ? FIRST_ARENA_LEVEL : ArenaLevelID + 1;
    }

    // The stored finish time has passed (a settable flag here).
    bool IsCurrentArenaHasFinished() const { return arenaFinished; }
    // Ends the arena run: its state back to NotStarted and no finish left; counted.
    void ArenaExitTemp() {
        ++arenaExits;
        ArenaState = ::Game::ArenaState::NotStarted;
        arenaFinished = false;
    }
    bool arenaFinished = false;
    int arenaExits = 0;

    int timedArenaAccessQuestions = 0;
    int arenaLevelEnds = 0;
    // Arena entries from the end-of-level screen and through the timed entrance (kept by the arena mode).
    std::int32_t levelEndEntranceCount = 0;
    std::int32_t timedEntranceCount = 0;

    // The end-of-level title on the way into the arena: the return title once the player has
    // entered the arena before (settable here), else the first-entry title.
    bool enteredArenaBefore = false;
    std::string GetEndgameArenaEntranceText() const {
        return SoviLocalization::GetText(enteredArenaBefore ? "LastLevelNirvanaReturnTitle" : "LastLevelNirvanaTitle");
    }
    // The time from the game clock's now to the next local Thursday 00:00, when the arena's next
    // week starts (a whole week on a Thursday's midnight itself). Counted.
    Platform::TimeSpan TimeUntilNextLocalThursdayMidnight() {
        ++thursdayQuestions;
        const Platform::DateTime next =
            DateExtension::GetDateOfNextDayOfWeek(DateExtension::Today(), Platform::DayOfWeek::Thursday);
        return next - DateExtension::Now();
    }
    int thursdayQuestions = 0;

    // Set: the arena's data is saved at quit.
    bool _canSaveArenaDataOnQuit = false;
};

}  // namespace Game
