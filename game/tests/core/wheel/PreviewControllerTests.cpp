#include "game/core/wheel/PreviewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/levels/Cell.h"
#include "game/core/wheel/LetterLayoutGroup.h"
#include "game/core/wheel/PreviewTile.h"
#include "game/shell/events/ExtraWordFoundAnimationEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/tests/support/WheelScene.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

// The preview of the wheel context, fed by real swipes through the writer and the word controller.
class PreviewControllerTest : public Tests::WheelScene {
protected:
    PreviewController& Preview() { return Wheel<PreviewController>(); }
    Vector2 PlateSize() { return Preview().background->SizeDelta(); }
    float RowWidth() { return Preview().wordContainer->GetComponent<LetterLayoutGroup>()->GetTotalWidth(); }
    float PreviewX() { return Preview().preview->AnchoredPosition().x; }
    float GroupAlpha() { return Preview().previewCg->Alpha(); }
    // Presses on the first slot and drags over the others, without releasing.
    void Spell(const std::vector<int>& slots) {
        Press(LetterAt(slots[0]));
        for (std::size_t i = 1; i < slots.size(); ++i) MoveTo(LetterAt(slots[i]));
    }
    // Cells for the first word, one per letter, spread over the top of the screen.
    std::vector<Cell*> CellsForFirstWord() {
        auto cells = GiveCells(level_.Words[0], level_.Words[0].V.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i]->GetGameObject().SetPosition({200.0f + 100.0f * static_cast<float>(i), 1600, 0});
            cells[i]->_fontSize = 40;
        }
        return cells;
    }
};

TEST_F(PreviewControllerTest, ThePlateGrowsFromItsFirstLetterAndFitsEachChange) {
    BeginWheel("CATS", {"CATS"});
    Press(LetterAt(0));
    const float full = RowWidth() + PreviewController::BACKGROUND_PADDING;
    EXPECT_NEAR(PlateSize().x, 0.85f * full, 2);
    EXPECT_NEAR(PlateSize().y, 0.85f * 80, 2);
    EXPECT_LT(Preview().bg->GetColor().a, 0.2f);  // fading in over 0.15 s
    StepFrames(14);
    EXPECT_FLOAT_EQ(PlateSize().x, full);
    EXPECT_FLOAT_EQ(PlateSize().y, 80);
    EXPECT_FLOAT_EQ(Preview().bg->GetColor().a, 1);

    MoveTo(LetterAt(1));
    StepFrames(14);
    EXPECT_EQ(Preview().GetPreviewWord(), "CA");
    EXPECT_FLOAT_EQ(PlateSize().x, RowWidth() + 60);
    MoveTo(LetterAt(0));  // taking back shrinks the plate to fit
    StepFrames(14);
    EXPECT_EQ(Preview().GetPreviewWord(), "C");
    EXPECT_FLOAT_EQ(PlateSize().x, full);
    Release();
}

TEST_F(PreviewControllerTest, AFoundWordFliesLetterByLetterIntoItsCells) {
    level_.L = "PLANETS";
    level_.Words = {MakeWord("PLANETS")};
    const auto cells = CellsForFirstWord();
    BeginWheel();
    Spell({0, 1, 2, 3, 4, 5, 6});
    const std::vector<Piece*> pieces = Preview().Pieces();
    ASSERT_EQ(pieces.size(), 7u);
    Release();  // one frame: the first letter is already on its way
    EXPECT_TRUE(Preview().Pieces().empty());
    std::vector<Vector3> from;
    for (Piece* piece : pieces) from.push_back(piece->GetGameObject().Position());
    StepFrames(17);  // 0.30 s in: the last letter leaves now
    EXPECT_EQ(pieces[6]->GetGameObject().Position().x, from[6].x);
    EXPECT_NE(pieces[5]->GetGameObject().Position().x, from[5].x);
    StepFrames(19);  // 0.62 s: still flying
    EXPECT_TRUE(pieces[6]->GetGameObject().ActiveSelf());
    StepFrames(4);   // 0.68 s: landed and back in the pool
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_FALSE(pieces[i]->GetGameObject().ActiveSelf()) << i;
        EXPECT_TRUE(cells[i]->found) << i;
    }
    EXPECT_EQ(level_.Words[0].Found, true);
}

