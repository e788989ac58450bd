/*
 * Runs the daily word controller on a small level and checks which events, toasts and sounds each
 * checked text leads to. The fixture builds the level, Start hands it to the controller, and
 * RecordEvents gives lists that fill while CheckWord runs, so they are taken before the first text
 * is checked. Results are also read back from the level itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/words/DailyWordController.h"
#include "game/shell/events/ExtraWordFoundEvent.h"
#include "game/shell/events/FeedbackMessageEvent.h"
#include "game/shell/events/InvalidInputEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/events/WordNotFoundEvent.h"
#include "game/tests/support/WordFixture.h"

namespace Game {
namespace {

class DailyWordControllerTest : public Tests::WordFixture<DailyWordController> {
protected:
    // A daily stage of five-letter words (GREAT with the alternative GRATE); extra words as given.
    Level MakeLevel() {
        Level level;
        level.Id = "10_2_1";
        level.Words = {MakeWord("GREAT", "GRATE", WordDifficulty::Hard), MakeWord("TERGA")};
        level.O = "AT,RATE";
        level.Ctlw = false;
        return level;
    }
};

// GRATE is the alternative of a Hard word, yet it is rejected here and leaves GREAT open. GREAT
// then settles its word on the main form, which SettledOn shows as 1, and no feedback message
// follows.
TEST_F(DailyWordControllerTest, OnlyTheMainFormFindsAWord) {
    Level level = MakeLevel();
    auto& words = Start(level);
    EXPECT_EQ(words.CurrentLevelWordLength(), 5);
    const auto& found = RecordEvents<WordFoundEvent>();
    const auto& feedback = RecordEvents<FeedbackMessageEvent>();
    const auto& rejected = RecordEvents<WordNotFoundEvent>();
    words.CheckWord("GRATE", false);
    EXPECT_EQ(rejected.size(), 1u);
    words.CheckWord("GREAT", false);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(level.Words[0].SettledOn, 1);
    EXPECT_TRUE(feedback.empty());
    EXPECT_TRUE(Toasts().empty());   // GRATE has the level's length
}

TEST_F(DailyWordControllerTest, ShortTextsAndLengthsFollowTheDailyRules) {
    Level level = MakeLevel();
    auto& words = Start(level);
    const auto& extras = RecordEvents<ExtraWordFoundEvent>();
    const auto& invalid = RecordEvents<InvalidInputEvent>();
    const auto& rejected = RecordEvents<WordNotFoundEvent>();
    words.CheckWord("AT", false);   // a two-letter extra word counts here
    EXPECT_EQ(extras.size(), 1u);
    words.CheckWord("RATE", false);   // Ctlw plays no part either
    EXPECT_EQ(extras.size(), 2u);
    // TA is two letters like AT but is not among the extra words, so it is invalid input. It adds
    // neither a toast nor a sound, as the totals below show.
    words.CheckWord("TA", false);
    EXPECT_EQ(invalid.size(), 1u);
    words.CheckWord("TEAR", false);
    ASSERT_EQ(rejected.size(), 1u);
    EXPECT_FALSE(rejected[0].NoThreeLetterExtra);
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0], "Today's words have 5 letters");
    EXPECT_EQ(Sounds(), (std::vector<std::string_view>{"PlayExtraWord", "PlayExtraWord", "PlayWrongWord"}));
}

}  // namespace
}  // namespace Game
