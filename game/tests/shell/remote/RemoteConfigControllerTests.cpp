/*
 * Plants raw remote texts by key and checks what the controller's static getters make of them.
 * Some getters keep their first usable result while others parse the text on each call, so many
 * tests plant, read, plant again and read again, and that order decides the expected number. The
 * getters that accept a listener put it in one shared list, which OnFetchUpdated runs; the tests
 * call it by hand in place of a real fetch. The same call makes the controller take up a changed
 * record for inaccurate players, whose easy values replace the planted ones.
 */
#include "game/shell/remote/RemoteConfigController.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/shell/parameters/CellFoundHintParameters.h"
#include "game/shell/parameters/ExtraWordsConfig.h"
#include "game/shell/parameters/FeedbackMessageConfig.h"
#include "game/shell/parameters/HintCoinValueAdaptiveParameters.h"
#include "game/shell/parameters/LevelABParameters.h"
#include "game/shell/parameters/MilestoneReachParameters.h"
#include "game/shell/parameters/MiniGameParameters.h"
#include "game/shell/parameters/StreakConfig.h"
#include "game/shell/parameters/TimedOfferConfigParameters.h"
#include "game/shell/parameters/WheelComboAnimationParameters.h"
#include "game/telemetry/types/AccuracySegmentation.h"
#include "game/tests/support/GameFixture.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

namespace Game {
namespace {

using Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager;
using Callback = RemoteConfigController::Callback;

// Remote values come from the last-fetch cache (no fetch in this process yet).
class RemoteConfigControllerTest : public Tests::GameFixture {
protected:
    // Replaces the raw text of one key and nothing more. It does not run the fetch callbacks, so a
    // record the controller has already kept stays in use until it is reset or OnFetchUpdated is
    // called.
    static void Remote(std::string key, std::string value) {
        BaseRemoteConfigManager::SetLastFetchedForTests(std::move(key), std::move(value));
    }

