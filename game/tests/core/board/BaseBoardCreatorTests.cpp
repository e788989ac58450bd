/*
 * Checks how the board creators turn a level's words into a grid of sized cells, for crossed
 * boards and for the daily lists of uncrossed words. A test sets the remote parameters, level
 * number and save data first, because the board is built from them when the new game is sent. The
 * creator writes its results into the level's own words, as cells, found states and settled forms,
 * so the tests read both the creator and the level. The later tests cover restored saves and the
 * placing of free hints. Where one test builds several boards, it calls Restart between them.
 */
#include "game/core/board/BaseBoardCreator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "game/core/board/ArenaBoardCreator.h"
#include "game/core/board/DailyBoardCreator.h"
#include "game/core/board/Letters.h"
#include "game/core/board/NormalBoardCreator.h"
#include "game/shell/events/BoardCreatedEvent.h"
#include "game/tests/support/BoardFixture.h"
#include "game/tests/support/ArenaSetup.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

constexpr float EARLY = BaseBoardCreator::EARLY_SMALL_BOARD_CELL_SIZE;
constexpr float SMALL = BaseBoardCreator::SMALL_BOARD_CELL_SIZE;
constexpr float MEDIUM = BaseBoardCreator::MEDIUM_BOARD_CELL_SIZE;
constexpr float LARGE = BaseBoardCreator::LARGE_BOARD_CELL_SIZE;
constexpr float NONE = std::numeric_limits<float>::max();

class BoardCreatorTest : public Tests::BoardFixture {
protected:
    // Each test starts from the plain remote values; a Remote call in a test then sets the one key
    // it is about.
    BoardCreatorTest() { PlainRemote(); }

    static std::vector<std::string> Texts(const std::vector<Word*>& words) {
        std::vector<std::string> texts;
        for (const Word* word : words) texts.push_back(word->V);
        return texts;
    }
    // A daily level of the given words (uncrossed: positions play no part).
    static Level Daily(const std::vector<std::string>& texts) {
        Level level;
        for (const std::string& text : texts) level.Words.push_back(MakeWord(text, Orientation::Horizontal, 0));
        level.Id = "0_0_1";
        return level;
    }
    // The holder cells' places, "x,y" each, in grid order.
    static std::vector<std::string> Holders(const BaseBoardCreator& creator) {
        // Places are returned as text, because the cells of two runs are different objects and
        // could not be compared by pointer.
        std::vector<std::string> places;
        creator.Board().ForEach([&places](const Cell& cell) {
            if (cell.cellFoundHintHolder) places.push_back(std::to_string(cell.x) + "," + std::to_string(cell.y));
        });
        return places;
    }
};

struct CellLimitCase {
    int width;
    int height;
    int gameWidth;
    float limit;
};

TEST_F(BoardCreatorTest, CellSizeLimitsFollowTheBoardWidthAndTheScreenShape) {
    // The ratios in the remarks are width over height, divided by 9/16: 1080 x 1920 gives 1, 810 x
    // 1600 gives 0.50625 / 0.5625 = 0.9, and 1536 x 2048 gives 0.75 / 0.5625 = 1.33. Column counts
    // of 2 and 8 have no limit.
    const CellLimitCase cases[] = {
        {1080, 1920, 3, EARLY},          {1080, 1920, 4, EARLY},
        {1080, 1920, 5, MEDIUM},         {1080, 1920, 6, LARGE},
        {1080, 1920, 7, LARGE},          {1080, 1920, 8, NONE},
        {1080, 1920, 2, NONE},           {810, 1600, 3, 76.888512f},   // narrow, ratio 0.9
        {1080, 2400, 3, EARLY * 1.2f},   {1080, 2400, 4, SMALL},       // narrow, ratio 0.8
        {1080, 2400, 5, MEDIUM},         {1536, 2048, 3, SMALL},       // ratio 1.33
        {1536, 2048, 4, SMALL},          {1536, 2048, 6, LARGE},
        {1188, 1920, 4, EARLY},          {1188, 1920, 3, EARLY},       // ratio 1.1
    };
    for (const CellLimitCase& c : cases) {
        Platform::Engine::Screen::SetResolution(c.width, c.height);
        EXPECT_FLOAT_EQ(BaseBoardCreator::GetCellSizeMax(c.gameWidth), c.limit)
            << c.width << "x" << c.height << " width " << c.gameWidth;
    }
}

