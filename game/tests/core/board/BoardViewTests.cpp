#include "game/core/board/BoardView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/core/board/NormalBoardCreator.h"
#include "game/shell/events/LevelBeginEvent.h"
#include "game/tests/support/BoardFixture.h"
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
        auto channel = [&color](float value) { return static_cast<int>(value * color.a * 255.0f + 0.5f); };
        return {static_cast<std::uint8_t>(channel(color.r)), static_cast<std::uint8_t>(channel(color.g)),
                static_cast<std::uint8_t>(channel(color.b)), 255};
    }
    static void ExpectNear(Color32 actual, Color32 expected, const std::string& where) {
        EXPECT_NEAR(actual.r, expected.r, 3) << where;
        EXPECT_NEAR(actual.g, expected.g, 3) << where;
        EXPECT_NEAR(actual.b, expected.b, 3) << where;
    }
    // A screen pixel inside the cell, `fx` and `fy` of its side from its lower-left corner.
    static Color32 CellPixel(const Platform::Engine::Texture2D& frame, const Cell& cell, float fx, float fy) {
        const Platform::Engine::Rect area = cell.rect().WorldRect();
        return Platform::Engine::Tests::ScreenPixel(frame, static_cast<int>(area.x + fx * area.width),
                                                    static_cast<int>(area.y + fy * area.height));
    }
};

TEST_F(BoardViewTest, APackagedLevelsBoardIsDrawnCellByCell) {
    SetLevelNumber(100);   // not the tutorial level
    Level level = PackagedLevel("Levels/English/100");
    LevelSaveData save;
    save.GetFoundWords() = {level.Words[0].V};   // the seed word shown found
    auto& creator = StartBoard<NormalBoardCreator>(level, &save, {900, 700});
    Current().SendEvent(LevelBeginEvent{}, nullptr);
    StepFrames(90, 1.0 / 60.0);   // every tile has faded in
    ASSERT_FALSE(Resolve<SoundManager>().played.empty());
    EXPECT_EQ(Resolve<SoundManager>().played.back(), "PlayLevelStart");

    auto frame = Platform::Engine::Tests::RenderOffscreen();
    if (const char* picture = std::getenv("SOVI_BOARD_PICTURE")) frame->SavePng(picture);

    ColorProvider& colors = Resolve<ColorProvider>();
    const Color32 filled = OverBlack(colors.GetColor(ColorType::GameplayFilledTileBgPr));
    const Color32 empty = OverBlack(colors.GetColor(ColorType::GameplayEmptyTile));
    const Word& seed = level.Words[0];
    for (const Cell* cell : seed.Cells) {
        ExpectNear(CellPixel(*frame, *cell, 0.06f, 0.06f), filled, "found tile " + cell->Letter());
        EXPECT_TRUE(cell->LetterShown());
        // The letter is drawn in the filled text colour (white) somewhere across the cell's middle.
        bool letterSeen = false;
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
        if (cell.found) return;
        ++emptyCells;
        ExpectNear(CellPixel(*frame, cell, 0.5f, 0.5f), empty, "empty tile " + std::to_string(cell.x) + "," + std::to_string(cell.y));
    });
    EXPECT_GT(emptyCells, 0);
    // An empty place of the grid shows the background.
    for (int x = 0; x < creator.BoardWidth(); ++x) {
        for (int y = 0; y < creator.BoardHeight(); ++y) {
            if (creator.Board().At(x, y) != nullptr) continue;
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
    EXPECT_FLOAT_EQ(cell.bg->GetColor().a, 0);
    EXPECT_FLOAT_EQ(cell.text->GetColor().a, 0);
    EXPECT_TRUE(cell.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Game
