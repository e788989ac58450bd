/*
 * Saves mini-game records through the persistence service and reads them back, checking the text
 * in the preference store between the two. A filled record goes through Save and Load for the
 * round trip, while hand-written text is put under the service's key to see how Load treats gaps
 * and damage. The fixture supplies a fresh store, which the tests share with the service through
 * its key, so they can look at either side of it.
 */
#include "game/minigame/MiniGamePersistenceService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/minigame/MiniGameRuntimeData.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/json/JsonObject.h"

namespace Game::Tests {
namespace {

class MiniGamePersistenceServiceTest : public GameFixture {
protected:
    // Writes raw text under the service's own key without going through Save, so a test can set up
    // text that Save would not produce.
    void Store(const std::string& text) { App().Preferences().SetString(MiniGamePersistenceService::PREF_KEY, text); }
    std::string Stored() { return App().Preferences().GetString(MiniGamePersistenceService::PREF_KEY, ""); }

    MiniGamePersistenceService persistence;
};

// Gives fields values that a new record lacks, such as 12 where an unset bell count is -1, so that
// a field dropped on the way shows up. The update time is left alone because Save sets it.
MiniGameRuntimeData EveryFieldSet() {
    MiniGameRuntimeData data;
    data.activeStageIndex = 4;
    MiniGameBoardState board;
    board.stageIndex = 4;
    // Four instance numbers, each held by two slots. The matched slots 0 and 3 both hold instance
    // 2, so they form a pair.
    board.cardSlotToInstanceIndex = {2, 0, 1, 2, 0, 1, 3, 3};
    board.matchedSlots = {0, 3};
    board.revealedSlots = {};
    board.attemptsSpent = 5;
    board.movesRemaining = 3;
    board.stageCompleted = true;
    data.boardState = board;
    data.stageAttemptCounts = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    data.bellAcknowledgedStoneCount = 12;
    data.bellAppeared = true;
    data.pendingTokenAnimation = true;
    data.pendingTokenReward = 3;
    data.lastDisplayedStoneCount = 17;
    data.giftBoxClaimed = std::vector<bool>{true, false, true};
    data.loopCount = 2;
    data.firstPlayUnixTime = 4'102'444'800;   // beyond 32 bits' seconds
    data.stageStartUnixTime = 4'102'444'900;
    data.cumulativeMovesInLoop = 31;
    data.cumulativeStonesInLoop = 45;
    data.cumulativeDurationInLoop = 600;
    data.hasShownFirstCompletionPopover = true;
    return data;
}

TEST_F(MiniGamePersistenceServiceTest, EveryFieldSurvivesASaveAndALoad) {
    MiniGameRuntimeData data = EveryFieldSet();
    // Save takes a pointer because it also changes the record it is given. The later comparison of
    // update times relies on that, since the stamp is written back into data.
    persistence.Save(&data);
    const MiniGameRuntimeData loaded = persistence.Load();
    EXPECT_EQ(loaded.activeStageIndex, 4);
    ASSERT_TRUE(loaded.boardState.has_value());
    EXPECT_EQ(*loaded.boardState, *data.boardState);
    EXPECT_TRUE(loaded.boardState->revealedSlots.empty());
    EXPECT_EQ(loaded.lastUpdatedUnixTime, data.lastUpdatedUnixTime);
    EXPECT_EQ(loaded.stageAttemptCounts, data.stageAttemptCounts);
    EXPECT_EQ(loaded.bellAcknowledgedStoneCount, 12);
    EXPECT_TRUE(loaded.bellAppeared);
    EXPECT_TRUE(loaded.pendingTokenAnimation);
    EXPECT_EQ(loaded.pendingTokenReward, 3);
    EXPECT_EQ(loaded.lastDisplayedStoneCount, 17);
    EXPECT_EQ(loaded.giftBoxClaimed, data.giftBoxClaimed);
    EXPECT_EQ(loaded.loopCount, 2);
    EXPECT_EQ(loaded.firstPlayUnixTime, 4'102'444'800);
    EXPECT_EQ(loaded.stageStartUnixTime, 4'102'444'900);
    EXPECT_EQ(loaded.cumulativeMovesInLoop, 31);
    EXPECT_EQ(loaded.cumulativeStonesInLoop, 45);
    EXPECT_EQ(loaded.cumulativeDurationInLoop, 600);
    EXPECT_TRUE(loaded.hasShownFirstCompletionPopover);
}

TEST_F(MiniGamePersistenceServiceTest, TheStoredFormHasJsonBooleansAndNumbers) {
    MiniGameRuntimeData data = EveryFieldSet();
    data.boardState->stageCompleted = false;
    persistence.Save(&data);
    const std::string text = Stored();
    // The search is case-sensitive and covers the whole text, keys included, so a key containing a
    // capitalised True or False would fail here too.
    EXPECT_EQ(text.find("True"), std::string::npos) << text;
    EXPECT_EQ(text.find("False"), std::string::npos) << text;
    EXPECT_NE(text.find("\"bellAppeared\":true"), std::string::npos) << text;
    EXPECT_NE(text.find("\"stageCompleted\":false"), std::string::npos) << text;
    EXPECT_NE(text.find("\"giftBoxClaimed\":[true,false,true]"), std::string::npos) << text;
    // The value is above 2,147,483,647, so a signed 32-bit step would change its digits, and an
    // exponent form would not match either.
    EXPECT_NE(text.find("\"firstPlayUnixTime\":4102444800"), std::string::npos) << text;
    const auto tree = Lanmere::Corvane::Tools::CorvaneJson::Deserialize(text);
    ASSERT_NE(tree.AsMap(), nullptr);

    // An empty board is written as an explicit null, and the key stays in the text.
    data.boardState.reset();
    persistence.Save(&data);
    EXPECT_NE(Stored().find("\"boardState\":null"), std::string::npos) << Stored();
}

TEST_F(MiniGamePersistenceServiceTest, SavingStampsTheTimeAndFlushesTheStore) {
    MiniGameRuntimeData data;
    data.stageAttemptCounts = {1, 2};
    persistence.Save(&data);
    // Save fills the caller's short list up to nine entries, keeping 1 and 2 in front and adding
    // seven zeros.
    EXPECT_EQ(data.stageAttemptCounts, (std::vector<int>{1, 2, 0, 0, 0, 0, 0, 0, 0}));
    // The comparison is exact, so both clock readings must fall in the same second.
    EXPECT_EQ(data.lastUpdatedUnixTime, MiniGamePersistenceService::UtcNowUnixSeconds());
    EXPECT_GT(data.lastUpdatedUnixTime, 1'600'000'000);
    Restart();   // a fresh application on the same data folder
    // After the restart the value can come only from what Save had already put on disk.
    EXPECT_EQ(persistence.Load().stageAttemptCounts[1], 2);
    // A null record must be accepted without a crash. Clear then has to remove the key itself, as
    // opposed to storing an empty text.
    persistence.Save(nullptr);
    persistence.Clear();
    EXPECT_FALSE(App().Preferences().HasKey(MiniGamePersistenceService::PREF_KEY));
}

TEST_F(MiniGamePersistenceServiceTest, MissingKeysKeepTheirDefaultsAndArraysAreMended) {
    Store(R"({"activeStageIndex":3,"stageAttemptCounts":[1,2,3,4,5,6,7],"giftBoxClaimed":[true]})");
    const MiniGameRuntimeData loaded = persistence.Load();
    EXPECT_EQ(loaded.activeStageIndex, 3);
    EXPECT_EQ(loaded.bellAcknowledgedStoneCount, -1);
    EXPECT_EQ(loaded.lastDisplayedStoneCount, -1);
    EXPECT_FALSE(loaded.boardState.has_value());
    EXPECT_FALSE(loaded.bellAppeared);
    // Seven stored counts become nine by adding two zeros at the end.
    EXPECT_EQ(loaded.stageAttemptCounts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 0}));
    MiniGameRuntimeData mended = loaded;
    mended.EnsureGiftBoxClaimedArray();
    // A gift box list of one entry is replaced by three false values, so even the stored true is
    // lost. Attempt counts are treated differently and keep what they had.
    EXPECT_EQ(mended.giftBoxClaimed, (std::vector<bool>{false, false, false})) << "another length is dropped";
    // Grows the nine counts to twelve with three 4s, which the next call has to cut off again.
    mended.stageAttemptCounts.resize(12, 4);
    mended.EnsureAttemptCountsArray();
    EXPECT_EQ(mended.stageAttemptCounts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 0})) << "a longer list keeps its prefix";
}

TEST_F(MiniGamePersistenceServiceTest, NothingOrSomethingUnreadableLoadsANewRecord) {
    // Covers a blank value, an object cut off in the middle, valid JSON that is an array where an
    // object is needed, and text that is not JSON.
    for (const char* text : {"", "{\"activeStageIndex\":", "[1,2]", "garbage"}) {
        Store(text);
        const MiniGameRuntimeData loaded = persistence.Load();
        EXPECT_EQ(loaded.activeStageIndex, 0) << text;
        EXPECT_EQ(loaded.stageAttemptCounts, std::vector<int>(9, 0)) << text;
        EXPECT_EQ(loaded.lastDisplayedStoneCount, -1) << text;
        // The replacement record carries the current time even though nothing has been saved.
        EXPECT_EQ(loaded.lastUpdatedUnixTime, MiniGamePersistenceService::UtcNowUnixSeconds()) << text;
        EXPECT_EQ(Stored(), text) << "the unreadable text stays until a save";
    }
}

}  // namespace
}  // namespace Game::Tests