TEST_F(BoardCreatorTest, TheCatActExampleSharesOneCellAndCentresTheHolder) {
    Level level = CatAct();
    auto& creator = MakeBoardScene<NormalBoardCreator>();
    // The recorder has to be in place before the new game is sent, or the event would be missed.
    const auto& created = RecordEvents<BoardCreatedEvent>();
    SendNewGame(level);
    EXPECT_EQ(created.size(), 1u);
    EXPECT_FLOAT_EQ(creator.CellSize(), EARLY);

    // Cells run from (0, 0) at the top left to (2, -2) cell sizes at the bottom right, so the
    // middle of the 3 x 3 board lies at (1, -1). Moving the holder by the opposite amount puts
    // that middle on its origin.
    const Platform::Engine::Vector2 holder = View().cellHolder->GetComponent<Platform::Engine::RectTransform>()->AnchoredPosition();
    EXPECT_FLOAT_EQ(holder.x, -EARLY);
    EXPECT_FLOAT_EQ(holder.y, EARLY);

    const Word& cat = level.Words[0];
    const Word& act = level.Words[1];
    const float expectedCat[][2] = {{0, 0}, {EARLY, 0}, {2 * EARLY, 0}};
    const float expectedAct[][2] = {{EARLY, 0}, {EARLY, -EARLY}, {EARLY, -2 * EARLY}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Position(*cat.Cells[i]).x, expectedCat[i][0]);
        EXPECT_FLOAT_EQ(Position(*cat.Cells[i]).y, expectedCat[i][1]);
        EXPECT_FLOAT_EQ(Position(*act.Cells[i]).x, expectedAct[i][0]);
        EXPECT_FLOAT_EQ(Position(*act.Cells[i]).y, expectedAct[i][1]);
    }
    // The crossing must be one cell object that both words point to. The controller's and the
    // view's boards are checked for the same pointer further down, so a change to the cell is seen
    // by all of them.
    Cell* shared = creator.Board().At(1, 0);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(cat.Cells[1], shared);
    EXPECT_EQ(act.Cells[0], shared);
    EXPECT_EQ(shared->intersectionCount, 2);
    EXPECT_EQ(shared->words, (std::vector<Word*>{&level.Words[0], &level.Words[1]}));
    EXPECT_EQ(shared->Letter(), "A");
    EXPECT_EQ(cat.Cells[0]->intersectionCount, 1);
    EXPECT_FLOAT_EQ(shared->CellFontSize(), EARLY / 1.44f);
    EXPECT_EQ(creator.Board().At(0, 1), nullptr);   // an empty place
    EXPECT_EQ(cat.NeighboringWords, std::vector<std::string>{"ACT"});
    EXPECT_EQ(act.NeighboringWords, std::vector<std::string>{"CAT"});
    EXPECT_EQ(Resolve<BaseBoardController>().board.At(1, 0), shared);
    EXPECT_EQ(View().Board().At(1, 0), shared);
    // The values fit the middle letter of each word: the A of CAT one cell to the right, the C of
    // ACT one cell down.
    ASSERT_EQ(creator.WordPositions().size(), 2u);
    EXPECT_FLOAT_EQ(creator.WordPositions()[0].x, EARLY);
    EXPECT_FLOAT_EQ(creator.WordPositions()[1].y, -EARLY);
}

TEST_F(BoardCreatorTest, CrossedBoardsTakeTheSmallerFitUnderTheLimit) {
    // 5 x 4 in 1000 x 800 on a screen of ratio 1.1: 200, limited to the five-column size.
    Platform::Engine::Screen::SetResolution(1188, 1920);
    Level level;
    level.Words = {MakeWord("BREAD", Orientation::Horizontal, 0)};
    level.W = 5;
    level.H = 4;
    EXPECT_FLOAT_EQ(StartBoard<NormalBoardCreator>(level, nullptr, {1000, 800}).CellSize(), MEDIUM);
}

