/*
 * Drives the board controller through events: a test starts a level, sends a request or spells a
 * word, and reads the events recorded in reply. A hint has two steps. The request reserves a cell,
 * which sets preHinted, and sends a used event; the cell turns hinted when that event's OnComplete
 * is called, which the tests do by hand. Landing can complete words and, on a holder cell, send a
 * further free hint. The other tests cover restored saves, the last-word highlight, rewarded
 * tiles, pooling and the daily praise.
 */
#include "game/core/board/GameBoardController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/core/board/DailyBoardCreator.h"
#include "game/core/board/DailyGameBoardController.h"
#include "game/core/board/NormalBoardCreator.h"
#include "game/core/words/BaseWordController.h"
#include "game/daily/StreakService.h"
#include "game/shell/events/FeedbackMessageEvent.h"
#include "game/shell/events/HintButtonPressedEvent.h"
#include "game/shell/events/HintUsedEvent.h"
#include "game/shell/events/MultipleHintButtonPressedEvent.h"
#include "game/shell/events/MultipleHintUsedEvent.h"
#include "game/shell/events/TileRewardPlayAnimationEvent.h"
#include "game/shell/events/TileRewardSuccessEvent.h"
#include "game/shell/events/TileRewardedReadyToShowEvent.h"
#include "game/shell/events/TileRewardedShowOnBoardEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/tests/support/BoardFixture.h"
#include "platform/engine/Random.h"
#include "platform/engine/ui/Image.h"

namespace Game {
namespace {

using Place = std::pair<int, int>;
using Difficulty = GameBoardController::HintDifficulty;

class GameBoardControllerTest : public Tests::BoardFixture {
protected:
    GameBoardControllerTest() { PlainRemote(); }

    // The daily test at the end sets the streak before its scene is made, so the service has to be
    // in the project context already.
    void InstallProject(Context& context) override {
        BoardFixture::InstallProject(context);
        context.Register<StreakService>().FromNew();
    }

    // CAT across the middle row, BAD down the middle column: they cross at A (1,1); BAD's first
    // cell (1,0) crosses nothing.
    static Level Cross() {
        Level level;
        level.L = "CATBD";
        level.Words = {MakeWord("CAT", Orientation::Horizontal, 1), MakeWord("BAD", Orientation::Vertical, 100)};
        level.W = 3;
        level.H = 3;
        level.Id = "2";
        return level;
    }

