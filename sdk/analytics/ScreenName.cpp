/*
 * Holds the fixed screens in one table and hands out references and pointers into it. Each
 * accessor goes through ScreenNameTable::Get, so whichever is called first builds the whole table,
 * and later calls find the same objects. Comparison by identity rests on that: a screen has one
 * address, however often it is asked for.
 */
#include "sdk/analytics/ScreenName.h"

#include <array>

namespace Lanmere::Corvane::GameData {

// The instances in their order; a function-local static, so all of them are made on first use.
struct ScreenNameTable {
    // Members are built in the order they are declared. Keep that order the same as in `all`,
    // which promises the order of making.
    ScreenName menu{"Menu"};
    ScreenName game{"Game"};
    ScreenName gameOver{"GameOver"};
    ScreenName quitGame{"QuitGame"};
    ScreenName selectableGift{"SelectableGift"};
    ScreenName levelSuccess{"LevelSuccess"};
    ScreenName fortuneWheel{"FortuneWheel"};
    ScreenName extraWord{"ExtraWord"};
    ScreenName pause{"Pause"};
    ScreenName settings{"Settings"};
    ScreenName shop{"Shop"};
    ScreenName profile{"Profile"};
    ScreenName leaderboard{"Leaderboard"};
    ScreenName achievements{"Achievements"};
    ScreenName dailyChallenge{"DailyMeta"};
    ScreenName tournament{"Tournament"};
    ScreenName tutorial{"Tutorial"};
    ScreenName background{"Background"};
    // Points at the members above, so the table must stay where it was built; ScreenName's deleted
    // copying keeps the table from being copied. A new screen needs a member, an entry here and a
    // larger count: too small a count does not compile, too large a one leaves null pointers at
    // the end.
    std::array<const ScreenName*, 18> all{&menu,     &game,        &gameOver,     &quitGame,       &selectableGift,
                                          &levelSuccess, &fortuneWheel, &extraWord, &pause,          &settings,
                                          &shop,     &profile,     &leaderboard,  &achievements,   &dailyChallenge,
                                          &tournament, &tutorial,  &background};

    static const ScreenNameTable& Get() {
        // The language runs this initialization once, even when several threads arrive together.
        static const ScreenNameTable table;
        return table;
    }
};

const ScreenName& ScreenName::Menu() { return ScreenNameTable::Get().menu; }
const ScreenName& ScreenName::Game() { return ScreenNameTable::Get().game; }
const ScreenName& ScreenName::GameOver() { return ScreenNameTable::Get().gameOver; }
const ScreenName& ScreenName::QuitGame() { return ScreenNameTable::Get().quitGame; }
const ScreenName& ScreenName::SelectableGift() { return ScreenNameTable::Get().selectableGift; }
const ScreenName& ScreenName::LevelSuccess() { return ScreenNameTable::Get().levelSuccess; }
const ScreenName& ScreenName::FortuneWheel() { return ScreenNameTable::Get().fortuneWheel; }
const ScreenName& ScreenName::ExtraWord() { return ScreenNameTable::Get().extraWord; }
const ScreenName& ScreenName::Pause() { return ScreenNameTable::Get().pause; }
const ScreenName& ScreenName::Settings() { return ScreenNameTable::Get().settings; }
const ScreenName& ScreenName::Shop() { return ScreenNameTable::Get().shop; }
const ScreenName& ScreenName::Profile() { return ScreenNameTable::Get().profile; }
const ScreenName& ScreenName::Leaderboard() { return ScreenNameTable::Get().leaderboard; }
const ScreenName& ScreenName::Achievements() { return ScreenNameTable::Get().achievements; }
const ScreenName& ScreenName::DailyChallenge() { return ScreenNameTable::Get().dailyChallenge; }
const ScreenName& ScreenName::Tournament() { return ScreenNameTable::Get().tournament; }
const ScreenName& ScreenName::Tutorial() { return ScreenNameTable::Get().tutorial; }
const ScreenName& ScreenName::Background() { return ScreenNameTable::Get().background; }

// The span views the table's own array and copies nothing, so callers may keep it as long as the
// table lives.
std::span<const ScreenName* const> ScreenName::All() { return ScreenNameTable::Get().all; }

}  // namespace Lanmere::Corvane::GameData