// The width allows 800 / 8 = 100 and the height 1000 / 2 = 500. The smaller fit wins and no column
// limit cuts it.
TEST_F(BoardCreatorTest, EightColumnsHaveNoLimit) {
    Level level;
    level.Words = {MakeWord("ABCDEFGH", Orientation::Horizontal, 0)};
    level.W = 8;
    level.H = 2;
    EXPECT_FLOAT_EQ(StartBoard<NormalBoardCreator>(level, nullptr, {800, 1000}).CellSize(), 100.0f);
}

// The divide index is the last word of the left column: words 0 to 3 stand left, 4 to 6 right.
// That makes 5 + 5 columns and 4 rows.
TEST_F(BoardCreatorTest, SevenFiveLetterDailyWordsFillTwoColumns) {
    Level level = Daily({"STONE", "APPLE", "MANGO", "BERRY", "LEMON", "GRAPE", "PEACH"});
    auto& creator = StartBoard<DailyBoardCreator>(level, nullptr, {900, 1200});
    EXPECT_TRUE(creator.DividedBoard());
    EXPECT_EQ(creator.WordDivideIndex(), 3);
    EXPECT_EQ(creator.LeftSideLongestWordLength(), 5);
    EXPECT_EQ(creator.BoardWidth(), 10);
    EXPECT_EQ(creator.BoardHeight(), 4);
    const float s = creator.CellSize();
    // The two halves each move 0.15 of a cell away from the middle, so the board is 10 + 2 * 0.15
    // = 10.3 cells wide, and 900 / 10.3 = 87.3786.
    EXPECT_NEAR(s, 87.3786f, 1e-3f);
    EXPECT_EQ(Texts(creator.Words()),
              (std::vector<std::string>{"APPLE", "BERRY", "GRAPE", "LEMON", "MANGO", "PEACH", "STONE"}));
    for (std::size_t k = 0; k < creator.Words().size(); ++k) {
        const Word& word = *creator.Words()[k];
        const bool left = k <= 3;
        const float row = static_cast<float>(left ? k : k - 4);
        const Platform::Engine::Vector2 first = Position(*word.Cells[0]);
        EXPECT_NEAR(first.x, left ? -0.15f * s : 5 * s + 0.15f * s, 1e-3f) << word.V;
        EXPECT_NEAR(first.y, -1.1f * row * s, 1e-3f) << word.V;
        EXPECT_EQ(word.Cells[0]->y, static_cast<int>(row));
        EXPECT_TRUE(word.NeighboringWords.empty());
    }
}

// Six four-letter words stay in one column and a seventh divides them, while three-letter words
// divide from six on. A divided board is twice the word length wide, and its left column takes the
// odd word: 7 words need 4 rows.
TEST_F(BoardCreatorTest, UncrossedColumnsDependOnTheWordCountAndLength) {
    struct Case {
        std::vector<std::string> words;
        bool divided;
        int width;
        int height;
    };
    const Case cases[] = {
        {{"ABLE", "BAKE", "CAKE", "DALE", "EARL", "FAKE"}, false, 4, 6},
        {{"ABLE", "BAKE", "CAKE", "DALE", "EARL", "FAKE", "GALE"}, true, 8, 4},
        {{"ACE", "BEE", "CAB", "DAB", "EAR", "FAR"}, true, 6, 3},
        {{"ACE", "BEE", "CAB", "DAB", "EAR"}, false, 3, 5},
    };
    for (const Case& c : cases) {
        Restart();
        Level level = Daily(c.words);
        auto& creator = StartBoard<DailyBoardCreator>(level, nullptr, {900, 1200});
        EXPECT_EQ(creator.DividedBoard(), c.divided) << c.words.size();
        EXPECT_EQ(creator.BoardWidth(), c.width) << c.words.size();
        EXPECT_EQ(creator.BoardHeight(), c.height) << c.words.size();
        if (c.words.size() == 7) {
            // Words 4 to 6 on rows 0 to 2 of the right column.
            EXPECT_EQ(creator.Words()[4]->Cells[0]->x, 4);
            EXPECT_EQ(creator.Words()[6]->Cells[0]->y, 2);
        }
    }
}