    // A receiver whose handlers note their calls in a shared list.
    struct Receiver {
        // Not owned, and the handlers use it without a null check. The list must be set before a
        // handler runs and must outlive the receiver.
        std::vector<std::string>* calls = nullptr;
        std::string name;
        void OnUpdated() { calls->push_back(name + ".OnUpdated"); }
        void OnOther() { calls->push_back(name + ".OnOther"); }
        // Throws before noting anything, so a failed call leaves no entry in the list.
        void OnBroken() { throw std::runtime_error("handler broke"); }
    };
};

TEST_F(RemoteConfigControllerTest, ValueGettersReadTheirKeysWithNeutralDefaults) {
    // With nothing planted, each getter falls back to its type's neutral value. The empty folder
    // read here must not be kept, or the "bg" planted below would never be seen.
    EXPECT_EQ(RemoteConfigController::GetInitialCoin(), 0);
    EXPECT_FALSE(RemoteConfigController::GetTileRewardedButtonStatus());
    EXPECT_EQ(RemoteConfigController::serenityTimer(), 0.0f);
    EXPECT_EQ(RemoteConfigController::awsBackgroundFolder(), "");
    Remote("initial_coin", "250");
    Remote("tile_rewarde_active", "true");
    Remote("serenity_timer", "12.5");
    // A flag may be written as "1" as well as "true"; both spellings are read as true in this
    // test.
    Remote("noads_before_inter_parameter", "1");
    Remote("aws_background_folder", "bg");
    EXPECT_EQ(RemoteConfigController::GetInitialCoin(), 250);
    EXPECT_TRUE(RemoteConfigController::GetTileRewardedButtonStatus());
    // 12.5 has an exact binary form, so plain equality is enough for this float.
    EXPECT_EQ(RemoteConfigController::serenityTimer(), 12.5f);
    EXPECT_TRUE(RemoteConfigController::GetIsNoAdBeforeInter());
    EXPECT_EQ(RemoteConfigController::awsBackgroundFolder(), "bg");
    Remote("aws_background_folder", "other");
    EXPECT_EQ(RemoteConfigController::awsBackgroundFolder(), "bg");   // kept once it was not empty
}

TEST_F(RemoteConfigControllerTest, CachedOnceGetterRetriesUntilARecordThenKeepsIt) {
    // A missing record gives null, and that null is not remembered: the next call after planting
    // finds the record.
    EXPECT_EQ(RemoteConfigController::GetFeedbackMessageConfig(), nullptr);
    Remote("feedback_message_config", R"({"IsEnabled":true,"MinWordLength":5})");
    const auto first = RemoteConfigController::GetFeedbackMessageConfig();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->minWordLength, 5);
    Remote("feedback_message_config", R"({"IsEnabled":true,"MinWordLength":9})");
    // Compares pointers, not contents. The text now says 9, but the kept object with 5 is handed
    // out again, so callers may hold on to it.
    EXPECT_EQ(RemoteConfigController::GetFeedbackMessageConfig(), first);   // the same shared object
    EXPECT_EQ(RemoteConfigController::feedbackMessageConfig()->minWordLength, 5);
}

TEST_F(RemoteConfigControllerTest, EveryCallGetterReadsAfresh) {
    Remote("streak_config", R"({"IsActive":1,"MinLevel":10})");
    // Both accessors for this record follow the newest text: 10 is read through one, then 20
    // through the other.
    EXPECT_EQ(RemoteConfigController::GetStreakConfig()->MinLevel, 10);
    Remote("streak_config", R"({"IsActive":1,"MinLevel":20})");
    EXPECT_EQ(RemoteConfigController::streakConfig()->MinLevel, 20);
    // Text that cannot be parsed gives null. The earlier record with level 20 is not used as a
    // stand-by, and no exception reaches the caller.
    Remote("streak_config", "not json");
    EXPECT_EQ(RemoteConfigController::GetStreakConfig(), nullptr);
    // The second entry has no milestoneIsOn and is still listed. The size is asserted first
    // because the next check indexes entry 1.
    Remote("milestone_reach_parameters", R"([{"milestoneType":1,"milestoneIsOn":1},{"milestoneType":2}])");
    ASSERT_EQ(RemoteConfigController::GetMilestoneConfig().size(), 2u);
    EXPECT_EQ(RemoteConfigController::GetMilestoneConfig()[1].MilestoneType, 2);
}

TEST_F(RemoteConfigControllerTest, MiniGameCacheCanBeEmptiedAgain) {
    Remote("mini_game_parameters_v2", R"({"IsActive":true,"MinLevel":40})");
    EXPECT_EQ(RemoteConfigController::GetMiniGameParameters()->MinLevel, 40);
    Remote("mini_game_parameters_v2", R"({"IsActive":true,"MinLevel":70})");
    // Still 40 although 70 is planted, because the record was kept at the first read. Only the
    // reset below makes the getter parse again.
    EXPECT_EQ(RemoteConfigController::GetMiniGameParameters()->MinLevel, 40);
    RemoteConfigController::ResetMiniGameParametersCache();
    EXPECT_EQ(RemoteConfigController::GetMiniGameParameters()->MinLevel, 70);
}

TEST_F(RemoteConfigControllerTest, CallbacksAreKeptOnceAndMovedToTheEnd) {
    std::vector<std::string> calls;
    Receiver a{&calls, "a"};
    Receiver b{&calls, "b"};
    // Three different getters feed the same list. It goes from [a.OnUpdated, b.OnUpdated] to
    // [b.OnUpdated, a.OnUpdated] when a registers again, and then gains a.OnOther, which is a
    // separate entry because receiver and handler together identify a callback.
    RemoteConfigController::GetPushOfferConfig(TANDREL_LISTENER(&a, &Receiver::OnUpdated));
    RemoteConfigController::GetDailyParameters(TANDREL_LISTENER(&b, &Receiver::OnUpdated));
    RemoteConfigController::GetNoAdConfig(TANDREL_LISTENER(&a, &Receiver::OnUpdated));   // moves a to the end
    RemoteConfigController::GetNoAdConfig(TANDREL_LISTENER(&a, &Receiver::OnOther));
    RemoteConfigController::GetNoAdConfig();                                              // no callback
    EXPECT_EQ(RemoteConfigController::FetchCallbackCount(), 3u);
    RemoteConfigController::OnFetchUpdated();
    // The exact match also shows that registering runs no handler; the notes come from the single
    // OnFetchUpdated call.
    EXPECT_EQ(calls, (std::vector<std::string>{"b.OnUpdated", "a.OnUpdated", "a.OnOther"}));
}

TEST_F(RemoteConfigControllerTest, AFailingCallbackDoesNotStopTheOthers) {
    App().Settings().IsDevelopmentBuild = false;   // a release build reports the failure and goes on
    std::vector<std::string> calls;
    Receiver a{&calls, "a"};
    Receiver b{&calls, "b"};
    // The failing handler is registered first so that its exception comes before b's turn. In the
    // other order b would have run anyway and the test would show nothing.
    RemoteConfigController::GetStreakNotificationConfig(TANDREL_LISTENER(&a, &Receiver::OnBroken));
    RemoteConfigController::GetStreakNotificationConfig(TANDREL_LISTENER(&b, &Receiver::OnUpdated));
    RemoteConfigController::OnFetchUpdated();
    // The second run shows that a failure does not remove a callback or block later runs: b is
    // noted twice, a not at all.
    RemoteConfigController::OnFetchUpdated();
    EXPECT_EQ(calls, (std::vector<std::string>{"b.OnUpdated", "b.OnUpdated"}));
    EXPECT_EQ(RemoteConfigController::FetchCallbackCount(), 2u);   // the list stays as it was
}

TEST_F(RemoteConfigControllerTest, FetchCompletedIsLoggedInAdminModeOnly) {
    // Counts the captured entries whose message matches exactly, so other log output does not
    // disturb the result.
    auto lines = [this] {
        int count = 0;
        for (const auto& entry : CaptureLog()) count += entry.Message == "Fetch completed" ? 1 : 0;
        return count;
    };
    RemoteConfigController::OnFetchUpdated();
    EXPECT_EQ(lines(), 0);
    // Switched on between the two runs, so the one line found afterwards belongs to the second
    // run.
    Lanmere::Corvane::Admin::SuperUser::SetActiveForTests(true);
    RemoteConfigController::OnFetchUpdated();
    EXPECT_EQ(lines(), 1);
}

TEST_F(RemoteConfigControllerTest, InaccuratePlayersGetTheEasyParameters) {
    // The planted values differ from the easy ones in the fields checked (disabled against
    // enabled, 25 against 10, hint use on against off), so a getter that skipped the override
    // would fail.
    Remote("extra_words_config_v2", R"({"IsEnabled":false,"ExtraWordCount":25,"UseHint":true})");
    Remote("level_ab_parameters", R"({"LevelSuffix":"b","DailySuffix":"c"})");
    Remote("cell_found_hint_parameters_v2", R"({"NormalActive":0,"MinLevel":30})");
    Remote("hint_difficulty_parameter", "3");
    Remote("inaccurate_user_parameter",
           R"({"ExtraWordProgress":1,"LevelDifficulty":1,"CellFoundHint":1,"HintDifficulty":1})");
    // This read, made before the player counts as inaccurate, is what LastHintDifficulty still
    // reports further down.
    EXPECT_EQ(RemoteConfigController::GetHintDifficulty(), 3);

    RemoteConfigController::SetUserAccuracy(AccuracySegmentation::Inaccurate);
    const auto extra = RemoteConfigController::GetExtraWordsConfig();
    EXPECT_TRUE(extra->IsEnabled);
    EXPECT_EQ(extra->ExtraWordCount, 10);
    EXPECT_FALSE(extra->UseHint);
    EXPECT_FALSE(extra->rewards.has_value());
    EXPECT_EQ(RemoteConfigController::GetLevelABParameters()->levelSuffix, "easy");
    EXPECT_EQ(RemoteConfigController::GetLevelABParameters()->dailySuffix, "easy");
    const auto cell = RemoteConfigController::GetCellFoundHintParameters();
    EXPECT_EQ(cell->isActiveNormal, 1);
    EXPECT_EQ(cell->isActiveDaily, 1);
    EXPECT_EQ(cell->minLevel, 0);
    // The planted record has no bypass part, so the threshold of 100 can only come from the easy
    // record.
    ASSERT_TRUE(cell->bypassParameters.has_value());
    EXPECT_EQ(cell->bypassParameters->wordThreshold, 100);
    // Planted while the override is on. The getter answers 0, and the last value stays 3 rather
    // than becoming 0 or 4.
    Remote("hint_difficulty_parameter", "4");
    EXPECT_EQ(RemoteConfigController::GetHintDifficulty(), 0);
    EXPECT_EQ(RemoteConfigController::LastHintDifficulty(), 3);   // untouched by the override

    // Leaving the inaccurate group brings the planted values back at once, without a fetch. The
    // easy records were therefore not kept in place of the remote ones.
    RemoteConfigController::SetUserAccuracy(AccuracySegmentation::Accurate);
    EXPECT_EQ(RemoteConfigController::GetExtraWordsConfig()->ExtraWordCount, 25);
    EXPECT_EQ(RemoteConfigController::GetLevelABParameters()->levelSuffix, "b");
    EXPECT_EQ(RemoteConfigController::GetHintDifficulty(), 4);
}

TEST_F(RemoteConfigControllerTest, OverrideFollowsEachSwitchAndTheRecordReadAtTheLastFetch) {
    Remote("extra_words_config_v2", R"({"ExtraWordCount":25})");
    // Only the level switch is on. Extra words have their own switch, so their count stays 25 even
    // for an inaccurate player.
    Remote("inaccurate_user_parameter", R"({"ExtraWordProgress":0,"LevelDifficulty":1})");
    RemoteConfigController::SetUserAccuracy(AccuracySegmentation::Inaccurate);
    // Setting the accuracy registers a fetch callback, and repeating it must not add another.
    RemoteConfigController::SetUserAccuracy(AccuracySegmentation::Inaccurate);
    EXPECT_EQ(RemoteConfigController::FetchCallbackCount(), 1u);   // kept once
    EXPECT_EQ(RemoteConfigController::GetExtraWordsConfig()->ExtraWordCount, 25);

    // A switch of 2 counts as on too, as the 10 after the fetch shows.
    Remote("inaccurate_user_parameter", R"({"ExtraWordProgress":2})");
    EXPECT_EQ(RemoteConfigController::GetExtraWordsConfig()->ExtraWordCount, 25);   // read at the last fetch
    RemoteConfigController::OnFetchUpdated();
    EXPECT_EQ(RemoteConfigController::GetExtraWordsConfig()->ExtraWordCount, 10);
}

TEST_F(RemoteConfigControllerTest, AdaptiveHintPrice) {
    Remote("hint_coin_value", "90");
    EXPECT_EQ(RemoteConfigController::GetAdaptiveHintPrice(0), 90);   // no adaptive record
    // Drops the adaptive record state so that the next planted text is read. The plain price of 90
    // is still found afterwards without being planted again.
    RemoteConfigController::ResetForTests();
    // A record with an empty price list is treated like a missing one and falls back to the plain
    // price.
    Remote("hint_coin_value_adaptive", R"({"Prices":[]})");
    EXPECT_EQ(RemoteConfigController::GetAdaptiveHintPrice(2), 90);
    RemoteConfigController::ResetForTests();
    Remote("hint_coin_value_adaptive", R"({"Prices":[10,20,30]})");
    // The argument is a zero-based index into the prices. Index 7 is past the end of three prices
    // and is held at the last one, 30.
    EXPECT_EQ(RemoteConfigController::GetAdaptiveHintPrice(0), 10);
    EXPECT_EQ(RemoteConfigController::GetAdaptiveHintPrice(1), 20);
    EXPECT_EQ(RemoteConfigController::GetAdaptiveHintPrice(7), 30);
}

TEST_F(RemoteConfigControllerTest, WheelComboIsNeverEmptyAndTimedOfferIsTheLastRead) {
    // Nothing is planted, yet an inactive record comes back, so callers can read its fields
    // without a null check.
    const auto standBy = RemoteConfigController::GetWheelComboAnimationParameters();
    ASSERT_NE(standBy, nullptr);
    EXPECT_FALSE(standBy->IsActive);
    EXPECT_EQ(standBy->ComboBeginLevel, 0);

    EXPECT_EQ(RemoteConfigController::timedOfferConfig(), nullptr);
    Remote("timed_offer_config", R"({"IsActive":true,"MinLevel":20,"DurationOfDays":4})");
    const auto offer = RemoteConfigController::GetTimedOfferConfig();
    ASSERT_NE(offer, nullptr);
    // The plain accessor hands out the very object the getter last returned.
    EXPECT_EQ(RemoteConfigController::timedOfferConfig(), offer);
    EXPECT_EQ(offer->durationOfDays, 4);
}

}  // namespace
}  // namespace Game
