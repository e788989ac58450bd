#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "game/core/constants/GameConstants.h"
#include "game/core/sets/SetService.h"
#include "game/daily/WelcomeBackService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/time/DateExtension.h"
#include "game/tests/support/PlayFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Resources.h"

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

// The last level of the packaged last chapter (372).
constexpr int LAST_CHAPTER_LEVEL = 9104;

// The level a long run starts from (SOVI_SOAK_FROM, scripts/soak --from); 0: a first launch.
int StartLevel() {
    const char* text = std::getenv("SOVI_SOAK_FROM");
    int level = 0;
    if (text == nullptr || std::from_chars(text, text + std::string_view(text).size(), level).ec != std::errc() ||
        level < 2) {
        return 0;
    }
    return level;
}

// The chapter holding `level`, read from the packaged sets as the set service counts them.
int ChapterOf(int level) {
    int chapter = 0;
    for (int n = 1;; ++n) {
        std::ifstream in(Platform::Engine::Resources::DefaultContentFolder() / "Sets" / "English" /
                         ("English" + std::to_string(n) + ".json"));
        if (!in) return chapter;
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto at = text.find("\"levelStartIndex\":");
        if (at == std::string::npos || std::atoi(text.c_str() + at + 18) > level) return chapter;
        chapter = n;
    }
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

class ContinuousPlayTest : public Tests::PlayFixture {
protected:
    // A returning player on `level` of its chapter.
    void StoreProgress(int level) {
        auto& prefs = App().Preferences();
        prefs.SetString(std::string(PlayerInventory::PREFIX) + ".LevelNumber", std::to_string(level));
        prefs.SetString(std::string(PlayerInventory::PREFIX) + ".SetNumber", std::to_string(ChapterOf(level)));
    }
    // Plays `levels` levels in chunks of 50 with a line of figures after each; false when it stalled.
    bool PlayInChunks(int levels) {
        int played = 0;
        long long frames = 0;
        while (played < levels) {
            const Played chunk = PlayLevels(std::min(50, levels - played), 0.05);
            played += chunk.levels;
            frames += chunk.frames;
            std::printf("played %d levels in %lld frames, %.0f s of game time; memory %.1f MiB, peak %.1f MiB\n", played,
                        frames, App().Time(), MemoryMiB("VmRSS"), MemoryMiB("VmHWM"));
            if (!chunk.stall.empty()) {
                ADD_FAILURE() << "nothing moved on after " << played << " levels: " << chunk.stall;
                return false;
            }
        }
        return true;
    }
};

// A first launch plays the tutorial level and then level after level in one session, each end
// screen tapped through (straight into the next level for the first ones, through the menu later,
// through the portal into the next set's first level at a set's end). Frames of 0.05 s on the manual
// clock. After every 50 levels a line gives the figures: levels, frames, game time, memory.
TEST_F(ContinuousPlayTest, PlaysLevelAfterLevelAcrossSetEndsInOneSession) {
    if (const int from = StartLevel(); from != 0) {
        // A long run from a stored level (scripts/soak --from): across the last chapter into the arena.
        StoreProgress(from);
        StartGame();
        ASSERT_TRUE(PlayInChunks(LevelsToPlay()));
        const int past = from + LevelsToPlay() - (LAST_CHAPTER_LEVEL + 1);
        EXPECT_EQ(Resolve<PlayerInventory>().Get<LevelNumberItem>(), std::min(from + LevelsToPlay(), LAST_CHAPTER_LEVEL + 1));
        EXPECT_EQ(Resolve<ArenaService>().ArenaLevelNumber(), 1 + std::max(0, past));
        return;
    }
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
    // Levels of the chapters and of the arena (a timed one opens between the chapters).
    EXPECT_EQ(Resolve<PlayerInventory>().Get<LevelNumberItem>() + Resolve<ArenaService>().ArenaLevelNumber() - 1, levels);
    // Set 3 after level 40.
    EXPECT_EQ(Resolve<PlayerInventory>().Get<SetNumberItem>(),
              Resolve<SetService>().GetSetNumber(Resolve<PlayerInventory>().Get<LevelNumberItem>()));
}

// A session that goes on past midnight: the first menu of the new day counts a day away and gives
// the welcome-back reward (the packaged tiers start at one day), whose claim popup the player taps
// away; on the new day (a Tuesday) the dash event runs, its menu button fills its ring as it appears
// and the player taps play before the fill ends; the levels after it go on as before.
TEST_F(ContinuousPlayTest, PlaysOnAcrossMidnight) {
    StoreProgress(60);   // past the dash's first level
    StartGame();
    // Midnight comes 90 s into play.
    App().AdvanceClock((DateExtension::Today().AddDays(1) - DateExtension::Now()).TotalSeconds() - 90);
    const auto& claims = RecordEvents<ClaimPopupOpenEvent>();
    ASSERT_TRUE(PlayInChunks(10));
    EXPECT_EQ(std::count_if(claims.begin(), claims.end(),
                            [](const ClaimPopupOpenEvent& claim) { return claim.ClaimReasonId == WelcomeBackService::CLAIM_REASON; }),
              1);
    EXPECT_FALSE(Resolve<WelcomeBackService>().HasPendingReward);
    EXPECT_EQ(Resolve<WelcomeBackService>().LastLoginDate(), DateExtension::Today());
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

// A player who finishes the last chapter's last level goes on into the arena: through the portal
// into the arena's entrance, its levels one after the other (each end screen, then the menu's play
// button), counted by the arena's own level number while the normal level stays past the last one.
TEST_F(ContinuousPlayTest, FinishingTheLastChapterGoesOnIntoTheArena) {
    StoreProgress(LAST_CHAPTER_LEVEL - 1);
    StartGame();
    ASSERT_TRUE(PlayInChunks(2 + 3));
    EXPECT_EQ(Resolve<PlayerInventory>().Get<SetNumberItem>(), GameConstants::MAX_SET_COUNT + 1);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<LevelNumberItem>(), LAST_CHAPTER_LEVEL + 1);
    EXPECT_EQ(Resolve<ArenaService>().ArenaLevelNumber(), 4);
    EXPECT_EQ(Resolve<ArenaService>().ArenaState(), ArenaState::Ongoing);
    EXPECT_EQ(Resolve<ArenaService>().levelEndEntranceCount(), 1);
    EXPECT_FALSE(App().HasQuit());
}

}  // namespace
}  // namespace Game
