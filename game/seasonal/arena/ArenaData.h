#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// Where the arena stands for the player.
enum class ArenaState : std::int32_t { NotStarted = 0, Ongoing = 1 };

// The arena's stored counters and state under "ArenaData": the next arena level's number (also the
// arena board's seed and the number on arena play buttons) and the id of its level asset, the
// entries made with every chapter done and through the timed arena, and whether a run is ongoing
// (written as its number).
struct ArenaData {
    std::int32_t ArenaLevel = 1;
    std::int32_t ArenaLevelId = 11000;
    std::int32_t LevelEndEntranceCount = 0;
    std::int32_t TimedEntranceCount = 0;
    ::Game::ArenaState ArenaState = ::Game::ArenaState::NotStarted;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("ArenaLevel", ArenaLevel);
        v("ArenaLevelId", ArenaLevelId);
        v("LevelEndEntranceCount", LevelEndEntranceCount);
        v("TimedEntranceCount", TimedEntranceCount);
        v("ArenaState", ArenaState);
    }
};

// The timed arena's run under "ArenaRuntimeData": the set from which the sets played toward the
// next access are counted, and when the current run was (re)started and ends, as local clock
// times "yyyy-MM-dd HH:mm" (the finish empty when no run is pending).
struct ArenaRuntimeData {
    std::int32_t firstEnteredSetIndex = 0;
    std::string arenaEnterDay;
    std::string arenaFinishDay;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("firstEnteredSetIndex", firstEnteredSetIndex);
        v("arenaEnterDay", arenaEnterDay);
        v("arenaFinishDay", arenaFinishDay);
    }
};

}  // namespace Game
