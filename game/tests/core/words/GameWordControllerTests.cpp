/*
 * Drives the regular word controller through spelled texts and hints, and checks how each is
 * sorted: a board word, a word found again, an extra word, a wrong word or invalid input. Tests
 * build a level, start the controller on it and compare the recorded events, sounds, toasts and
 * haptics. The controller works on the test's own level, so found extras, health and settled forms
 * are read from there, and events point at its words. Cells are added just where crossing words or
 * hints matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/words/GameWordController.h"
#include "game/economy/items/TotalFoundWordsNumberItem.h"
#include "game/shell/events/ExtraWordFoundAgainEvent.h"
#include "game/shell/events/ExtraWordFoundEvent.h"
#include "game/shell/events/FeedbackMessageEvent.h"
#include "game/shell/events/InvalidInputEvent.h"
#include "game/shell/events/SameWordFoundEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/events/WordNotFoundEvent.h"
#include "game/tests/support/WordFixture.h"

namespace Game {
namespace {

class GameWordControllerTest : public Tests::WordFixture<GameWordController> {
protected:
    // Board words TRACE, CART and GREY (alternative GRAY, difficulty as given), extra words as given.
    Level MakeLevel(WordDifficulty greyDifficulty = WordDifficulty::Default, std::string extras = "ACT,ACRE,CAT",
                    bool ctlw = false) {
        Level level;
        level.Id = "30";
        level.Words = {MakeWord("TRACE"), MakeWord("CART"), MakeWord("GREY", "GRAY", greyDifficulty)};
        level.O = std::move(extras);
        level.Ctlw = ctlw;
        return level;
    }
};

TEST_F(GameWordControllerTest, TwoLettersAreInvalidInputWithoutSound) {
    Level level = MakeLevel();
    auto& words = Start(level);
    const auto& invalid = RecordEvents<InvalidInputEvent>();
    const auto& notFound = RecordEvents<WordNotFoundEvent>();
    words.CheckWord("AT", false);
    ASSERT_EQ(invalid.size(), 1u);
    EXPECT_EQ(invalid[0].Value, "AT");
    EXPECT_TRUE(notFound.empty());
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(level.FoundExtras.empty());
}

// ACT is on the extra list and TAR is not. With ctlw off, ACT is rejected with the
// NoThreeLetterExtra flag and a toast; with it on, ACT counts. TAR is a plain wrong word both
// times, so the flag needs a listed word as well as the rule.
TEST_F(GameWordControllerTest, ThreeLetterTextsDependOnTheLevelsRule) {
    const struct {
        const char* text;
        bool ctlw;
        bool extra;
        bool noThreeLetterExtra;
        bool toast;
    } cases[] = {{"ACT", false, false, true, true},
                 {"ACT", true, true, false, false},
                 {"TAR", false, false, false, false},
                 {"TAR", true, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.ctlw ? " ctlw" : ""));
        Level level = MakeLevel(WordDifficulty::Default, "ACT,ACRE", c.ctlw);
        auto& words = Start(level);
        const auto& extras = RecordEvents<ExtraWordFoundEvent>();
        const auto& notFound = RecordEvents<WordNotFoundEvent>();
        // Sounds and toasts gather over the whole test, so they are emptied before each case.
        // Otherwise the exact comparisons below would also see those of earlier cases.
        Sounds().clear();
        Toasts().clear();
        words.CheckWord(c.text, false);
        EXPECT_EQ(extras.size(), c.extra ? 1u : 0u);
        ASSERT_EQ(notFound.size(), c.extra ? 0u : 1u);
        if (!c.extra) {
            EXPECT_EQ(notFound[0].NoThreeLetterExtra, c.noThreeLetterExtra);
            EXPECT_EQ(Sounds(), std::vector<std::string_view>{"PlayWrongWord"});
        }
        ASSERT_EQ(Toasts().size(), c.toast ? 1u : 0u);
        if (c.toast) {
            EXPECT_EQ(Toasts()[0], Text("No3LetterText"));
        }
    }
}

// The second ACRE raises its own event, with another sound and a failure vibration, and adds no
// second entry to FoundExtras.
TEST_F(GameWordControllerTest, AnExtraWordSpelledTwiceIsKeptOnce) {
    Level level = MakeLevel();
    auto& words = Start(level);
    const auto& first = RecordEvents<ExtraWordFoundEvent>();
    const auto& again = RecordEvents<ExtraWordFoundAgainEvent>();
    words.CheckWord("ACRE", false);
    words.CheckWord("ACRE", false);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].Value, "ACRE");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(level.FoundExtras, std::vector<std::string>{"ACRE"});
    EXPECT_EQ(Sounds(), (std::vector<std::string_view>{"PlayExtraWord", "PlayWordAlready"}));
    EXPECT_EQ(Haptics(), std::vector<VibrationType>{VibrationType::Failure});
}

TEST_F(GameWordControllerTest, AnOpenHardWordTakesItsFirstSwipeAsAnExtraWord) {
    Level level = MakeLevel(WordDifficulty::Hard);
    auto& words = Start(level);
    const auto& extras = RecordEvents<ExtraWordFoundEvent>();
    const auto& found = RecordEvents<WordFoundEvent>();
    // The first GRAY only goes into the extras and leaves the word open with Health at 1.
    words.CheckWord("GRAY", false);
    EXPECT_EQ(extras.size(), 1u);
    EXPECT_EQ(level.Words[2].Health, 1);
    EXPECT_TRUE(found.empty());
    words.CheckWord("GRAY", false);   // the same form again now finds the word
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Word, &level.Words[2]);
    EXPECT_EQ(level.Words[2].GetValue(), "GRAY");
    words.CheckWord("GREY", false);   // settled on GRAY now: the other form is a new extra word
    EXPECT_EQ(extras.size(), 2u);
    EXPECT_EQ(level.FoundExtras, (std::vector<std::string>{"GRAY", "GREY"}));
}

TEST_F(GameWordControllerTest, SettledEasyWordsAndDefaultAlternativesCountByForm) {
    Level easy = MakeLevel(WordDifficulty::Easy);
    // Settling on -1 picks the alternative form, here GRAY, as 1 stands for the main form. From
    // then on GRAY finds the word and GREY is just an extra word.
    easy.Words[2].SettleWord(-1);
    auto& words = Start(easy);
    const auto& extras = RecordEvents<ExtraWordFoundEvent>();
    const auto& found = RecordEvents<WordFoundEvent>();
    words.CheckWord("GREY", false);
    EXPECT_EQ(extras.size(), 1u);
    words.CheckWord("GRAY", false);
    EXPECT_EQ(found.size(), 1u);

    // Without a difficulty the alternative counts as nothing: GRAY is neither a find nor an extra
    // word. It has four letters, so the three-letter flag stays off.
    Level plain = MakeLevel(WordDifficulty::Default);
    auto& other = Start(plain);
    const auto& rejected = RecordEvents<WordNotFoundEvent>();
    other.CheckWord("GRAY", false);
    ASSERT_EQ(rejected.size(), 1u);
    EXPECT_FALSE(rejected[0].NoThreeLetterExtra);
}

// TRACE, the five-letter word, is told as the seed word, and GREY as the last because it closes
// the board. CART, spelled again after that, raises the same-word event with a failure vibration
// and no second find.
TEST_F(GameWordControllerTest, FoundWordsTellSeedAndLastWordAndAFoundWordAgain) {
    Level level = MakeLevel();
    auto& words = Start(level);
    const auto& feedback = RecordEvents<FeedbackMessageEvent>();
    const auto& same = RecordEvents<SameWordFoundEvent>();
    for (const char* text : {"TRACE", "CART", "GREY"}) words.CheckWord(text, false);
    ASSERT_EQ(feedback.size(), 3u);
    EXPECT_EQ(feedback[0].wordLength, 5);
    EXPECT_TRUE(feedback[0].isSeedWord);
    EXPECT_FALSE(feedback[0].isLastWord);
    EXPECT_FALSE(feedback[1].isSeedWord);
    EXPECT_TRUE(feedback[2].isLastWord);
    words.CheckWord("CART", false);
    ASSERT_EQ(same.size(), 1u);
    EXPECT_EQ(same[0].Word, &level.Words[1]);
    EXPECT_EQ(Haptics(), std::vector<VibrationType>{VibrationType::Failure});
}

TEST_F(GameWordControllerTest, AWordCompletingItsCrossingWordFindsItToo) {
    Level level = MakeLevel();
    auto& trace = level.Words[0];
    auto& cart = level.Words[1];
    auto traceCells = GiveCells(trace, 5);
    auto cartCells = GiveCells(cart, 3);
    // The link is needed on both sides: CART holds the R cell of TRACE, and that cell lists CART.
    // CART has three open cells of its own, two hinted and one found, so only the R is missing
    // until TRACE is spelled.
    cart.Cells.push_back(traceCells[1]);   // they share the R
    traceCells[1]->words.push_back(&cart);
    cartCells[0]->hinted = true;
    cartCells[1]->hinted = true;
    cartCells[2]->found = true;
    trace.NeighboringWords = {"CART"};
    auto& words = Start(level);
    const auto& found = RecordEvents<WordFoundEvent>();
    const auto& feedback = RecordEvents<FeedbackMessageEvent>();
    words.CheckWord("TRACE", false);
    // Both feedback messages go out before either find. Feedback starts with the spelled word
    // (lengths 5, then 4), whereas the finds start with the linked CART and end with TRACE. Only
    // the linked one has FromLinkedWord set.
    EXPECT_EQ(EventOrder(), (std::vector<std::string>{"FeedbackMessageEvent", "FeedbackMessageEvent", "WordFoundEvent",
                                                      "WordFoundEvent"}));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(feedback[0].wordLength, 5);
    EXPECT_EQ(feedback[1].wordLength, 4);
    EXPECT_EQ(found[0].Word, &cart);
    EXPECT_TRUE(found[0].FromLinkedWord);
    EXPECT_EQ(found[1].Word, &trace);
    EXPECT_FALSE(found[1].FromLinkedWord);
}

// GREY has four hinted cells and is settled on GRAY, so its current value differs from the name in
// NeighboringWords. Looking it up by that value would miss it. The completion keeps the settled
// form at -1.
TEST_F(GameWordControllerTest, ACrossingWordSettledOnItsAlternativeFormIsCompletedToo) {
    Level level = MakeLevel(WordDifficulty::Easy);
    auto& trace = level.Words[0];
    auto& grey = level.Words[2];
    GiveCells(trace, 5);
    for (Cell* cell : GiveCells(grey, 4)) cell->hinted = true;
    grey.SettleWord(-1);
    trace.NeighboringWords = {"GREY"};   // crossing words are listed by their main form
    auto& words = Start(level);
    const auto& found = RecordEvents<WordFoundEvent>();
    words.CheckWord("TRACE", false);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Word, &grey);
    EXPECT_TRUE(found[0].FromLinkedWord);
    EXPECT_EQ(grey.SettledOn, -1);
}

// CART comes 0.1 s after TRACE and stays silent, though both count in the total. By 0.25 s the
// pause is over and GREY plays the sound again.
TEST_F(GameWordControllerTest, WordsFoundWithinTheSoundPausePlayOneSound) {
    Level level = MakeLevel();
    auto& words = Start(level);
    words.CheckWord("TRACE", false);
    Step(0.1);
    words.CheckWord("CART", false);
    EXPECT_EQ(Sounds(), std::vector<std::string_view>{"PlayWordCorrect"});
    EXPECT_EQ(Resolve<PlayerInventory>().Get<TotalFoundWordsNumberItem>(), 2);
    Step(0.15);
    // One more frame without added time, before the next word is checked.
    Step(0.0);
    words.CheckWord("GREY", false);
    EXPECT_EQ(Sounds(), (std::vector<std::string_view>{"PlayWordCorrect", "PlayWordCorrect"}));
}

TEST_F(GameWordControllerTest, AHintThatCompletesAWordFindsIt) {
    Level level = MakeLevel();
    auto cells = GiveCells(level.Words[1], 4);
    auto& words = Start(level);
    const auto& found = RecordEvents<WordFoundEvent>();
    // The test marks the cells as hinted before it tells the controller, which then looks at
    // whether the word is complete. Three of CART's four cells find nothing; the fourth, reported
    // through MultipleHintUsed, does. The word counts as found directly, not as a linked one.
    for (std::size_t i = 0; i < 3; ++i) cells[i]->SetHinted();
    words.HintUsed(*cells[2]);
    EXPECT_TRUE(found.empty());
    cells[3]->SetHinted();
    words.MultipleHintUsed({cells[3]});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Word, &level.Words[1]);
    EXPECT_FALSE(found[0].FromLinkedWord);
}

}  // namespace
}  // namespace Game