TEST_F(BoardCreatorTest, OneColumnRowsAreCentredAsABlock) {
    Level level = Daily({"ACE", "ABLE"});
    auto& creator = StartBoard<DailyBoardCreator>(level, nullptr, {900, 1200});
    const float s = creator.CellSize();
    // ABLE first (culture order), then ACE centred half a cell in; rows 1.1 cells apart, the block centred.
    EXPECT_NEAR(Position(*creator.Words()[0]->Cells[0]).x, 0, 1e-3f);
    // With rows 1.1 cells apart, two rows take up 0.1 of a cell more than two plain ones. Half of
    // it, 0.05, moves the first row up, which leaves the second at -(1.1 - 0.05) = -1.05. ACE
    // starts at (4 - 3) / 2 = 0.5 cells.
    EXPECT_NEAR(Position(*creator.Words()[0]->Cells[0]).y, 0.05f * s, 1e-3f);
    EXPECT_NEAR(Position(*creator.Words()[1]->Cells[0]).x, 0.5f * s, 1e-3f);
    EXPECT_NEAR(Position(*creator.Words()[1]->Cells[0]).y, -(s + 0.1f * s - 0.05f * s), 1e-3f);
}

TEST_F(BoardCreatorTest, UncrossedWordsSortInTheCulturesOrder) {
    Level level = Daily({"EDGES", "ÉCLAT", "ECHOS", "ZEBRA", "ANGEL"});
    auto& creator = StartBoard<DailyBoardCreator>(level, nullptr, {900, 1200});
    // An accented letter sorts with its base letter, not after Z as its bytes would.
    EXPECT_EQ(Texts(creator.Words()), (std::vector<std::string>{"ANGEL", "ECHOS", "ÉCLAT", "EDGES", "ZEBRA"}));
    // É takes two bytes in UTF-8, so this also shows that cells are made per letter and not per
    // byte.
    EXPECT_EQ(creator.Words()[2]->Cells.size(), 5u);
}

// The save names ACT by its alternative form, so the word is found, its cells spell ATC and
// SettledOn is -1. A value of 1 stands for the main form V, and 0 for a word still open to both.
// With the threshold at 1000 the word stays Easy.
TEST_F(BoardCreatorTest, SavedWordsAndHintsAreRestored) {
    Remote("alternative_word_parameters_v2", R"({"isActive":true,"levelThreshold":1000})");
    Level level = CatAct();
    level.Words[1].A = "ATC";   // an alternative form of our own, keeping the crossing letter
    LevelSaveData save;
    save.GetFoundWords() = {"ATC"};
    save.GetHintSaveDataList() = {{0, 0}, {5, 1}, {-1, 0}, {2, 2}};   // one on a cell, one outside, one negative, one empty
    auto& creator = StartBoard<NormalBoardCreator>(level, &save);

    const Word& act = level.Words[1];
    EXPECT_TRUE(act.Found);
    EXPECT_EQ(act.SettledOn, -1);
    EXPECT_EQ(act.Difficulty, WordDifficulty::Easy);
    EXPECT_EQ(act.Cells[1]->Letter(), "T");
    EXPECT_EQ(act.Cells[2]->Letter(), "C");
    EXPECT_TRUE(act.Cells[2]->found);
    EXPECT_TRUE(act.Cells[2]->LetterShown());
    // The hint on CAT's first cell leaves CAT open: its last letter is still hidden.
    const Word& cat = level.Words[0];
    EXPECT_TRUE(cat.Cells[0]->hinted);
    // Found through ACT, which shares this cell. One hinted and one shared cell out of three are
    // not enough to complete CAT.
    EXPECT_TRUE(cat.Cells[1]->found);
    EXPECT_FALSE(cat.Found);
    EXPECT_EQ(cat.SettledOn, 1);   // settled on its main form by the hint record
    EXPECT_FALSE(creator.Board().At(2, 0)->hinted);
}

// The hints cover the three cells of CAT, which completes it without an entry among the found
// words. ACT has just its A revealed and stays open.
TEST_F(BoardCreatorTest, AWordWhoseCellsAreAllRevealedIsFoundSilently) {
    Level level = CatAct();
    LevelSaveData save;
    save.GetHintSaveDataList() = {{0, 0}, {1, 0}, {2, 0}};
    StartBoard<NormalBoardCreator>(level, &save);
    EXPECT_TRUE(level.Words[0].Found);
    EXPECT_FALSE(level.Words[1].Found);
}

