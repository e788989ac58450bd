/*
 * Checks how a Word reads its position and orientation codes, chooses between its main form V and
 * alternative form A, and loses Health as swipes arrive. SettledOn is 1 for V, -1 for A and 0
 * while the word is open. Settling, finding and answering swipes all work on this shared state, so
 * the order of calls matters and the answers to a swipe can change what the next one gets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/levels/Cell.h"
#include "game/core/levels/Word.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"

namespace Game {
namespace {

// The forms are set before the difficulty because SetWordDifficulty looks at A: with A empty, even
// Hard falls back to Default with Health 1.
Word MakeWord(std::string v, std::string a, WordDifficulty difficulty) {
    Word word;
    word.V = std::move(v);
    word.A = std::move(a);
    word.SetWordDifficulty(difficulty);
    return word;
}

TEST(Word, PositionAndOrientationFromTheirCodes) {
    Word word;
    // The code holds x times 100 plus y: 1203 gives 12 and 3.
    word.C = 1203;
    EXPECT_EQ(word.X(), 12);
    EXPECT_EQ(word.Y(), 3);
    const struct {
        Orientation o;
        bool horizontal, vertical, bonus;
    } cases[] = {{Orientation::Horizontal, true, false, false},
                 {Orientation::Vertical, false, true, false},
                 {Orientation::BonusHorizontal, true, false, true},
                 {Orientation::BonusVertical, false, true, true}};
    for (const auto& c : cases) {
        word.O = c.o;
        EXPECT_EQ(word.IsHorizontal(), c.horizontal) << static_cast<int>(c.o);
        EXPECT_EQ(word.IsVertical(), c.vertical) << static_cast<int>(c.o);
        EXPECT_EQ(word.B(), c.bonus) << static_cast<int>(c.o);
    }
}

TEST(Word, DifficultyNeedsAnAlternativeForm) {
    Word plain = MakeWord("OCEAN", "", WordDifficulty::Hard);
    EXPECT_EQ(plain.Difficulty, WordDifficulty::Default);
    EXPECT_EQ(plain.Health, 1);
    // Health is the number of swipes an open word needs, so Hard starts at 2 where Easy starts at
    // 1.
    Word hard = MakeWord("COLOR", "COLOUR", WordDifficulty::Hard);
    EXPECT_EQ(hard.Difficulty, WordDifficulty::Hard);
    EXPECT_EQ(hard.Health, 2);
    Word easy = MakeWord("COLOR", "COLOUR", WordDifficulty::Easy);
    EXPECT_EQ(easy.Health, 1);
}

TEST(Word, SetFoundSettlesOnTheGivenForm) {
    Word word = MakeWord("GREY", "GRAY", WordDifficulty::Easy);
    // An empty text stands for no particular form and settles the word on V.
    word.SetFound("");
    EXPECT_TRUE(word.Found);
    EXPECT_EQ(word.SettledOn, 1);
    EXPECT_EQ(word.Health, 0);
    EXPECT_EQ(word.GetValue(), "GREY");

    Word other = MakeWord("GREY", "GRAY", WordDifficulty::Easy);
    other.SetFound("GRAY");
    EXPECT_EQ(other.SettledOn, -1);
    EXPECT_EQ(other.GetValue(), "GRAY");
}

TEST(Word, SettleWordOnlyWhileOpen) {
    Word word = MakeWord("GREY", "GRAY", WordDifficulty::Hard);
    // Settling costs an open Hard word one Health, from 2 to 1.
    word.SettleWord(-1);
    EXPECT_EQ(word.SettledOn, -1);
    EXPECT_EQ(word.Health, 1);
    // Health is raised again by hand so that a second settling would show; the word is already
    // settled, so neither value moves.
    word.Health = 2;
    word.SettleWord(1);
    EXPECT_EQ(word.SettledOn, -1);
    EXPECT_EQ(word.Health, 2);
}

// One swipe after another on the same word: what ShouldGoToExtra and then IsSameWord answer (the
// order the word controller asks them in) and the Health left.
struct Swipe {
    std::string text;
    bool extra;
    bool same;
    int health;
};
struct SwipeCase {
    const char* name;
    WordDifficulty difficulty;
    int settledOn;
    std::vector<Swipe> swipes;
};

class WordSwipeTest : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(WordSwipeTest, AnswersFollowTheDifficultyRules) {
    const SwipeCase& c = GetParam();
    Word word = MakeWord("GREY", "GRAY", c.difficulty);
    // Zero leaves the word open. Settling takes one Health from a Hard word, so HardSettledOnV
    // begins its swipes at 1.
    if (c.settledOn != 0) word.SettleWord(c.settledOn);
    if (c.difficulty == WordDifficulty::Hard && c.settledOn == 0) {
        EXPECT_EQ(word.Health, 2);
    }
    for (std::size_t i = 0; i < c.swipes.size(); ++i) {
        const Swipe& s = c.swipes[i];
        SCOPED_TRACE(std::to_string(i) + " " + s.text);
        // The word is not reset between swipes, and the two questions must keep this order. For an
        // open Hard word GREY first goes to extra and lowers Health from 2 to 1; GRAY then finds
        // the word and leaves 0.
        EXPECT_EQ(word.ShouldGoToExtra(s.text), s.extra);
        EXPECT_EQ(word.IsSameWord(s.text), s.same);
        EXPECT_EQ(word.Health, s.health);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordSwipeTest,
    ::testing::Values(
        SwipeCase{"DefaultOnlyMain", WordDifficulty::Default, 0, {{"GRAY", false, false, 1}, {"GREY", false, true, 1}}},
        SwipeCase{"EasyOpenEitherForm", WordDifficulty::Easy, 0, {{"GRAY", false, true, 1}, {"GREY", false, true, 1}}},
        SwipeCase{"EasySettledOnA", WordDifficulty::Easy, -1, {{"GREY", true, false, 1}, {"GRAY", false, true, 1}}},
        SwipeCase{"EasySettledOnV", WordDifficulty::Easy, 1, {{"GRAY", true, false, 1}, {"GREY", false, true, 1}}},
        SwipeCase{"HardOpenSecondSwipeFinds", WordDifficulty::Hard, 0,
                  {{"GREY", true, false, 1}, {"GRAY", false, true, 0}}},
        SwipeCase{"HardOpenSameFormTwice", WordDifficulty::Hard, 0, {{"GREY", true, false, 1}, {"GREY", false, true, 0}}},
        SwipeCase{"HardSettledOnV", WordDifficulty::Hard, 1, {{"GRAY", true, false, 1}, {"GREY", false, true, 1}}},
        SwipeCase{"OtherTextsNever", WordDifficulty::Hard, 0, {{"GREYS", false, false, 2}, {"", false, false, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

using WordCellsTest = Tests::GameFixture;

// Cells are components of game objects, so this test needs the game fixture. The word holds plain
// pointers to them, and the cells must still exist when SetFound marks them.
TEST_F(WordCellsTest, FoundWordMarksItsCellsFound) {
    Word word = MakeWord("CAT", "", WordDifficulty::Default);
    std::vector<Cell*> cells;
    for (int i = 0; i < 3; ++i) {
        Cell& cell = Platform::Engine::GameObject::Create("Cell").AddComponent<Cell>();
        // Only the middle cell starts hinted, so the check below covers both clearing a hint and
        // leaving the others without one.
        cell.hinted = i == 1;
        cells.push_back(&cell);
    }
    word.Cells = cells;
    word.SetFound("CAT");
    for (Cell* cell : cells) {
        EXPECT_TRUE(cell->found);
        EXPECT_FALSE(cell->hinted);
    }
}

}  // namespace
}  // namespace Game