TEST_F(PreviewControllerTest, APieceLandsExactlyOnItsCellWithTheCellsFontSize) {
    level_.L = "CATS";
    level_.Words = {MakeWord("CATS")};
    const auto cells = CellsForFirstWord();
    BeginWheel();
    Spell({0, 1, 2, 3});
    Piece* last = Preview().Pieces().back();
    Release();
    Vector3 landedAt;
    int landedFont = 0;
    int frames = 0;
    for (; frames < 60 && last->GetGameObject().ActiveSelf(); ++frames) {
        landedAt = last->GetGameObject().Position();
        landedFont = last->textComponent->FontSize();
        Step();
    }
    EXPECT_NEAR(frames, 31, 1);  // 0.15 s stagger + 0.35 s flight + the landing frame
    EXPECT_NEAR(landedAt.x, cells[3]->GetGameObject().Position().x, 1e-3);
    EXPECT_NEAR(landedAt.y, 1600, 1e-3);
    EXPECT_EQ(landedFont, 40);
}

TEST_F(PreviewControllerTest, TheAlternativeFormFliesAndACrossingWordLeavesThePreviewAlone) {
    level_.L = "STAR";
    level_.Words = {MakeWord("STAR", "RATS", WordDifficulty::Easy)};
    CellsForFirstWord();
    BeginWheel();
    // The tutorial order lays out S T A R: R A T S is slots 3 2 1 0.
    Spell({3, 2, 1, 0});
    const std::vector<Piece*> pieces = Preview().Pieces();
    Release();
    StepFrames(40);
    for (Piece* piece : pieces) EXPECT_FALSE(piece->GetGameObject().ActiveSelf());

    Preview().SetToInitialState();
    Current().SendEvent(WordFoundEvent{{}, &level_.Words[0], true}, nullptr);  // from a crossing word
    EXPECT_TRUE(Preview().Pieces().empty());
}

TEST_F(PreviewControllerTest, AMissShakesAndFadesAndANewPickStopsIt) {
    BeginWheel("CATS", {"CATS"});
    Spell({3, 2, 1});
    Release();
    StepFrames(3);  // 0.05 s: at the shake's first stop
    EXPECT_NEAR(PreviewX(), 3, 0.3f);
    StepFrames(9);  // 0.2 s: on the way to -5
    EXPECT_LT(PreviewX(), 0);
    Press(LetterAt(0));  // a new word during the shake: back at x 0, opaque, one piece
    EXPECT_FLOAT_EQ(PreviewX(), 0);
    EXPECT_FLOAT_EQ(GroupAlpha(), 1);
    EXPECT_EQ(Preview().GetPreviewWord(), "C");
    StepFrames(30);
    EXPECT_FLOAT_EQ(PreviewX(), 0);
    EXPECT_EQ(Preview().Pieces().size(), 1u);  // the old shake's completion did not take it
    Release();

    Spell({3, 2, 1});
    Release();
    StepFrames(30);  // shake (0.36 s) and fade (0.2 s after 0.2 s) over
    EXPECT_FLOAT_EQ(GroupAlpha(), 0);
    EXPECT_FLOAT_EQ(PreviewX(), 0);
    EXPECT_TRUE(Preview().Pieces().empty());
}

TEST_F(PreviewControllerTest, ATooShortWordVanishesAtOnce) {
    BeginWheel("CATS", {"CATS"});
    Spell({0, 1});
    Release();
    EXPECT_FLOAT_EQ(GroupAlpha(), 0);
    EXPECT_TRUE(Preview().Pieces().empty());
    EXPECT_FLOAT_EQ(PreviewX(), 0);
}

TEST_F(PreviewControllerTest, AnExtraWordCollapsesInPlaceUntilTheNextWord) {
    level_.SetOtherWords({"CAST"});
    BeginWheel("CATS", {"CATS"});
    const auto& flights = RecordEvents<ExtraWordFoundAnimationEvent>();
    Spell({0, 1, 3, 2});
    Release();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].PreviewRectTransform, Preview().preview);
    StepFrames(30);
    EXPECT_FLOAT_EQ(PlateSize().x, 60);
    EXPECT_FLOAT_EQ(PlateSize().y, 60);
    EXPECT_EQ(Preview().Pieces().size(), 4u);  // invisible until the next word starts
    Press(LetterAt(0));
    EXPECT_EQ(Preview().Pieces().size(), 1u);
    Release();
}

}  // namespace
}  // namespace Game
