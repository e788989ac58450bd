/*
 * Checks a cell on its own, without a board: the flags that decide whether a hint may choose it,
 * what reserving it does to its words, the reset before pooling and the flash for a repeated word.
 * The flag tests need the bare component only, while the flash needs the full template with its
 * images.
 */
#include <gtest/gtest.h>

#include "game/core/levels/Cell.h"
#include "game/core/levels/Word.h"
#include "game/core/scene/BoardTemplates.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

class CellTest : public Tests::GameFixture {
protected:
    Cell& NewCell() { return Platform::Engine::GameObject::Create("Cell").AddComponent<Cell>(); }
};

TEST_F(CellTest, OnlyAnUntouchedCellIsHintable) {
    Cell& cell = NewCell();
    // Holding a free hint does not exclude a cell from being hinted; the other flags tried below
    // do.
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
    // Found replaces the hint states, so both hint flags must be off by now.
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
    // The copy is settled on its alternative form, -1, before the cell is reserved. Reserving may
    // settle the open word on its main form, 1, but must leave a choice already made alone.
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
    // A pooled cell is used again for another level, so pointers to the old level's words must not
    // survive.
    cell.OnDespawn();
    EXPECT_TRUE(cell.IsHintable());
    EXPECT_FALSE(cell.cellFoundHintHolder);
    EXPECT_EQ(cell.intersectionCount, 0);
    EXPECT_TRUE(cell.words.empty());
}

TEST_F(CellTest, ASameWordFlashDoublesTheValueAndRestartsFromTheBaseWhereItFirstStood) {
    Cell& cell = Platform::Engine::GameObject::Instantiate(BoardTemplates::MakeCellTemplate());
    cell._filledBgColor = {0.9f, 0.45f, 0.0f, 0.8f};
    cell.rect().SetLocalPosition({10, 20, 0});
    cell.OnSameFound();
    StepFrames(30, 0.01);   // the top of the flash
    // The channels are scaled together and not cut off at 1: 0.9 becomes 1.8 and 0.45 becomes 0.9,
    // which keeps the hue.
    const Platform::Engine::Color bright = cell.bg->GetColor();
    EXPECT_NEAR(bright.r, 1.8f, 1e-3);   // twice the value, beyond 1
    EXPECT_NEAR(bright.g, 0.9f, 1e-3);
    EXPECT_NEAR(bright.b, 0.0f, 1e-3);
    EXPECT_FLOAT_EQ(bright.a, 1);
    EXPECT_NEAR(cell.strokeImage->GetColor().r, 1.8f, 1e-3);

    // Spelled again mid-flash: back at the first place, from the base colour.
    StepFrames(10, 0.01);
    // Moved in the middle of the flash to tell the place stored by the first flash, (10, 20), from
    // the current one.
    cell.rect().SetLocalPosition({50, 50, 0});
    cell.OnSameFound();
    EXPECT_EQ(cell.rect().LocalPosition().x, 10);
    EXPECT_EQ(cell.rect().LocalPosition().y, 20);
    EXPECT_FLOAT_EQ(cell.bg->GetColor().r, 0.9f);
    StepFrames(61, 0.01);
    EXPECT_NEAR(cell.bg->GetColor().r, 0.9f, 1e-3);
    EXPECT_NEAR(cell.bg->GetColor().a, 0.8f, 1e-3);
}

}  // namespace
}  // namespace Game