    // The difficulty is written to the remote values as the enumerator's number, before the board
    // starts, so that the controller works with it. The level is taken by reference and must
    // outlive the board: the controller keeps pointers to its words and marks them found in place.
    GameBoardController& Start(Level& level, Difficulty difficulty = Difficulty::Easy, ISaveData* save = nullptr) {
        Remote("hint_difficulty_parameter", std::to_string(static_cast<int>(difficulty)));
        StartBoard<NormalBoardCreator>(level, save);
        return Controller();
    }
    // A dynamic_cast to a reference throws when the type does not fit, so a context with another
    // kind of controller stops the test here.
    GameBoardController& Controller() { return dynamic_cast<GameBoardController&>(Resolve<BaseBoardController>()); }
    // Use this only for places that hold a cell: the grid gives null for its empty places, and the
    // result is dereferenced at once.
    Cell& At(int x, int y) { return *Controller().board.At(x, y); }
    // No grid place is (-1, -1), so a missing cell shows up as a failed comparison with a readable
    // value and not as a null access.
    static Place PlaceOf(const Cell* cell) { return cell != nullptr ? Place{cell->x, cell->y} : Place{-1, -1}; }
    static std::vector<Place> Places(const std::vector<Cell*>& cells) {
        std::vector<Place> places;
        for (const Cell* cell : cells) places.push_back(PlaceOf(cell));
        return places;
    }
    void PressHint(HintUsageSource source = HintUsageSource::HintButton) {
        Current().SendEvent(HintButtonPressedEvent{{}, nullptr, source, {}}, nullptr);
    }
    void PressMultipleHint() {
        Current().SendEvent(MultipleHintButtonPressedEvent{{}, nullptr, MultipleHintUsageSource::MultipleHintButton, {}, false},
                            nullptr);
    }
    void Spell(const std::string& text) { Resolve<BaseWordController>().CheckWord(text, false); }
};

// The single hint's cell on the crossing board, first with nothing revealed and then after the
// seed's first cell is reserved.
struct HintRuleCase {
    Difficulty difficulty;
    Place first;
    Place second;
};
class HintRuleTest : public GameBoardControllerTest, public ::testing::WithParamInterface<HintRuleCase> {};

TEST_P(HintRuleTest, EasyPrefersCrossingsAndDefaultFirstCells) {
    Level level = Cross();
    GameBoardController& controller = Start(level, GetParam().difficulty);
    EXPECT_EQ(controller.GetHintDifficulty(), GetParam().difficulty);
    // Both difficulties begin with the first cell of the seed CAT, (0, 1). They part on the second
    // hint: Easy goes to the crossing A at (1, 1), Default to the first cell of BAD at (1, 0).
    Cell* first = controller.GetHintCell();
    EXPECT_EQ(PlaceOf(first), GetParam().first);
    // Reserving is enough to take a cell out of the choice. Otherwise a second request made before
    // the first hint lands would pick the same cell again.
    first->SetPreHinted();
    EXPECT_EQ(PlaceOf(controller.GetHintCell()), GetParam().second);
}
INSTANTIATE_TEST_SUITE_P(Difficulties, HintRuleTest,
                         ::testing::Values(HintRuleCase{Difficulty::Easy, {0, 1}, {1, 1}},
                                           HintRuleCase{Difficulty::Default, {0, 1}, {1, 0}}));

TEST_F(GameBoardControllerTest, HardPicksAHintableCellFromARandomPlaceAndNoneWhenNoneIsLeft) {
    Level level = Cross();
    GameBoardController& controller = Start(level, Difficulty::Hard);
    std::set<Place> picked;
    for (int seed = 0; seed < 40; ++seed) {
        // Fixed seeds make the picks repeatable, so the count of different places below does not
        // change from run to run.
        Platform::Engine::Random::InitState(seed);
        Cell* cell = controller.GetHintCell();
        ASSERT_NE(cell, nullptr);
        picked.insert(PlaceOf(cell));
    }
    EXPECT_GT(picked.size(), 2u);   // not always the same cell
    // With one of the five cells left, the search must reach (2, 1) from whatever place it starts
    // at. This covers the case where the random start falls on a cell that cannot be hinted.
    controller.board.ForEach([](Cell& cell) {
        if (!(cell.x == 2 && cell.y == 1)) cell.found = true;
    });
    EXPECT_EQ(PlaceOf(controller.GetHintCell()), (Place{2, 1}));
    At(2, 1).hinted = true;
    EXPECT_EQ(controller.GetHintCell(), nullptr);
}

TEST_F(GameBoardControllerTest, AHintIsReservedSentAndCountsWhenItLands) {
    Level level = CatAct();
    GameBoardController& controller = Start(level);
    const auto& used = RecordEvents<HintUsedEvent>();
    const auto& found = RecordEvents<WordFoundEvent>();
    PressHint();
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(PlaceOf(used[0].hintCell), (Place{0, 0}));
    EXPECT_EQ(used[0].source, HintUsageSource::HintButton);
    EXPECT_TRUE(At(0, 0).preHinted);
    // The word is settled on its main form when the cell is reserved, before the hint lands, so
    // the letter to be shown is already decided.
    EXPECT_EQ(level.Words[0].SettledOn, 1);
    EXPECT_FALSE(At(0, 0).hinted);
    used[0].OnComplete();
    EXPECT_TRUE(At(0, 0).hinted);
    // Only one of CAT's three cells is revealed, so the landing completes nothing.
    EXPECT_TRUE(found.empty());

    // The word's other cells revealed too: the landing hint completes it.
    At(1, 0).hinted = true;
    At(1, 1).found = true;
    At(1, 2).found = true;   // (2, 0) is the only hintable cell left
    // With a single hintable cell left, the choice is certain whatever the difficulty's rule.
    PressHint();
    ASSERT_EQ(used.size(), 2u);
    EXPECT_EQ(PlaceOf(used[1].hintCell), (Place{2, 0}));
    used[1].OnComplete();   // CAT is complete, and with it ACT, whose cells were all revealed
    EXPECT_EQ(found.size(), 2u);
    EXPECT_TRUE(level.Words[0].Found);
    EXPECT_TRUE(level.Words[1].Found);
    EXPECT_EQ(controller.wordsLeft, 0);
}

TEST_F(GameBoardControllerTest, ARequestTheBoardCannotServeSendsNothing) {
    Level level = CatAct();
    GameBoardController& controller = Start(level);
    const auto& used = RecordEvents<HintUsedEvent>();
    const auto& multiple = RecordEvents<MultipleHintUsedEvent>();
    // The flags are set on the cells directly, so the words themselves stay unfound and the
    // requests still come in the middle of a level, only with nothing to choose.
    controller.board.ForEach([](Cell& cell) { cell.found = true; });
    PressHint();
    PressMultipleHint();
    EXPECT_TRUE(used.empty());
    EXPECT_TRUE(multiple.empty());
}

TEST_F(GameBoardControllerTest, HolderCellsReleaseOneFreeHintEachAlsoWhenAHintLandsOnOne) {
    Level level = Cross();
    Start(level);
    const auto& used = RecordEvents<HintUsedEvent>();
    At(0, 1).cellFoundHintHolder = true;
    At(2, 1).cellFoundHintHolder = true;
    // CAT opens the whole middle row, which leaves (1, 0) and (1, 2) hidden: just enough cells for
    // the two free hints.
    Spell("CAT");   // two holders in the found word: two free hints
    ASSERT_EQ(used.size(), 2u);
    for (const HintUsedEvent& hint : used) EXPECT_EQ(hint.source, HintUsageSource::CellFound);
    EXPECT_FALSE(At(0, 1).cellFoundHintHolder);
    EXPECT_FALSE(At(2, 1).cellFoundHintHolder);
    // BAD's cells were chosen (CAT's are found), and the holder's own rectangle is the origin.
    EXPECT_EQ(used[0].hintButtonRectTransform, &At(0, 1).rect());

    // A free hint that lands on a holder releases the holder's hint in turn.
    Level second = Cross();
    // The first level's words are already marked found, so the second half works on a fresh level
    // in a new scene, with a new recording.
    Restart();
    Start(second);
    const auto& chain = RecordEvents<HintUsedEvent>();
    At(0, 1).cellFoundHintHolder = true;   // the seed's first cell: the first hint lands there
    PressHint();
    ASSERT_EQ(chain.size(), 1u);
    // The holder gives up its hint when the first one lands, not when its cell is reserved: one
    // event before this call, two after it.
    chain[0].OnComplete();
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[1].source, HintUsageSource::CellFound);
    // (0, 1) is hinted by now, so Easy moves on to the crossing at (1, 1).
    EXPECT_EQ(PlaceOf(chain[1].hintCell), (Place{1, 1}));
    EXPECT_FALSE(At(0, 1).cellFoundHintHolder);
}

TEST_F(GameBoardControllerTest, AMultipleHintTakesEveryHintableCellWhenFourOrFewerAreLeft) {
    Level level = CatAct();
    GameBoardController& controller = Start(level);
    // Two of the five cells are found, which leaves three for a request of four. They are returned
    // as they are, with no cell repeated to make up the number.
    At(1, 1).found = true;
    At(1, 2).found = true;
    EXPECT_EQ(Places(controller.GetMultipleHintCells(4)), (std::vector<Place>{{0, 0}, {1, 0}, {2, 0}}));
}

TEST_F(GameBoardControllerTest, AMultipleHintTakesTheSeedCellOtherFirstCellsThenFillsUp) {
    Level level = PackagedLevel("Levels/English/8629");   // 10 words
    GameBoardController& controller = Start(level);
    // LongestWordLength holds a spelling and not a number; the seed is the word whose main form
    // equals it. The result is dereferenced unchecked, so the chosen level must contain such a
    // word.
    const Word* seed = *std::find_if(controller.words.begin(), controller.words.end(),
                                     [&level](const Word* word) { return word->V == level.LongestWordLength; });
    // A set, because two words can begin in the same cell.
    std::set<const Cell*> firstCells;
    for (const Word* word : controller.words) firstCells.insert(word->Cells[0]);
    // The seed's cell must come first for every random seed, while the other three may vary as
    // long as they are different first cells.
    for (int seedValue = 0; seedValue < 5; ++seedValue) {
        Platform::Engine::Random::InitState(seedValue);
        const std::vector<Cell*> cells = controller.GetMultipleHintCells(4);
        ASSERT_EQ(cells.size(), 4u);
        EXPECT_EQ(cells[0], seed->Cells[0]);
        for (std::size_t i = 1; i < cells.size(); ++i) EXPECT_TRUE(firstCells.count(cells[i]) > 0) << i;
        EXPECT_EQ(std::set<Cell*>(cells.begin(), cells.end()).size(), 4u);
    }

    // The only first cell left besides the seed's: the seed, that cell, then two others.
    for (const Word* word : controller.words) {
        if (word != seed && word != controller.words.back()) word->Cells[0]->preHinted = true;
    }
    const std::vector<Cell*> cells = controller.GetMultipleHintCells(4);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0], seed->Cells[0]);
    // With the seed's cell and this one taken, no first cell is left. The remaining two places are
    // filled from elsewhere on the board and need only be hintable.
    EXPECT_EQ(cells[1], controller.words.back()->Cells[0]);
    for (const Cell* cell : cells) EXPECT_TRUE(cell->IsHintable());
}

