/*
 * Checks what level and mode information is derived from: the level number comes from the
 * inventory, the basic mode from a static setting, and the specific mode from that setting
 * combined with the arena's parameters.
 */
#include <gtest/gtest.h>

#include "game/shell/events/ArenaEntryOccuredEvent.h"
#include "game/shell/events/ArenaStateChangedEvent.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/ArenaSetup.h"

namespace Game {
namespace {

// Registers the inventory and the arena service beside the class under test, since its answers
// follow from both.
class LevelInfoTest : public Tests::GameFixture {
protected:
    void InstallProject(Context& context) override {
        context.Register<PlayerInventory>().FromNew();
        context.Register<ArenaService>().FromNew();
        context.RegisterEvent<ArenaStateChangedEvent>();   // what the arena follows and sends
        context.RegisterEvent<ArenaEntryOccuredEvent>();
        context.Register<LevelInfo>().FromNew().NonLazy();
    }
};

TEST_F(LevelInfoTest, TheTutorialLevelIsLevelNumberZero) {
    auto& info = Resolve<LevelInfo>();
    EXPECT_TRUE(info.IsTutorialLevel());
    // With no item added the number is 0, which counts as the tutorial. Adding 12 is seen by the
    // same instance at once, so the number must not be cached at construction.
    Resolve<PlayerInventory>().Add<LevelNumberItem>(12, "test");
    EXPECT_EQ(info.LevelNumber(), 12);
    EXPECT_FALSE(info.IsTutorialLevel());
}

TEST_F(LevelInfoTest, SpecificModeTellsTheTimedArenaApart) {
    auto& info = Resolve<LevelInfo>();
    EXPECT_EQ(LevelInfo::GetGameMode(), GameMode::Game);
    EXPECT_EQ(info.GetSpecificGameMode(), SpecificGameMode::Game);
    LevelInfo::SetGameMode(GameMode::DailyMeta);
    EXPECT_EQ(info.GetSpecificGameMode(), SpecificGameMode::DailyMeta);
    LevelInfo::SetGameMode(GameMode::Arena);
    EXPECT_EQ(info.GetSpecificGameMode(), SpecificGameMode::Arena);
    // The basic mode stays Arena here; the changed parameters alone turn the answer into
    // TimedArena.
    Tests::SetArenaParameters(true);
    EXPECT_EQ(info.GetSpecificGameMode(), SpecificGameMode::TimedArena);
}

}  // namespace
}  // namespace Game
