#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "game/core/sets/SetService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/tests/support/PlayFixture.h"

namespace Game {
namespace {

// Levels after the tutorial level: the first 40 (the sets end after levels 16 and 32), or
// SOVI_SOAK_LEVELS of them for a long run (scripts/soak).
int LevelsToPlay() {
    const char* text = std::getenv("SOVI_SOAK_LEVELS");
    int levels = 0;
    if (text == nullptr || std::from_chars(text, text + std::string_view(text).size(), levels).ec != std::errc() ||
        levels < 1) {
        return 40;
    }
    return levels;
}

// A line of /proc/self/status in MiB ("VmRSS", "VmHWM"), 0 where there is none.
double MemoryMiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(std::string(field) + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1) / 1024.0;
    }
    return 0;
}

class ContinuousPlayTest : public Tests::PlayFixture {};

// A first launch plays the tutorial level and then level after level in one session, each end
// screen tapped through (straight into the next level for the first ones, through the menu later,
// through the portal into the next set's first level at a set's end). Frames of 0.05 s on the manual
// clock. After every 50 levels a line gives the figures: levels, frames, game time, memory.
TEST_F(ContinuousPlayTest, PlaysLevelAfterLevelAcrossSetEndsInOneSession) {
    const int levels = LevelsToPlay() + 1;
    StartGame();
    int played = 0;
    long long frames = 0;
    while (played < levels) {
        const Played chunk = PlayLevels(std::min(50, levels - played), 0.05);
        played += chunk.levels;
        frames += chunk.frames;
        std::printf("played %d levels in %lld frames, %.0f s of game time; memory %.1f MiB, peak %.1f MiB\n", played,
                    frames, App().Time(), MemoryMiB("VmRSS"), MemoryMiB("VmHWM"));
        ASSERT_EQ(chunk.stall, "") << "nothing moved on after " << played << " levels";
        ClearLog();   // the fixture's copy of the log, which the game does not keep, stays out of the figures
    }
    EXPECT_EQ(Resolve<PlayerInventory>().Get<LevelNumberItem>(), levels);
    // Set 3 after level 40.
    EXPECT_EQ(Resolve<PlayerInventory>().Get<SetNumberItem>(), Resolve<SetService>().GetSetNumber(levels));
}

// The scenes of each level leave nothing behind in the remote configuration's fetch-callback list:
// the scene services that follow fetches take their callbacks with them when their scene goes, so
// the list holds as many after 20 levels as after 10, and no callback of a service that is gone.
TEST_F(ContinuousPlayTest, TheFetchCallbacksStayAsManyLevelAfterLevel) {
    StartGame();
    ASSERT_EQ(PlayLevels(10, 0.05).stall, "");
    const std::size_t afterTen = RemoteConfigController::FetchCallbackCount();
    ASSERT_EQ(PlayLevels(10, 0.05).stall, "");
    EXPECT_EQ(RemoteConfigController::FetchCallbackCount(), afterTen);
}

}  // namespace
}  // namespace Game