TEST_F(GameBoardControllerTest, WithoutAWordSpelledLikeTheLongestWordThereIsNoSeedCell) {
    // The longest word was found through its alternative form, so the level's longest spelling is
    // that form, which no word's main form matches.
    Level level = PackagedLevel("Levels/English/8629");
    // All alternatives are first made equal to the main forms, so that the longest word is the
    // only one with a differing spelling.
    for (Word& word : level.Words) word.A = word.V;
    Word& longest = *std::max_element(level.Words.begin(), level.Words.end(),
                                      [](const Word& a, const Word& b) { return a.V.size() < b.V.size(); });
    // The alternative has the same length, so the word stays the longest, and its row of Qs
    // matches no main form.
    longest.A = std::string(longest.V.size(), 'Q');
    // Settled before the board starts, so that the longest spelling is taken from the alternative;
    // the assertion after Start confirms this before the cells are examined.
    longest.SettledOn = -1;
    GameBoardController& controller = Start(level);
    ASSERT_EQ(level.LongestWordLength, longest.A);
    const std::vector<Cell*> cells = controller.GetMultipleHintCells(4);
    ASSERT_EQ(cells.size(), 4u);
    for (const Cell* cell : cells) {
        EXPECT_TRUE(cell->IsHintable());
        // Four of the nine other first cells, the longest word's own first cell among the candidates.
        EXPECT_TRUE(std::any_of(level.Words.begin(), level.Words.end(),
                                [cell](const Word& word) { return word.Cells[0] == cell; }));
    }
}

