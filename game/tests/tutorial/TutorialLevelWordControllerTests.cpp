/*
 * Feeds words to the tutorial's word controller and checks what each one sets off: events, sounds,
 * vibration and the count of found words. A test starts the controller on its own Level and opens
 * its event recorders before the first CheckWord, since the recorders fill as the calls run. The
 * sound log grows until it is cleared, so a test clears it before a check that should see one step
 * alone. Words checked with no Step between them fall within the same 0.2 s sound window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/TotalFoundWordsNumberItem.h"
#include "game/shell/events/ExtraWordFoundAgainEvent.h"
#include "game/shell/events/ExtraWordFoundEvent.h"
#include "game/shell/events/InvalidInputEvent.h"
#include "game/shell/events/SameWordFoundEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/events/WordNotFoundEvent.h"
#include "game/tests/support/WordFixture.h"
#include "game/tutorial/TutorialLevelWordController.h"

namespace Game::Tests {
namespace {

// The tutorial level's words: EAT across, ATE down (the two the tutorial shows), then TEA across;
// AET and TAE accepted as extra words.
class TutorialLevelWordControllerTest : public WordFixture<TutorialLevelWordController> {
protected:
    // The order of the list counts: the first test reads TEA back as Words[2]. The caller must
    // keep the returned Level alive while the controller runs, because found flags are written
    // into that same object.
    Level MakeLevel() {
        Level level;
        level.Id = "0";
        Word tea = MakeWord("TEA");
        Word eat = MakeWord("EAT");
        Word ate = MakeWord("ATE");
        ate.O = Orientation::Vertical;
        level.Words = {eat, ate, tea};
        level.O = "AET,TAE";
        return level;
    }
    // Keeps the order of the events, so comparing the result also checks which word came first.
    std::vector<std::string> Found(const std::vector<WordFoundEvent>& events) {
        std::vector<std::string> words;
        for (const WordFoundEvent& event : events) words.push_back(event.Word->V);
        return words;
    }
};

TEST_F(TutorialLevelWordControllerTest, ExtrasCountAtOnceAndOtherBoardWordsWaitForATutorialWord) {
    Level level = MakeLevel();
    auto& words = Start(level);
    const auto& extras = RecordEvents<ExtraWordFoundEvent>();
    const auto& again = RecordEvents<ExtraWordFoundAgainEvent>();
    const auto& found = RecordEvents<WordFoundEvent>();
    const auto& rejected = RecordEvents<WordNotFoundEvent>();

    // The same extra twice: the first raises the extra event, the second only the found-again
    // event, and the pair leaves one vibration.
    words.CheckWord("AET", false);
    words.CheckWord("AET", false);
    EXPECT_EQ(extras.size(), 1u);
    EXPECT_EQ(again.size(), 1u);
    EXPECT_EQ(Sounds(), (std::vector<std::string_view>{"PlayExtraWord", "PlayWordAlready"}));
    EXPECT_EQ(Haptics(), std::vector<VibrationType>{VibrationType::Failure});

    Sounds().clear();
    words.CheckWord("TEA", false);   // a board word, but not one of the two the tutorial shows
    ASSERT_EQ(rejected.size(), 1u);
    EXPECT_EQ(rejected[0].Value, "TEA");
    EXPECT_FALSE(rejected[0].NoThreeLetterExtra);
    EXPECT_EQ(Sounds(), std::vector<std::string_view>{"PlayWrongWord"});
    EXPECT_FALSE(words.FirstWordFound());

    words.CheckWord("ATE", false);   // the first vertical word opens the gate
    EXPECT_TRUE(words.FirstWordFound());
    // The word refused above is accepted now, and the found list holds no trace of the earlier
    // try. The total of 2 is ATE plus TEA; the extra AET does not count.
    words.CheckWord("TEA", false);
    EXPECT_EQ(Found(found), (std::vector<std::string>{"ATE", "TEA"}));
    EXPECT_TRUE(level.Words[2].Found);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<TotalFoundWordsNumberItem>(), 2);
    EXPECT_FALSE(found[0].FromLinkedWord);
}

TEST_F(TutorialLevelWordControllerTest, ShortTextsRepeatsAndQuickWordsSoundAsTheTutorialSays) {
    Level level = MakeLevel();
    auto& words = Start(level);
    const auto& invalid = RecordEvents<InvalidInputEvent>();
    const auto& same = RecordEvents<SameWordFoundEvent>();
    const auto& rejected = RecordEvents<WordNotFoundEvent>();

    words.CheckWord("TA", false);
    ASSERT_EQ(invalid.size(), 1u);
    EXPECT_EQ(invalid[0].Value, "TA");
    EXPECT_TRUE(Sounds().empty()) << "a two-letter swipe plays no sound";

    words.CheckWord("EAT", false);
    words.CheckWord("TEA", false);   // within 0.2 s of the first
    EXPECT_EQ(Sounds(), std::vector<std::string_view>{"PlayWordCorrect"});

    Sounds().clear();
    // No Step has run since the last correct word, yet the repeat is heard: the 0.2 s window holds
    // back the correct-word sound, not this one.
    words.CheckWord("EAT", false);
    EXPECT_EQ(same.size(), 1u);
    EXPECT_EQ(Sounds(), std::vector<std::string_view>{"PlayWordAlready"});
    EXPECT_EQ(Haptics().back(), VibrationType::Failure);

    words.CheckWord("TAT", false);
    ASSERT_EQ(rejected.size(), 1u);
    EXPECT_FALSE(rejected[0].NoThreeLetterExtra);
    // 0.25 s is past the 0.2 s window; clearing after it drops what TAT left in the log.
    Step(0.25);
    Sounds().clear();
    words.CheckWord("ATE", false);
    EXPECT_EQ(Sounds(), std::vector<std::string_view>{"PlayWordCorrect"}) << "the sound plays again after 0.2 s";
}

}  // namespace
}  // namespace Game::Tests
