/*
 * Takes the board view through the stages of a level, from transparent tiles through the fade-in,
 * a found word and the rewarded tile to the end of the level. A test starts a board, calls the
 * view or sends an event, steps a fixed number of frames and then looks at colours, flags, sounds
 * or callbacks; one test renders the board and reads pixels back. Several checks sit a frame or
 * two either side of an animation's event, so a changed duration in the view means new frame
 * counts here.
 */
#include "game/core/board/BoardView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/core/board/NormalBoardCreator.h"
#include "game/shell/events/EndgameOrbAnimationEvent.h"
#include "game/shell/events/LevelBeginEvent.h"
#include "game/tests/support/BoardFixture.h"
#include "framework/ui/Button.h"
#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/IconButtonView.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game {
namespace {

using Platform::Engine::Color32;

class BoardViewTest : public Tests::BoardFixture {
protected:
    BoardViewTest() { PlainRemote(); }

    // The colour a tile of this colour shows over the black background.
    static Color32 OverBlack(Platform::Engine::Color color) {
        // Over black only value times alpha is left of a channel. The added 0.5 makes the cast
        // round to the nearest step: value 1 at alpha 0.5 gives 127.5 + 0.5, so 128.
        auto channel = [&color](float value) { return static_cast<int>(value * color.a * 255.0f + 0.5f); };
        return {static_cast<std::uint8_t>(channel(color.r)), static_cast<std::uint8_t>(channel(color.g)),
                static_cast<std::uint8_t>(channel(color.b)), 255};
    }
    // A tolerance of 3 steps in 255 absorbs rounding in the rendering. Alpha is not compared.
    static void ExpectNear(Color32 actual, Color32 expected, const std::string& where) {
        EXPECT_NEAR(actual.r, expected.r, 3) << where;
        EXPECT_NEAR(actual.g, expected.g, 3) << where;
        EXPECT_NEAR(actual.b, expected.b, 3) << where;
    }
    // A screen pixel inside the cell, `fx` and `fy` of its side from its lower-left corner.
    static Color32 CellPixel(const Platform::Engine::Texture2D& frame, const Cell& cell, float fx, float fy) {
        // The world rectangle is used directly as screen pixels, one unit to a pixel. In a cell
        // 100 wide, 0.06 is 6 pixels in from the edge and 0.5 is the middle.
        const Platform::Engine::Rect area = cell.rect().WorldRect();
        return Platform::Engine::Tests::ScreenPixel(frame, static_cast<int>(area.x + fx * area.width),
                                                    static_cast<int>(area.y + fy * area.height));
    }
};

TEST_F(BoardViewTest, APackagedLevelsBoardIsDrawnCellByCell) {
    SetLevelNumber(100);   // not the tutorial level
    Level level = PackagedLevel("Levels/English/100");
    LevelSaveData save;
    // The save has to name the word before the board starts; the board then opens with this word
    // found and the others hidden, so one frame shows both kinds of tile.
    save.GetFoundWords() = {level.Words[0].V};   // the seed word shown found
    auto& creator = StartBoard<NormalBoardCreator>(level, &save, {900, 700});
    Current().SendEvent(LevelBeginEvent{}, nullptr);
    StepFrames(90, 1.0 / 60.0);   // every tile has faded in
    ASSERT_FALSE(played_.sounds.empty());
    EXPECT_EQ(played_.sounds.back(), "PlayLevelStart");

    // Rendered after 90 frames of 1/60 s, which is 1.5 s. An earlier frame would catch tiles in
    // the middle of their fade, and the exact colours would not match.
    auto frame = Platform::Engine::Tests::RenderOffscreen();
    // With the variable set to a path, the frame is also written there to be looked at by eye; the
    // checks do not depend on it.
    if (const char* picture = std::getenv("SOVI_BOARD_PICTURE")) frame->SavePng(picture);

    ColorProvider& colors = Resolve<ColorProvider>();
    const Color32 filled = OverBlack(colors.GetColor(ColorType::GameplayFilledTileBgPr));
    const Color32 empty = OverBlack(colors.GetColor(ColorType::GameplayEmptyTile));
    const Word& seed = level.Words[0];
    for (const Cell* cell : seed.Cells) {
        // Sampled close to the corner to stay clear of the letter, which is drawn towards the
        // middle.
        ExpectNear(CellPixel(*frame, *cell, 0.06f, 0.06f), filled, "found tile " + cell->Letter());
        EXPECT_TRUE(cell->LetterShown());
        // The letter is drawn in the filled text colour (white) somewhere across the cell's middle.
        bool letterSeen = false;
        // Where a glyph's strokes run depends on the letter, so the middle is scanned in steps of
        // 2% of the side instead of testing one point. Both loops stop at the first bright pixel.
        for (float fx = 0.2f; fx < 0.8f && !letterSeen; fx += 0.02f) {
            for (float fy = 0.25f; fy < 0.75f && !letterSeen; fy += 0.02f) {
                const Color32 pixel = CellPixel(*frame, *cell, fx, fy);
                letterSeen = pixel.r > 200 && pixel.g > 200 && pixel.b > 200;
            }
        }
        EXPECT_TRUE(letterSeen) << cell->Letter();
    }
    int emptyCells = 0;
    creator.Board().ForEach([&](const Cell& cell) {
        // A crossing word shares cells with the seed, and those are already found. The remaining
        // cells must show the plain empty colour even at the centre, where a letter would be.
        if (cell.found) return;
        ++emptyCells;
        ExpectNear(CellPixel(*frame, cell, 0.5f, 0.5f), empty, "empty tile " + std::to_string(cell.x) + "," + std::to_string(cell.y));
    });
    // Without this, the loop above would also pass on a board that had no hidden tile.
    EXPECT_GT(emptyCells, 0);
    // An empty place of the grid shows the background.
    for (int x = 0; x < creator.BoardWidth(); ++x) {
        for (int y = 0; y < creator.BoardHeight(); ++y) {
            if (creator.Board().At(x, y) != nullptr) continue;
            // Grid y grows downwards while screen y grows upwards, so y is subtracted. With the
            // holder at (450, 350) and cells of 60, place (2, 1) is sampled at (570, 290).
            const Platform::Engine::Vector2 holder = View().cellHolder->GetComponent<Platform::Engine::RectTransform>()->WorldPosition();
            const float s = creator.CellSize();
            const Color32 pixel = Platform::Engine::Tests::ScreenPixel(
                *frame, static_cast<int>(holder.x + static_cast<float>(x) * s), static_cast<int>(holder.y - static_cast<float>(y) * s));
            ExpectNear(pixel, {0, 0, 0, 255}, "empty place");
            return;
        }
    }
}

TEST_F(BoardViewTest, ANewBoardIsInvisibleUntilTheLevelBegins) {
    Level level = CatAct();
    StartBoard<NormalBoardCreator>(level);
    const Cell& cell = *level.Words[0].Cells[0];
    // The tile is hidden by transparency and its object stays active, so the fade has only alpha
    // to raise.
    EXPECT_FLOAT_EQ(cell.bg->GetColor().a, 0);
    EXPECT_FLOAT_EQ(cell.text->GetColor().a, 0);
    EXPECT_TRUE(cell.GetGameObject().ActiveSelf());
}

TEST_F(BoardViewTest, AFoundWordsLettersPopOneAfterAnotherAndSettleTheirFlags) {
    Level level;
    level.Words = {MakeWord("RIDES", Orientation::Horizontal, 0)};
    level.W = 5;
    level.H = 1;
    StartBoard<NormalBoardCreator>(level);
    auto& sounds = played_.sounds;
    auto pops = [&sounds] { return std::count(sounds.begin(), sounds.end(), "PlayLetterFit"); };
    const std::vector<Cell*> cells = level.Words[0].Cells;
    level.Words[0].SetFound("");
    for (Cell* cell : cells) cell->hinted = true;   // cleared when the cell's flags settle
    View().EnableLettersAnimation(level.Words[0]);
    // Letter i, counted from 0, pops at 0.3 + 0.05 * i seconds, so the five start at 0.3, 0.35,
    // 0.4, 0.45 and 0.5 s. A cell's flags settle 0.2 s after its pop, at 0.5 s for the first and
    // 0.7 s for the last. The checks keep at least 0.01 s away from these moments, so that
    // rounding in the summed steps cannot decide them.
    StepFrames(29, 0.01);   // 0.29 s
    EXPECT_EQ(pops(), 0);
    StepFrames(2, 0.01);    // 0.31 s: the first letter
    EXPECT_EQ(pops(), 1);
    StepFrames(17, 0.01);   // 0.48 s: four letters, the fifth at 0.5 s
    EXPECT_EQ(pops(), 4);
    EXPECT_TRUE(cells[0]->hinted);   // its flags settle at 0.5 s
    StepFrames(3, 0.01);    // 0.51 s
    EXPECT_EQ(pops(), 5);
    EXPECT_FALSE(cells[0]->hinted);
    EXPECT_TRUE(cells[4]->hinted);   // settles at 0.7 s
    StepFrames(30, 0.01);   // 0.81 s: every pop and fill has ended
    for (const Cell* cell : cells) {
        EXPECT_TRUE(cell->found);
        EXPECT_FALSE(cell->hinted);
        EXPECT_TRUE(cell->LetterShown());
        EXPECT_FLOAT_EQ(cell->bg->GetColor().a, 1);
    }
}

TEST_F(BoardViewTest, TheLevelEndFadesTheTilesAndSendsTheOrbs) {
    Level level = CatAct();
    StartBoard<NormalBoardCreator>(level);
    const auto& orbs = RecordEvents<EndgameOrbAnimationEvent>();
    View().OnLevelEnd({{1, 2}, {3, 4}}, 2);
    // The event goes out within the call, before a frame has run, and takes its size from the
    // first cell's background, so it still describes the board at full size.
    ASSERT_EQ(orbs.size(), 1u);
    EXPECT_FLOAT_EQ(orbs[0].cellSize, level.Words[0].Cells[0]->bgRt->GetRect().width);
    EXPECT_EQ(orbs[0].wordCount, 2);
    EXPECT_EQ(orbs[0].orbList.size(), 2u);
    EXPECT_EQ(orbs[0].boardRt, View().boardRT);
    EXPECT_TRUE(View().GetGameObject().ActiveSelf());
    StepFrames(40, 0.01);   // the first tile's sequence has ended: the board is hidden
    EXPECT_FALSE(View().GetGameObject().ActiveSelf());
    // The last tile of the other word is checked because the board is switched off when the first
    // tile's sequence ends; the fade must have reached every word by then, not just the first.
    EXPECT_FLOAT_EQ(level.Words[1].Cells[2]->bg->GetColor().a, 0);
}

TEST_F(BoardViewTest, TheRewardedButtonComesOnACellBecomesClickableAndGoes) {
    Level level = CatAct();
    StartBoard<NormalBoardCreator>(level);
    IconButtonView& button = *View()._tileRewardedButton;
    int clicks = 0;
    BaseIconButtonModel model;
    model.OnClick = Lanmere::Tandrel::Listener<void()>::FromCallable([&clicks] { ++clicks; });
    model.ButtonColorData.IconColor = {1, 0.5f, 0, 1};
    View().InitTileRewarded(model);
    EXPECT_FALSE(button.GetGameObject().ActiveSelf());

    Cell& cell = *level.Words[1].Cells[2];
    View().ShowRewardedButton(cell);
    EXPECT_TRUE(button.GetGameObject().ActiveSelf());
    // The button is visible at once but becomes interactable only at the end of its growth, about
    // 0.3 s later.
    EXPECT_FALSE(button.button->Interactable());
    const Platform::Engine::Vector2 centre = cell.rect().WorldPosition();
    const Platform::Engine::Vector2 placed = button.SelfRectTransform()->WorldPosition();
    EXPECT_NEAR(placed.x, centre.x, 0.01);
    EXPECT_NEAR(placed.y, centre.y, 0.01);
    EXPECT_FLOAT_EQ(button.SelfRectTransform()->SizeDelta().x, cell.rect().GetRect().width);
    // The icon takes 0.56 of the cell's width: 56 on a cell 100 wide.
    EXPECT_FLOAT_EQ(button.iconImageRectTransform->SizeDelta().x, 0.56f * cell.rect().GetRect().width);
    // One step in, the scale is still below half; after 31 steps, 0.31 s in all, it has to be
    // exactly 1.
    Step(0.01);
    EXPECT_LT(button.SelfRectTransform()->LocalScale().x, 0.5f);
    StepFrames(30, 0.01);
    EXPECT_TRUE(button.button->Interactable());
    EXPECT_FLOAT_EQ(button.SelfRectTransform()->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(button.iconImage->GetColor().a, 1);
    button.button->Press();
    EXPECT_EQ(clicks, 1);

    View().HideRewardedButton();
    StepFrames(31, 0.01);
    EXPECT_FALSE(button.GetGameObject().ActiveSelf());
    // Hiding ends with the scale back at 1 and the icon's alpha at 0.7 instead of values left over
    // from the animation, so that the next show has a fixed state to start from.
    EXPECT_FLOAT_EQ(button.iconImage->GetColor().a, 0.7f);
    EXPECT_FLOAT_EQ(button.SelfRectTransform()->LocalScale().x, 1);
}

TEST_F(BoardViewTest, TheRewardedTileRevealsItsCellThenCallsBack) {
    Level level = CatAct();
    StartBoard<NormalBoardCreator>(level);
    Cell& cell = *level.Words[0].Cells[0];
    // The button is placed on the cell first, because the reveal also has to take it off the
    // board, which the last check confirms.
    View().ShowRewardedButton(cell);
    int completed = 0;
    View().PlayShowTileRewardedAnim(cell, [&completed, &cell] {
        EXPECT_FALSE(cell.hinted);   // the callback runs before the letter shows
        ++completed;
    }, nullptr);
    // The callback belongs to the animation and not to the call that starts it, so it comes during
    // the 0.6 s stepped next.
    EXPECT_EQ(completed, 0);
    StepFrames(60, 0.01);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(cell.hinted);
    EXPECT_TRUE(cell.LetterShown());
    EXPECT_FALSE(View()._tileRewardedButton->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Game