TEST_F(GameBoardControllerTest, AMultipleHintIsReservedAndCountsWhenItLands) {
    Level level = CatAct();
    Start(level);
    const auto& used = RecordEvents<MultipleHintUsedEvent>();
    const auto& found = RecordEvents<WordFoundEvent>();
    const auto& free = RecordEvents<HintUsedEvent>();
    At(2, 0).cellFoundHintHolder = true;
    Current().SendEvent(MultipleHintButtonPressedEvent{{}, nullptr, MultipleHintUsageSource::BoosterTutorial,
                                                       BaseHintUsageConsumableData{-1, nullptr}, true},
                        nullptr);
    ASSERT_EQ(used.size(), 1u);
    // CatAct has five cells, so a request for four leaves exactly one out.
    EXPECT_EQ(used[0].hintCells.size(), 4u);
    EXPECT_EQ(used[0].source, MultipleHintUsageSource::BoosterTutorial);
    EXPECT_TRUE(used[0].IsTutorial);
    EXPECT_EQ(used[0].baseHintUsageConsumableData.Amount, -1);
    for (const Cell* cell : used[0].hintCells) EXPECT_TRUE(cell->preHinted);
    used[0].OnComplete();
    // Cells of a word completed by the landing have gone on to found; the others stay hinted.
    for (const Cell* cell : used[0].hintCells) EXPECT_TRUE(cell->hinted || cell->found);
    // The first cells of both words, (0, 0) and (1, 0), are always among the four. The cell left
    // out is therefore not the shared one and belongs to a single word, so the other word is
    // complete.
    EXPECT_FALSE(found.empty());
    // Whether (2, 0) is among the four depends on the random fill, so the expected number of free
    // hints follows from the actual choice.
    const bool holderChosen = std::count(used[0].hintCells.begin(), used[0].hintCells.end(), &At(2, 0)) > 0;
    EXPECT_EQ(free.size(), holderChosen ? 1u : 0u);
}

