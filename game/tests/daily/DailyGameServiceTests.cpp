/*
 * Tests the daily puzzle's service without a screen: stages and their rewards, card progress, the
 * stored record and the change of day. Start puts the config, card route and texts in place and
 * only then resolves the service, which picks its first card from that route. Many tests write to
 * the service's record through Data() to set up a state, then call one operation and compare
 * inventories, analytics, bus events or the stored text. The clock is moved by relative steps, and
 * the service's date check decides whether the day's stage count starts over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/daily/DailyCardDataLoader.h"
#include "game/daily/DailyCardLocalizationScriptableObject.h"
#include "game/daily/DailyCardRouteMapScriptableObject.h"
#include "game/daily/DailyGameService.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/MetaCardClaimItem.h"
#include "game/economy/items/MultipleHintItem.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/profile/achievements/GooglePlayGamesService.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/AdsProbe.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/RecordedAnalytics.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game::Tests {
namespace {

// Hint 0, NoAd 1, DailyProgress 2, Coin 3, MultipleHint 4.
constexpr const char* FOUR_STAGES =
    R"({"isActive":1,"minLevel":0,"rewardedEnabled":true,"rewardedMultiplier":2,"dailyStageRewardConfig":[)"
    R"({"rewardType":[3,2],"rewards":[50,5]},{"rewardType":[3,4,0],"rewards":[10,1,7]},)"
    R"({"rewardType":[1],"rewards":[1]},{"rewardType":[0],"rewards":[2]}]})";

// The daily puzzle's service on the fixture's clock (Monday 2026-01-05), over the player's and the
// animation inventories, with a route of three cards (ids 11, 12, 13 needing 10, 20 and 5) whose
// texts lack card 13.
class DailyGameServiceTest : public GameFixture {
protected:
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        context.Register<PlayerInventory>().FromNew();
        context.Register<AnimationInventory>().FromNew();
        context.Register<AnalyticsEventDispatcher>().FromNew();
        context.Register<GooglePlayGamesService>().FromNew();
        context.Register<AchievementController>().FromNew();
        context.Register<DailyCardDataLoader>().FromNew();
        context.Register<DailyGameService>().FromNew();
    }

    // Resolving the service comes last on purpose: it chooses its first card when it loads, so the
    // route must already be on the loader. Passing null leaves the remote config untouched.
    DailyGameService& Start(const char* config = FOUR_STAGES) {
        if (config != nullptr) AdsProbe::Remote("meta_collection_config_v2", config);
        auto& loader = Resolve<DailyCardDataLoader>();
        loader.route = std::make_shared<DailyCardRouteMapScriptableObject>();
        loader.route->cardProgressDataList = {{11, 10, 0}, {12, 20, 0}, {13, 5, 0}};
        loader.texts = std::make_shared<DailyCardLocalizationScriptableObject>();
        // The third string is the one returned as the card's subtitle, so card 12 gives "Dusk".
        // Card 13 is on the route but gets no texts, which lets a test ask for a missing one.
        loader.texts->dailyCardLocalization[11].texts[SoviLanguage::English] = {"Owl", "An owl", "Night"};
        loader.texts->dailyCardLocalization[12].texts[SoviLanguage::English] = {"Fox", "A fox", "Dusk"};
        return Resolve<DailyGameService>();
    }
    PlayerInventory& Player() { return Resolve<PlayerInventory>(); }
    // Collects what is reported to analytics, whereas RecordEvents collects what goes over the
    // event bus. The two can differ: a stage's own rewards appear here but not on the bus.
    RecordedAnalytics recorded_;
    std::string Stored() { return App().Preferences().GetString(DailyGameService::DAILY_GAME_DATA_KEY, ""); }
};

// Pins the stored format, so renaming or reordering a field breaks this test. Booleans are written
// with a capital letter, and the card ids keep the order in which they were collected, here 12
// before 11.
TEST_F(DailyGameServiceTest, TheRecordIsWrittenInItsFieldOrder) {
    DailyGameData data;
    data.CollectedCardIds = std::vector<std::int32_t>{12, 11};
    // The values follow the field order current, required, pending, card id, which is also the
    // order in which they are written.
    data.MetaProgressData = MetaProgressData{3, 20, 4, 13};
    EXPECT_EQ(Lanmere::Corvane::Tools::CorvaneJson::Serialize(data),
              R"({"DailySeen":False,"DailyStartedToday":False,"LastSavedDayOfYear":0,"LastSavedYear":0,)"
              R"("LastSavedMonth":0,"TotalCompletedDailyCount":0,"TotalCompletedStageCount":0,"CompletedStageCount":0,)"
              R"("ProgressShowedOnMenu":0,"isDaybreakOngoing":False,"ObservedCollectedCardCount":0,)"
              R"("CollectedCardIds":[12,11],"MetaProgressData":{"CurrentProgress":3,"RequiredProgress":20,)"
              R"("PendingProgress":4,"CardId":13}})");
}

TEST_F(DailyGameServiceTest, AFreshInstallFillsTheRoutesFirstCardAndLoadingWritesNothing) {
    auto& daily = Start();
    ASSERT_TRUE(daily.MetaProgressData().has_value());
    EXPECT_EQ(daily.MetaProgressData()->CardId, 11);
    EXPECT_EQ(daily.MetaProgressData()->RequiredProgress, 10);
    EXPECT_EQ(daily.MetaProgressData()->CurrentProgress, 0);
    EXPECT_TRUE(daily.isFirstEntryEver());
    EXPECT_TRUE(daily.CollectedCardIds().empty());
    // The previous card is the last one collected, so with an empty collection there is none and
    // the result is null.
    EXPECT_EQ(daily.PreviousDailyCardProgressData(), nullptr);

    // With the key deleted first, any write made while loading would show up in the stored text.
    // The first card is still filled in, but only in memory.
    App().Preferences().DeleteKey(DailyGameService::DAILY_GAME_DATA_KEY);
    daily.LoadDailyData();
    EXPECT_EQ(Stored(), "") << "loading alone writes nothing";
    EXPECT_EQ(daily.MetaProgressData()->CardId, 11);

    // A record that cannot be parsed must not stop the game: loading goes on with default values,
    // as on a fresh install.
    App().Preferences().SetString(DailyGameService::DAILY_GAME_DATA_KEY, "{not json");
    daily.LoadDailyData();
    EXPECT_EQ(daily.CompletedStageCount(), 0) << "an unreadable record is a new one";
}

// Stages, difficulty and the daily count by weekday: Monday 0 … Sunday 6.
TEST_F(DailyGameServiceTest, EachWeekdayHasItsStageCountAndDifficulty) {
    // The clock starts on a Monday, so the offset in days is also the expected weekday index.
    struct Case {
        int dayOffset;
        int stages;
        DailyLevelDifficulty difficulty;
    };
    auto& daily = Start();
    int travelled = 0;
    for (const Case& c : {Case{0, 3, DailyLevelDifficulty::Medium}, Case{1, 3, DailyLevelDifficulty::Medium},
                          Case{2, 3, DailyLevelDifficulty::Hard}, Case{4, 3, DailyLevelDifficulty::Hard},
                          Case{5, 4, DailyLevelDifficulty::VeryHard}, Case{6, 4, DailyLevelDifficulty::VeryHard}}) {
        SCOPED_TRACE(c.dayOffset);
        // Time travel is relative to the current clock, so only the difference to the previous
        // case is passed. Going from offset 2 to offset 4 moves the clock by two days, not four.
        DateExtension::TimeTravel(c.dayOffset - travelled, 0, 0, 0);
        travelled = c.dayOffset;
        daily.DataControl();
        EXPECT_EQ(daily.TodayDayOfWeekIndex(), c.dayOffset);
        EXPECT_EQ(daily.GetTotalStageCount(), c.stages);
        EXPECT_EQ(daily.CurrentDailyLevelDifficulty(), c.difficulty);
        // Set by hand so that the stage loop below starts at zero on each day, whatever the date
        // check has done.
        daily.Data().CompletedStageCount = 0;
        const int dailyCountBefore = daily.TotalCompletedDailyCount();
        for (int stage = 1; stage <= c.stages; ++stage) {
            EXPECT_FALSE(daily.IsDailyFinishedToday());
            daily.CompleteStage();
            // The daily count rises with the day's last stage and not before: on the third stage
            // on Monday, on the fourth on Saturday.
            EXPECT_EQ(daily.TotalCompletedDailyCount(), dailyCountBefore + (stage == c.stages ? 1 : 0)) << stage;
        }
        EXPECT_TRUE(daily.IsDailyFinishedToday());
        // One stage past the total reads as not finished, because the count is compared for
        // equality. Code that lets the count run past the total would therefore reopen the day.
        daily.Data().CompletedStageCount = c.stages + 1;
        EXPECT_FALSE(daily.IsDailyFinishedToday()) << "an equality test";
    }
}

// What each stage pays, by the entry at the completed-stage count: at most two rewards, a progress
// reward feeds the card only, a no-ads reward adds nothing, a stage without an entry pays nothing.
TEST_F(DailyGameServiceTest, AStagePaysAtMostTwoRewardsOfItsEntry) {
    // The stage count before completion is also the index of the config entry that pays, so 0
    // selects the first entry. The remaining numbers are the expected gains, not balances.
    struct Case {
        const char* name;
        int stageBefore;
        int coins;
        int hints;
        int multipleHints;
        int cardProgress;
        std::vector<std::string> items;   // the reported items, in order
    };
    // The second row lists 10 coins, 1 multiple hint and 7 hints. The third reward is dropped, so
    // no plain hints arrive, and the multiple hint is reported under the name "Hint".
    const std::vector<Case> cases{
        {"coins and card progress", 0, 50, 0, 0, 5, {"MainCurrency"}},
        {"three listed, two paid", 1, 10, 0, 1, 0, {"MainCurrency", "Hint"}},
        {"a no-ads reward", 2, 0, 0, 0, 0, {}},
        {"one reward", 3, 0, 2, 0, 0, {"Hint"}},
        {"no entry", 4, 0, 0, 0, 0, {}},
    };
    auto& daily = Start();
    // All cases run on one service and one inventory, so balances add up from row to row. Each
    // check therefore compares the difference from the values taken just before the stage.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        daily.Data().CompletedStageCount = c.stageBefore;
        const int coins = Player().Get<CoinItem>();
        const int hints = Player().Get<HintItem>();
        const int multipleHints = Player().Get<MultipleHintItem>();
        const int animatedCoins = Resolve<AnimationInventory>().Get<CoinItem>();
        const int pending = daily.MetaProgressData()->PendingProgress;
        const int stages = daily.TotalCompletedStageCount();
        recorded_.consumableChanges.clear();
        daily.CompleteStage();
        EXPECT_EQ(daily.CompletedStageCount(), c.stageBefore + 1);
        EXPECT_EQ(daily.TotalCompletedStageCount(), stages + 1);
        EXPECT_EQ(Player().Get<CoinItem>() - coins, c.coins);
        EXPECT_EQ(Player().Get<HintItem>() - hints, c.hints);
        EXPECT_EQ(Player().Get<MultipleHintItem>() - multipleHints, c.multipleHints);
        // Coins go into the animation inventory as well, in the same amount as into the player's.
        EXPECT_EQ(Resolve<AnimationInventory>().Get<CoinItem>() - animatedCoins, c.coins);
        // A stage adds its progress to the pending part of the card; the current progress is moved
        // separately.
        EXPECT_EQ(daily.MetaProgressData()->PendingProgress - pending, c.cardProgress);
        std::vector<std::string> items;
        for (const auto& changed : recorded_.consumableChanges) {
            items.push_back(changed.Item);
            EXPECT_EQ(changed.Screen, "DailyMeta");
            EXPECT_EQ(changed.Reason, ConsumableSource::DailyStageReward);
            // The reason id is the number of the stage just completed, counted from 1, so the
            // entry at index 0 is reported as "1".
            EXPECT_EQ(changed.ReasonId, std::to_string(c.stageBefore + 1));
            if (changed.Item == "MainCurrency") {
                EXPECT_EQ(changed.Final - changed.InitialValue, c.coins);
            }
        }
        EXPECT_EQ(items, c.items);
        // The reward model also holds rewards that are not reported as items. Coins with progress
        // give 1 + 1 = 2 entries, the no-ads stage gives 1 although it reports nothing, and the
        // cut-off third reward is left out here too.
        EXPECT_EQ(daily.GetDailyRewardModel().dailyRewardData.size(), c.items.size() + (c.cardProgress > 0 ? 1u : 0u) +
                                                                          (c.stageBefore == 2 ? 1u : 0u));
    }
}

// Stage 1 pays 50 coins and one multiple hint, then the ad pays twice that. Coins go from 7 to 57
// to 157, and multiple hints from 1 to 3.
TEST_F(DailyGameServiceTest, ARewardedAdPaysTheStageAgainTimesTheMultiplierOnTheBus) {
    auto& daily = Start(R"({"rewardedMultiplier":2,"dailyStageRewardConfig":[{"rewardType":[3,4],"rewards":[50,1]}]})");
    Player().Add<CoinItem>(7, "test");
    const auto& changes = RecordEvents<ConsumableItemChangedEvent>();
    daily.CompleteStage();
    // The balance from before the stage is remembered, which gives a screen a number to count up
    // from.
    EXPECT_EQ(daily.PreviousCoinCount(), 7);
    EXPECT_TRUE(changes.empty()) << "the stage's own rewards go to analytics only";
    daily.RewardedWatched();
    EXPECT_EQ(Player().Get<CoinItem>(), 7 + 150);
    EXPECT_EQ(Player().Get<MultipleHintItem>(), 3);
    ASSERT_EQ(changes.size(), 2u) << "one per item";
    EXPECT_EQ(changes[0].Item, "MainCurrency");
    EXPECT_EQ(changes[0].InitialValue, 57);
    EXPECT_EQ(changes[0].Final, 157);
    EXPECT_EQ(changes[1].Item, "Hint") << "every item but coins is reported as a hint";
    for (const auto& changed : changes) {
        EXPECT_EQ(changed.Reason, ConsumableSource::DailyStageRewarded);
        // Watching the ad does not complete another stage, so its events still carry stage number
        // 1.
        EXPECT_EQ(changed.ReasonId, "1");
    }
}

TEST_F(DailyGameServiceTest, ProgressFillingSeveralCardsCollectsEachAndCarriesTheOverflow) {
    auto& daily = Start();
    // Starting at 4 makes the sum 34. Card 11 takes 10 and leaves 24, card 12 takes 20 and leaves
    // 4, and card 13 needs 5 and keeps the 4.
    daily.Data().MetaProgressData->CurrentProgress = 4;
    const auto& changes = RecordEvents<ConsumableItemChangedEvent>();
    daily.IncreaseDailyProgress(30, "Cheat");   // 34: card 11 (10), card 12 (20), 4 left on card 13
    EXPECT_EQ(daily.CollectedCardIds(), (std::vector<std::int32_t>{11, 12}));
    EXPECT_EQ(daily.MetaProgressData()->CardId, 13);
    EXPECT_EQ(daily.MetaProgressData()->CurrentProgress, 4);
    EXPECT_EQ(daily.MetaProgressData()->PendingProgress, 0);
    EXPECT_EQ(daily.MetaProgressData()->RequiredProgress, 5);
    // The claim item is set to one rather than counted up, although two cards were collected at
    // once. CardProgressControl takes it back to zero further down.
    EXPECT_EQ(Player().Get<MetaCardClaimItem>(), 1);
    EXPECT_EQ(daily.LastMeaningfulCurrentProgress(), 4) << "taken for the first card only";
    EXPECT_EQ(Resolve<GooglePlayGamesService>().Data()->TotalOwlCardsCollected, 2);
    // An appearance is reported for each new card that comes up, not for the one that was already
    // being filled, so cards 12 and 13 are listed and card 11 is not.
    ASSERT_EQ(recorded_.dailyCardAppears.size(), 2u);
    EXPECT_EQ(recorded_.dailyCardAppears[0].cardId, 12);
    EXPECT_EQ(recorded_.dailyCardAppears[0].targetProgress, 20);
    EXPECT_EQ(recorded_.dailyCardAppears[0].totalCardClaimed, 1);
    EXPECT_EQ(recorded_.dailyCardAppears[1].cardId, 13);
    EXPECT_EQ(recorded_.dailyCardAppears[1].totalCardClaimed, 2);
    // One event reports the gain from 4 to 34, then one follows for each collected card with that
    // card's id as the reason. Card 11 lowers the progress from 34 to 24.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].Reason, ConsumableSource::DailyStageRewarded);
    EXPECT_EQ(changes[0].InitialValue, 4);
    EXPECT_EQ(changes[0].Final, 34);
    EXPECT_EQ(changes[1].Reason, ConsumableSource::DailyProgressReward);
    EXPECT_EQ(changes[1].InitialValue, 34);
    EXPECT_EQ(changes[1].Final, 24);
    EXPECT_EQ(changes[1].ReasonId, "11");
    EXPECT_EQ(changes[2].ReasonId, "12");
    // Card 13 has 4 of the 5 it needs, which gives 0.8.
    EXPECT_NEAR(daily.GetCardProgressBarFillAmount(), 0.8f, 1e-6);
    EXPECT_NE(Stored().find(R"("CollectedCardIds":[11,12])"), std::string::npos) << "saved";

    daily.CardProgressControl();
    EXPECT_EQ(Player().Get<MetaCardClaimItem>(), 0);
    const auto* previous = daily.PreviousDailyCardProgressData();
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->cardId, 12);
    EXPECT_EQ(daily.GetCardSubtitleText(12), "Dusk");
    EXPECT_EQ(daily.GetCurrentCardSubtitleText(), "") << "card 13 has no texts";
}

// The loop ends with the progress kept when there is no card to fill or a card needs less than 1;
// every card collected gives the route's last card again.
TEST_F(DailyGameServiceTest, TheCardLoopAlwaysEnds) {
    struct Case {
        const char* name;
        std::vector<CardProgressData> route;
        int progress;
        std::vector<std::int32_t> collected;
        int pending;
        int current;
    };
    // In the first row nothing is collected and the 7 stays pending. In the second, card 11 takes
    // 10 of 15 and the other 5 rest on card 12. In the third, the only card is filled three times,
    // 7 - 2 - 2 - 2 = 1, yet is listed as collected once.
    const std::vector<Case> cases{
        {"a card needing nothing", {{11, 0, 0}}, 7, {}, 7, 0},
        {"the next card needs nothing", {{11, 10, 0}, {12, 0, 0}}, 15, {11}, 0, 5},
        {"the route's last card again", {{11, 2, 0}}, 7, {11}, 0, 1},
    };
    auto& daily = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Resolve<DailyCardDataLoader>().route->cardProgressDataList = c.route;
        // An empty record is saved and loaded again so that the service picks its card from the
        // route just replaced. Without the save, loading would bring back the previous row's
        // record.
        daily.Data() = {};
        daily.Save();
        daily.LoadDailyData();
        daily.IncreaseDailyProgress(c.progress, "");
        EXPECT_EQ(daily.CollectedCardIds(), c.collected);
        EXPECT_EQ(daily.MetaProgressData()->PendingProgress, c.pending);
        EXPECT_EQ(daily.MetaProgressData()->CurrentProgress, c.current);
    }
    // No card to go on to: a stored card to fill, and a loader without a route.
    Resolve<DailyCardDataLoader>().route->cardProgressDataList = {{11, 10, 0}};
    daily.Data() = {};
    daily.Save();
    daily.LoadDailyData();
    // Loading fills in the first card in memory only. This second save writes it to the store,
    // where the service finds it after the restart.
    daily.Save();
    UseOwnContent();   // no packaged route either
    Restart();
    auto& alone = Resolve<DailyGameService>();
    // There is no route any more, so this card can only come from the stored record.
    ASSERT_TRUE(alone.MetaProgressData().has_value());
    recorded_.dailyCardAppears.clear();
    // Card 11 takes 10 of the 25. With no card to follow, the remaining 15 are kept as pending
    // instead of being lost, and the loop ends.
    alone.IncreaseDailyProgress(25, "");
    EXPECT_EQ(alone.CollectedCardIds(), (std::vector<std::int32_t>{11})) << "the filled card is collected";
    EXPECT_EQ(alone.MetaProgressData()->PendingProgress, 15) << "the overflow stays pending";
    EXPECT_TRUE(recorded_.dailyCardAppears.empty()) << "no new card appeared";
}

TEST_F(DailyGameServiceTest, TheFillAmountIsClampedAndATargetBelowOneIsFull) {
    auto& daily = Start();
    struct Case {
        int current;
        int required;
        float fill;
    };
    // A target below 1 counts as full, which also avoids dividing by zero in the last case. The
    // others are the plain ratio held between 0 and 1.
    for (const Case& c : {Case{5, 10, 0.5f}, Case{12, 10, 1.0f}, Case{-3, 10, 0.0f}, Case{0, 0, 1.0f}}) {
        daily.Data().MetaProgressData->CurrentProgress = c.current;
        daily.Data().MetaProgressData->RequiredProgress = c.required;
        EXPECT_FLOAT_EQ(daily.GetCardProgressBarFillAmount(), c.fill) << c.current << "/" << c.required;
    }
}

// A stage finished after midnight counts for the old day and holds every date save; leaving the
// endgame screen starts the new day.
TEST_F(DailyGameServiceTest, AStageFinishedAfterMidnightHoldsTheDateUntilTheEndgameIsLeft) {
    auto& daily = Start();
    daily.CompleteStage();
    EXPECT_FALSE(daily.Data().isDaybreakOngoing);
    DateExtension::TimeTravel(0, 0, 13, 0);   // 01:00 the next day, the daily game still open
    // The date has changed, but this stage belongs to the game begun the day before. The service
    // marks the daybreak and counts on to 2 instead of starting over.
    daily.CompleteStage();
    EXPECT_TRUE(daily.Data().isDaybreakOngoing);
    EXPECT_EQ(daily.CompletedStageCount(), 2) << "counted for the old day";
    // A snapshot of the stored text shows that the three calls below write nothing while the mark
    // is set. Saving the new date now would hide the change of day from the later check.
    const std::string stored = Stored();
    daily.SetDailySeen();
    daily.SetDailyStartedToday(true);
    daily.OnPopupOpened();
    EXPECT_EQ(Stored(), stored) << "date saves write nothing at all";
    EXPECT_FALSE(daily.isFirstEntryEver()) << "only the record in memory changes";

    // Leaving the screen lifts the mark and lets the date check run. The day's count goes back to
    // 0 and the saved day becomes 6, while the lifetime total keeps both stages.
    daily.OnEndGameBackOut();
    EXPECT_FALSE(daily.Data().isDaybreakOngoing);
    EXPECT_EQ(daily.CompletedStageCount(), 0);
    EXPECT_EQ(daily.Data().LastSavedDayOfYear, 6);
    EXPECT_EQ(daily.TotalCompletedStageCount(), 2);
}

TEST_F(DailyGameServiceTest, TheDayResetsOnlyWhenTheSavedDayYearOrMonthDiffers) {
    auto& daily = Start();
    daily.CompleteStage();
    struct Case {
        const char* name;
        int dayOfYear;
        int year;
        int month;
        bool reset;
    };
    // Today is day 5 of 2026 in month 1, and each later row changes one of the three values. Day 5
    // in month 2 cannot occur in a calendar, but it shows that the month is compared on its own.
    for (const Case& c : {Case{"today", 5, 2026, 1, false}, Case{"another day", 4, 2026, 1, true},
                          Case{"another year", 5, 2025, 1, true}, Case{"another month", 5, 2026, 2, true}}) {
        SCOPED_TRACE(c.name);
        // Set again for each row, since the row before may have reset the count to 0.
        daily.Data().CompletedStageCount = 1;
        daily.Data().LastSavedDayOfYear = c.dayOfYear;
        daily.Data().LastSavedYear = c.year;
        daily.Data().LastSavedMonth = c.month;
        // Saving must leave the three date fields as they were set. If it wrote today's date, no
        // row would be seen as another day.
        daily.Save();
        daily.DataControl();
        EXPECT_EQ(daily.CompletedStageCount(), c.reset ? 0 : 1);
    }
}

}  // namespace
}  // namespace Game::Tests
