#include <gtest/gtest.h>

#include "game/core/board/Cell.h"
#include "game/core/levels/Word.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"

namespace Game {
namespace {

class CellTest : public Tests::GameFixture {
protected:
    Cell& NewCell() { return Platform::Engine::GameObject::Create("Cell").AddComponent<Cell>(); }
};

TEST_F(CellTest, OnlyAnUntouchedCellIsHintable) {
    Cell& cell = NewCell();
    cell.SetCellFoundHintHolder(true);
    EXPECT_TRUE(cell.IsHintable());
    cell.SetPreHinted();
    EXPECT_FALSE(cell.IsHintable());
    cell.SetBoolDefaults();
    cell.SetHinted();
    EXPECT_FALSE(cell.IsHintable());
    cell.SetFound();
    EXPECT_FALSE(cell.IsHintable());
    EXPECT_TRUE(cell.found);
    EXPECT_FALSE(cell.hinted);
    EXPECT_FALSE(cell.preHinted);
    cell.SetBoolDefaults();
    EXPECT_TRUE(cell.IsHintable());
    EXPECT_FALSE(cell.cellFoundHintHolder);
}

TEST_F(CellTest, PreHintSettlesOpenWordsOnTheirMainForm) {
    Word open;
    open.V = "GREY";
    open.A = "GRAY";
    open.SetWordDifficulty(WordDifficulty::Hard);
    Word settled = open;
    settled.SettleWord(-1);
    Cell& cell = NewCell();
    cell.words = {&open, &settled};
    cell.SetPreHinted();
    EXPECT_TRUE(cell.preHinted);
    EXPECT_EQ(open.SettledOn, 1);
    EXPECT_EQ(open.Health, 1);
    EXPECT_EQ(settled.SettledOn, -1);
}

TEST_F(CellTest, DespawnResetsEverything) {
    Word word;
    Cell& cell = NewCell();
    cell.x = 3;
    cell.intersectionCount = 2;
    cell.words = {&word};
    cell.SetHinted();
    cell.SetCellFoundHintHolder(true);
    cell.OnDespawn();
    EXPECT_TRUE(cell.IsHintable());
    EXPECT_FALSE(cell.cellFoundHintHolder);
    EXPECT_EQ(cell.intersectionCount, 0);
    EXPECT_TRUE(cell.words.empty());
}

}  // namespace
}  // namespace Game