// Level 5 reaches the threshold of 5, so the words turn Hard. A word with both forms open has
// health 2 and settles on neither. TCA was already swiped, which leaves its word health 1 and the
// main form; ZZZ matches no word and changes nothing.
TEST_F(BoardCreatorTest, HardWordsSettleOnTheFormNotYetSwiped) {
    Remote("alternative_word_parameters_v2", R"({"isActive":true,"levelThreshold":5})");
    SetLevelNumber(5);
    Level level = CatAct();
    level.Words[0].A = "TAC";
    level.Words[1].A = "TCA";
    LevelSaveData save;
    save.GetFoundExtraWords() = {"TCA", "ZZZ"};
    save.GetHintSaveDataList() = {{7, 7}};   // outside the grid: skipped in both steps
    StartBoard<NormalBoardCreator>(level, &save);
    EXPECT_EQ(level.Words[0].Difficulty, WordDifficulty::Hard);
    EXPECT_EQ(level.Words[0].Health, 2);
    EXPECT_EQ(level.Words[0].SettledOn, 0);
    EXPECT_EQ(level.Words[1].SettledOn, 1);   // its A was swiped as an extra word, so V is left
    EXPECT_EQ(level.Words[1].Health, 1);
}

TEST_F(BoardCreatorTest, ShortWordsHoldAFreeHintWhenTheDistributionIsZero) {
    Remote("cell_found_hint_parameters_v2",
           R"({"isActiveNormal":1,"minLevel":0,"distribution":0,"bypassParameters":{"wordThreshold":9,"threeLetterWordCount":2,"bypassDistribution":20}})");
    Level level;
    level.Words = {MakeWord("BREAD", Orientation::Horizontal, 0), MakeWord("BED", Orientation::Vertical, 0)};
    level.W = 5;
    level.H = 3;
    auto& creator = StartBoard<NormalBoardCreator>(level);
    EXPECT_EQ(creator.CellFoundHintCount(), 1);
    int holders = 0;
    // BREAD and BED share the cell at column 0, which may hold the hint as part of BED. Just the
    // cells of BREAD beyond that column are counted as misplaced.
    for (const Cell* cell : level.Words[0].Cells) holders += cell->cellFoundHintHolder && cell->x > 0 ? 1 : 0;
    EXPECT_EQ(holders, 0);   // only BED's cells (column 0) can hold it
    const auto holderCell = std::find_if(level.Words[1].Cells.begin(), level.Words[1].Cells.end(),
                                         [](const Cell* cell) { return cell->cellFoundHintHolder; });
    ASSERT_NE(holderCell, level.Words[1].Cells.end());
    EXPECT_NE((*holderCell)->cellHintIndicatorView, nullptr);
    EXPECT_EQ((*holderCell)->cellHintIndicatorView->ParentCell(), *holderCell);
}

// The minimum level is inclusive: 9 is too low and 10 is enough. The normal switch is on and the
// daily one off, so the daily board has no holders.
TEST_F(BoardCreatorTest, HoldersNeedTheModeSwitchAndTheMinimumLevel) {
    Remote("cell_found_hint_parameters_v2", R"({"isActiveNormal":1,"isActiveDaily":0,"minLevel":10,"distribution":0})");
    Level level = CatAct();
    SetLevelNumber(9);
    EXPECT_FALSE(StartBoard<NormalBoardCreator>(level).CellFoundHintActive());
    Restart();
    SetLevelNumber(10);
    EXPECT_TRUE(StartBoard<NormalBoardCreator>(level).CellFoundHintActive());
    Restart();
    EXPECT_FALSE(StartBoard<ArenaBoardCreator>(level).CellFoundHintActive());
    Restart();
    Level daily = Daily({"ACE", "BEE"});
    EXPECT_FALSE(StartBoard<DailyBoardCreator>(daily).CellFoundHintActive());
}