TEST_F(GameBoardControllerTest, TheLastWordIsHighlightedAtOnceCellAfterCellUntilAnotherWordIsFound) {
    Level level = Cross();
    level.Words[1].O = Orientation::BonusVertical;   // BAD is a bonus word: two highlights
    GameBoardController& controller = Start(level);
    Spell("CAT");
    // A step of no length runs a frame without moving the highlight forward, so the 0.07 s below
    // counts from its start.
    Step(0);
    EXPECT_EQ(played_.sounds.back(), "PlayLastWordHighlight");
    ASSERT_TRUE(controller.LastWordTween().IsActive());
    ASSERT_TRUE(controller.LastBonusWordTween().IsActive());
    EXPECT_GE(controller.LastWordTween().Duration(), GameBoardController::LAST_WORD_HIGHLIGHT_DELAY);
    EXPECT_GE(controller.LastBonusWordTween().Duration(), GameBoardController::LAST_BONUS_WORD_HIGHLIGHT_DELAY);
    Step(0.07);   // the first two cells' strokes have shown, the third's not yet
    const auto strokeShown = [](const Cell& cell) { return cell.strokeImage->GetGameObject().ActiveSelf(); };
    EXPECT_TRUE(strokeShown(At(1, 0)));
    EXPECT_TRUE(strokeShown(At(1, 1)));
    // Still hidden at this point, so seeing this stroke right after BAD is spelled, with no frame
    // in between, can only come from the jump to the end.
    EXPECT_FALSE(strokeShown(At(1, 2)));

    Spell("BAD");
    EXPECT_FALSE(controller.LastWordTween().IsActive());
    EXPECT_FALSE(controller.LastBonusWordTween().IsActive());
    EXPECT_TRUE(strokeShown(At(1, 2)));   // both sequences jumped to their end
    EXPECT_EQ(controller.wordsLeft, 0);
}

