/*
 * Runs the board animations on empty input: an end-of-game animation for a board without cells,
 * which must send one orb event yet call neither callback, and a highlight of no cells, which must
 * come back empty and play no sound.
 */
#include "game/core/board/BoardAnimationController.h"

#include <gtest/gtest.h>

#include "game/core/board/NormalBoardCreator.h"
#include "game/shell/events/EndgameOrbAnimationEvent.h"
#include "game/tests/support/BoardFixture.h"

namespace Game {
namespace {

class BoardAnimationControllerTest : public Tests::BoardFixture {
protected:
    BoardAnimationControllerTest() { PlainRemote(); }
};

TEST_F(BoardAnimationControllerTest, AnEmptyBoardEndsWithoutCallbacksAndTheDefaultCellSize) {
    MakeBoardScene<NormalBoardCreator>();
    const auto& orbs = RecordEvents<EndgameOrbAnimationEvent>();
    int started = 0;
    int completed = 0;
    auto onStart = Lanmere::Tandrel::Listener<void()>::FromCallable([&started] { ++started; });
    Resolve<BoardAnimationController>().EndgameBoardAnim(BoardGrid(3, 3), {}, 0, [&completed] { ++completed; }, onStart);
    // Sixty frames leave room for a delayed callback, so the zero counts below rule out late calls
    // too.
    StepFrames(60);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(completed, 0);
    ASSERT_EQ(orbs.size(), 1u);
    // With no cell to measure, the event falls back on the constant size.
    EXPECT_FLOAT_EQ(orbs[0].cellSize, BoardAnimationController::END_CELL_SIZE);
}

TEST_F(BoardAnimationControllerTest, NoCellsMakeNoHighlight) {
    MakeBoardScene<NormalBoardCreator>();
    EXPECT_TRUE(Resolve<BoardAnimationController>().CellStrokeAnimation({}, 1.5f).IsEmpty());
    EXPECT_TRUE(played_.sounds.empty());
}

}  // namespace
}  // namespace Game