TEST_F(BoardCreatorTest, APackagedLevelPlacesItsHoldersOnTheSameLettersEveryRun) {
    Remote("cell_found_hint_parameters_v2",
           R"({"isActiveNormal":1,"minLevel":0,"distribution":60,"bypassParameters":{"wordThreshold":3,"threeLetterWordCount":9,"bypassDistribution":60}})");
    SetLevelNumber(8629);
    Level first = PackagedLevel("Levels/English/8629");
    auto& creator = StartBoard<NormalBoardCreator>(first);
    // Kept as text before the Restart. The level is also loaded afresh for the second run, because
    // the first board has written its cells and states into the first copy.
    const std::vector<std::string> holders = Holders(creator);
    EXPECT_FALSE(holders.empty());
    Restart();
    Level second = PackagedLevel("Levels/English/8629");
    EXPECT_EQ(Holders(StartBoard<NormalBoardCreator>(second)), holders);
    // Every word's cells spell it, crossings agree, and each cell lists the words through it.
    for (const Word& word : second.Words) {
        const std::vector<std::string> letters = SplitLetters(word.V);
        ASSERT_EQ(word.Cells.size(), letters.size());
        for (std::size_t i = 0; i < letters.size(); ++i) {
            EXPECT_EQ(word.Cells[i]->Letter(), letters[i]) << word.V;
            // The invariant for crossings: a cell's count equals the number of words it lists, 1
            // for a plain cell and 2 for a crossing of two words.
            EXPECT_EQ(word.Cells[i]->intersectionCount, static_cast<int>(word.Cells[i]->words.size()));
        }
    }
}

TEST_F(BoardCreatorTest, ArenaAndDailySeedsComeFromTheirOwnNumbers) {
    Remote("cell_found_hint_parameters_v2", R"({"isActiveNormal":1,"isActiveDaily":1,"minLevel":0,"distribution":50})");
    Tests::StoreArenaData(Resolve<ArenaService>(), {.ArenaLevel = 3});
    Level level = PackagedLevel("Levels/English/8629");
    EXPECT_EQ(StartBoard<ArenaBoardCreator>(level).LevelRandomSeed(), 3);
    Restart();
    // The scene is made first and the game sent separately, because the level has to come from the
    // daily service, under a name set beforehand. The seed is the leading 3 of 3_1_2.
    auto& creator = MakeBoardScene<DailyBoardCreator>({900, 1200});
    auto& service = Resolve<Tests::TestDailyLevelService>();
    service.name = "3_1_2";
    Level* daily = service.GetLevel("");
    ASSERT_NE(daily, nullptr);
    SendNewGame(*daily);
    EXPECT_EQ(creator.LevelRandomSeed(), 3);
    EXPECT_FALSE(creator.Board().Empty());
}

// The first row of the table is [0,2], and with one completed stage its second entry applies: two
// hints. They go to the last two words in sorted order, BAKE and CAKE, so ABLE keeps its first
// cell hidden.
TEST_F(BoardCreatorTest, DailyStartingHintsRevealTheLastWordsFirstCells) {
    Remote("daily_starting_hint_parameters_v2", R"({"isActive":1,"hintCountArrays":[[0,2],[5,5]]})");
    Remote("cell_found_hint_parameters_v2", R"({"isActiveDaily":1,"minLevel":0})");
    auto& daily = Resolve<DailyGameService>();
    daily.Data().CompletedStageCount = 1;
    Level level = Daily({"ABLE", "BAKE", "CAKE"});
    auto& creator = StartBoard<DailyBoardCreator>(level, nullptr, {900, 1200});
    const auto& words = creator.Words();
    EXPECT_FALSE(words[0]->Cells[0]->found);
    for (const Word* word : {words[1], words[2]}) {
        EXPECT_TRUE(word->Cells[0]->found);
        EXPECT_TRUE(word->Cells[0]->LetterShown());
        EXPECT_FALSE(word->Cells[0]->cellFoundHintHolder);
    }
    // Every four-letter daily word holds a free hint; a revealed first cell hands it on to the second.
    EXPECT_EQ(creator.CellFoundHintCount(), 3);
}

// An area of 0 x 0 leaves the cells no room, so they share one position. The first cell of CAT and
// the last of ACT are then found without a save or a hint.
TEST_F(BoardCreatorTest, CellsOnOneSpotCollapseIntoFoundCells) {
    Level level = CatAct();
    StartBoard<NormalBoardCreator>(level, nullptr, {0, 0});
    EXPECT_TRUE(level.Words[0].Cells[0]->found);
    EXPECT_TRUE(level.Words[1].Cells[2]->found);
}

}  // namespace
}  // namespace Game
