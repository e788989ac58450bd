/*
 * Checks what a Level derives from its raw texts: the other words split out of O, the longest form
 * picked by Initialize, and the empty texts left when the JSON omits a field or holds null. The
 * split list is built on the first question and then kept apart from O.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/levels/Level.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game {
namespace {

TEST(Level, OtherWordsSplitsAtEveryCommaKeepingEmptyEntries) {
    const struct {
        const char* o;
        std::vector<std::string> words;
    } cases[] = {{"", {""}},
                 {"TEA,ATE,", {"TEA", "ATE", ""}},
                 {" TEA ,,ATE", {" TEA ", "", "ATE"}},
                 {"TEA", {"TEA"}}};
    for (const auto& c : cases) {
        Level level;
        level.O = c.o;
        EXPECT_EQ(level.OtherWords(), c.words) << c.o;
    }
}

TEST(Level, OtherWordsIsSplitOnce) {
    Level level;
    level.O = "TEA,ATE";
    EXPECT_TRUE(level.IsOtherWord("ATE"));
    level.O = "ETA";
    // Still the two entries of TEA,ATE, because the IsOtherWord call above already split O;
    // SetOtherWords is what replaces the list.
    EXPECT_EQ(level.OtherWords().size(), 2u);
    EXPECT_FALSE(level.IsOtherWord("ETA"));
    level.SetOtherWords({"ETA"});
    EXPECT_TRUE(level.IsOtherWord("ETA"));
    EXPECT_FALSE(level.IsOtherWord(""));
}

TEST(Level, InitializeKeepsTheFirstStrictlyLongestForm) {
    Level level;
    level.LongestWordLength = "kept";
    level.Initialize();
    EXPECT_EQ(level.LongestWordLength, "kept");  // no words: unchanged

    for (const char* v : {"CAT", "TRACE", "CRATE", "ACT"}) {
        Word word;
        word.V = v;
        level.Words.push_back(word);
    }
    // TRACE (5) beats CAT (3), and CRATE only ties at 5, so it does not take over.
    level.Initialize();
    EXPECT_EQ(level.LongestWordLength, "TRACE");

    // Lengths count characters, and a word settled on its alternative form counts by that form.
    level.Words[2].A = "CRÄTEN";
    // With -1 the word counts by A: six characters against the five of TRACE.
    level.Words[2].SettledOn = -1;
    level.Initialize();
    EXPECT_EQ(level.LongestWordLength, "CRÄTEN");
}

TEST(Level, MissingOrNullTextsReadAsEmpty) {
    using Lanmere::Corvane::Tools::CorvaneJson;
    for (const char* text : {R"({"Words":[{"V":"CAT"}]})", R"({"Words":[{"V":"CAT","A":null}],"O":null})"}) {
        auto level = CorvaneJson::Deserialize<Level>(text);
        ASSERT_EQ(level.Words.size(), 1u) << text;
        EXPECT_EQ(level.Words[0].A, "") << text;
        EXPECT_EQ(level.O, "") << text;
        // An empty O gives one empty entry, not an empty list.
        EXPECT_EQ(level.OtherWords(), std::vector<std::string>{""});
    }
}

}  // namespace
}  // namespace Game