TEST_F(GameBoardControllerTest, RestoredHintsAreReportedShownAndCompleteTheirWords) {
    Level level = CatAct();
    LevelSaveData save;
    save.GetHintSaveDataList() = {{0, 0}, {1, 0}, {2, 0}, {1, 2}};   // CAT fully hinted, one ACT cell
    // The scene is made apart from the level, unlike in Start, so that the recording already
    // listens when the restore sends its events.
    MakeBoardScene<NormalBoardCreator>();
    const auto& found = RecordEvents<WordFoundEvent>();
    SendNewGame(level, &save);
    GameBoardController& controller = Controller();
    const auto& stuck = analytics_.levelStuckeds;
    // Each restored hint is reported once, in the order of the save, so the first and last entries
    // are enough to check the order.
    ASSERT_EQ(stuck.size(), 4u);
    EXPECT_EQ((Place{stuck[0].cellX, stuck[0].cellY}), (Place{0, 0}));
    EXPECT_EQ((Place{stuck[3].cellX, stuck[3].cellY}), (Place{1, 2}));
    EXPECT_EQ(stuck[0].wordsCount, 2);
    EXPECT_TRUE(At(1, 2).LetterShown());
    // CAT has all three cells hinted and is found at once. ACT has (1, 0) and (1, 2) but lacks (1,
    // 1), so it is the one word left.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Word, &level.Words[0]);
    EXPECT_EQ(controller.wordsLeft, 1);
    EXPECT_FALSE(level.Words[1].Found);
}

// A restored save whose found words repeat a board word, name words that are not the board's or are
// empty: only the board words named are shown found and counted, and the others are still found
// by the wheel.
TEST_F(GameBoardControllerTest, RestoredFoundWordsCountOnlyTheBoardWordsTheyName) {
    Level level = CatAct();
    LevelSaveData save;
    save.GetFoundWords() = {"CAT", "CAT", "", "DOG"};
    GameBoardController& controller = Start(level, Difficulty::Easy, &save);
    EXPECT_TRUE(level.Words[0].Found);
    EXPECT_FALSE(level.Words[1].Found);
    // The first CAT brings the two words down to one. Its repeat, the empty entry and DOG must not
    // lower the count further, or the level would end before ACT is spelled.
    EXPECT_EQ(controller.wordsLeft, 1);
    const auto& found = RecordEvents<WordFoundEvent>();
    Spell("ACT");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Word, &level.Words[1]);
    EXPECT_EQ(controller.wordsLeft, 0);
}

TEST_F(GameBoardControllerTest, AFullyHintedLevelEndsOnceTheWheelIsCreated) {
    Level level = CatAct();
    Start(level);
    const auto& found = RecordEvents<WordFoundEvent>();
    // Setting the flags directly skips the check that a landing hint makes, so a word can be
    // complete here without having been found. The wheel event has to pick that up.
    At(0, 0).hinted = true;
    At(1, 0).hinted = true;
    Current().SendEvent(WheelCreatedEvent{}, nullptr);
    EXPECT_TRUE(found.empty());   // CAT's last cell is still hidden
    Controller().board.ForEach([](Cell& cell) { cell.hinted = true; });
    Current().SendEvent(WheelCreatedEvent{}, nullptr);
    // This time both words are fully hinted, and the one event finds both.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(Controller().wordsLeft, 0);
}

TEST_F(GameBoardControllerTest, ARewardedTileShowsOnTheHintCellAndRevealsItWithoutReleasingAHolder) {
    Level level = CatAct();
    Start(level);
    const auto& shown = RecordEvents<TileRewardedShowOnBoardEvent>();
    const auto& play = RecordEvents<TileRewardPlayAnimationEvent>();
    const auto& free = RecordEvents<HintUsedEvent>();
    Current().SendEvent(TileRewardedReadyToShowEvent{}, nullptr);
    ASSERT_EQ(shown.size(), 1u);
    Cell* cell = shown[0].Cell;
    // The rewarded tile is offered on the cell a single hint would choose, here the first cell of
    // CAT.
    ASSERT_EQ(cell, &At(0, 0));
    // An ordinary hint landing on a holder sends a free hint. Setting the flag here lets the check
    // that none was sent tell the rewarded reveal apart from it.
    cell->cellFoundHintHolder = true;
    int outer = 0;
    Current().SendEvent(TileRewardSuccessEvent{{}, 0, 0, cell, &cell->rect(), [&outer] { ++outer; }}, nullptr);
    EXPECT_TRUE(cell->preHinted);
    ASSERT_EQ(play.size(), 1u);
    EXPECT_EQ(play[0].rewardedCell, cell);
    // The callback passed on is the controller's own: it calls the one from the success event once
    // and turns the reserved cell hinted.
    play[0].OnComplete();
    EXPECT_EQ(outer, 1);
    EXPECT_TRUE(cell->hinted);
    EXPECT_TRUE(free.empty());

    // With no hintable cell the button is given no cell.
    Controller().board.ForEach([](Cell& c) { c.found = true; });
    Current().SendEvent(TileRewardedReadyToShowEvent{}, nullptr);
    ASSERT_EQ(shown.size(), 2u);
    // The event is sent even without a cell, so its listeners have to accept null.
    EXPECT_EQ(shown[1].Cell, nullptr);
}

TEST_F(GameBoardControllerTest, DismissingTheSceneReturnsCellsAndIndicatorsToTheirPools) {
    Remote("cell_found_hint_parameters_v2",
           R"({"isActiveNormal":1,"minLevel":0,"distribution":0,"bypassParameters":{"wordThreshold":9,"threeLetterWordCount":1,"bypassDistribution":20}})");
    Level level = CatAct();
    Start(level);
    // A plain pointer could not tell a pooled cell from a destroyed one. These references give
    // null once the object is gone, so they can be read after the scene is dismissed.
    std::vector<Platform::Engine::ObjectRef<Cell>> cells;
    int indicators = 0;
    Controller().board.ForEach([&](Cell& cell) {
        cells.emplace_back(cell);
        indicators += cell.cellHintIndicatorView != nullptr ? 1 : 0;
    });
    // Without at least one indicator on the board, the check that the cells let go of theirs would
    // prove nothing.
    ASSERT_GT(indicators, 0);
    Current().Destroy();
    // A frame is run so that any destruction put off to its end has happened before the references
    // are read.
    Step(0);
    for (const auto& cell : cells) {
        ASSERT_NE(cell.Get(), nullptr);   // pooled, not destroyed
        EXPECT_FALSE(cell->GetGameObject().ActiveSelf());
        EXPECT_EQ(cell->cellHintIndicatorView, nullptr);
        EXPECT_TRUE(cell->words.empty());
    }
}

class DailyBoardControllerTest : public GameBoardControllerTest {};

TEST_F(DailyBoardControllerTest, ThePraiseRibbonFollowsTheThirdWordAndTheLastOnAStreakDay) {
    Level level;
    // Four words keep the third apart from the last, so that the two praise messages can be told
    // from each other.
    for (const char* text : {"ARC", "BAT", "COD", "DEN"}) level.Words.push_back(MakeWord(text, Orientation::Horizontal, 0));
    level.Id = "0_0_1";
    Resolve<StreakService>().SetStreakCount(3);   // kept today
    MakeBoardScene<DailyBoardCreator, DailyGameBoardController>();
    SendNewGame(level);
    const auto& messages = RecordEvents<FeedbackMessageEvent>();
    // Praise is told from the other feedback messages by its reserved word length. Each pair holds
    // isSeedWord and isLastWord, in that order.
    auto praise = [&messages] {
        std::vector<std::pair<bool, bool>> seen;
        for (const FeedbackMessageEvent& m : messages) {
            if (m.wordLength == DailyGameBoardController::FEEDBACK_WORD_LENGTH) seen.emplace_back(m.isSeedWord, m.isLastWord);
        }
        return seen;
    };
    for (const char* text : {"ARC", "BAT"}) Spell(text);
    EXPECT_TRUE(praise().empty());
    Spell("COD");
    EXPECT_EQ(praise(), (std::vector<std::pair<bool, bool>>{{true, false}}));
    Spell("DEN");
    // The list keeps the earlier message. DEN, the fourth and last word, adds one with the
    // last-word flag set.
    EXPECT_EQ(praise(), (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}}));
}

}  // namespace
}  // namespace Game
