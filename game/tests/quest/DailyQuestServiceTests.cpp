/*
 * Exercises the daily quests and the koi collection they feed, from stored records through
 * counting and rewards to the claim popups. The service tests run in an app fixture: a JSON
 * catalogue is put into remote config, the player's level is set and the service is resolved. They
 * then move the live progress counters and ask the service for an updated count or a status model,
 * which turns the counters into quest progress, payments and koi tokens. The counting tests need
 * no app and drive the progress tracker over a hand-built record. Many expected numbers follow
 * from the QUESTS catalogue, so a change to it changes the results of tests throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "game/core/levels/Word.h"
#include "game/daily/DailyQuestInGameService.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/KoiTokenItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/MultipleHintItem.h"
#include "game/economy/items/TempleStoneItem.h"
#include "game/minigame/MiniGameService.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/profile/achievements/GooglePlayGamesService.h"
#include "game/quest/DailyQuestKoiProgressData.h"
#include "game/quest/DailyQuestService.h"
#include "game/quest/DailyQuestStatusModel.h"
#include "game/quest/FishConfig.h"
#include "game/quest/QuestDataRepository.h"
#include "game/quest/QuestProgressTracker.h"
#include "game/quest/RewardProcessor.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/DailyQuestCompletedEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/GiftBoxClaimPopupOpenEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/shell/storage/StringSaver.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/telemetry/LifecycleSegmentationService.h"
#include "game/tests/support/AdsProbe.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game::Tests {
namespace {

using Keys = DailyQuestConstants;

// Top row: levels 2, 3, 5 (coins 10, hint 1, multiple hint 1; tokens 2, 3, 5). Middle row: three
// five-letter words, then three six-letter words. Bottom row: 4, 4, 4 words, the first with a
// temple-stone alternative, the second with an empty one, the third paying {coins 0, hint 2}.
// Three gift boxes, koi needing 10 then 20 tokens. Hint 0, Coin 3, MultipleHint 4, TempleStone 7.
constexpr const char* QUESTS =
    R"({"isActive":1,"minLevel":5,)"
    R"("topQuestRow":[{"Count":2,"Rewards":[{"Type":3,"Amount":10}],"Tokens":2},)"
    R"({"Count":3,"Rewards":[{"Type":0,"Amount":1}],"Tokens":3},{"Count":5,"Rewards":[{"Type":4,"Amount":1}],"Tokens":5}],)"
    R"("midQuestRow":[{"StartLevel":0,"QuestData":[{"Length":5,"Target":3,"Rewards":[{"Type":3,"Amount":20}],"Tokens":1},)"
    R"({"Length":6,"Target":3,"Rewards":[{"Type":0,"Amount":1}],"Tokens":1}]}],)"
    R"("bottomQuestRow":[{"Count":4,"Rewards":[{"Type":3,"Amount":5}],"AlternativeRewards":[{"Type":7,"Amount":2}],"Tokens":1},)"
    R"({"Count":4,"Rewards":[{"Type":3,"Amount":6}],"AlternativeRewards":[],"Tokens":1},)"
    R"({"Count":4,"Rewards":[{"Type":3,"Amount":0},{"Type":0,"Amount":2}],"Tokens":1}],)"
    R"("giftBoxes":[{"Rewards":[{"Type":3,"Amount":50},{"Type":0,"Amount":1}]},{"Rewards":[{"Type":3,"Amount":30}]},)"
    R"({"Rewards":[{"Type":1,"Amount":1},{"Type":4,"Amount":1}]}],)"
    R"("koiRequiredProgress":[10,20],"giftBoxCounts":[3]})";

// The quest service on the fixture's clock (Monday 2026-01-05) over a catalogue of three koi.
class DailyQuestServiceTest : public GameFixture {
protected:
    // Binds what the quest service and these tests resolve. The app-scope events come first, ahead
    // of the services that are bound after them.
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        context.Register<PlayerInventory>().FromNew();
        context.Register<AnimationInventory>().FromNew();
        context.Register<AnalyticsEventDispatcher>().FromNew();
        context.Register<GooglePlayGamesService>().FromNew();
        context.Register<AchievementController>().FromNew();
        context.Register<LifecycleSegmentationService>().FromNew();
        context.Register<SessionRefreshService>().FromNew();
        context.Register<MiniGameService>().FromNew();
        context.Register<ArenaService>().FromNew();
        // Three entries whose second argument is the id that later appears as fishId, so the koi
        // become current in the order 0, 1, 2.
        auto fish = std::make_shared<FishConfig>();
        fish->fishes = {FishDatum(0, 0), FishDatum(0, 1), FishDatum(0, 2)};
        context.Register<FishConfig>().FromInstance(fish);
        context.Register<DailyQuestService>().FromNew();
    }

    // The config must be in place before the service is resolved, since the service deals its rows
    // from it. Passing null leaves the remote value as it is. The default level of 10 is above the
    // catalogue's minimum of 5, so quests are active unless a test asks for a lower level.
    DailyQuestService& Start(std::int32_t level = 10, const char* config = QUESTS) {
        if (config != nullptr) AdsProbe::Remote("daily_quest_config_v6", config);
        SetLevel(level);
        return Resolve<DailyQuestService>();
    }
    // The level is held as an inventory amount, so the difference is added instead of setting the
    // value: going from 3 to 10 adds 7, and a lower target adds a negative amount.
    void SetLevel(std::int32_t level) {
        auto& inventory = Resolve<PlayerInventory>();
        inventory.Add<LevelNumberItem>(level - inventory.Get<LevelNumberItem>(), "test");
    }
    // A service whose koi collection is running: the first koi ongoing.
    DailyQuestService& StartWithKoi() {
        // The first handling takes the collection from Locked to Unlocked, the second from
        // Unlocked to NonTimedCollection. One call would leave it without a current koi.
        auto& quests = Start();
        quests.HandleState();
        quests.HandleState();
        return quests;
    }
    // An absent key reads as the empty string, so comparing with "" tells whether a record was
    // written.
    std::string Stored(const char* key) { return App().Preferences().GetString(key, ""); }
    // Slots are 0 for the top row, 1 for the middle and 2 for the bottom. The reference points
    // into the live record, so changes through it act on the service's own quests.
    DailyQuestRow& Row(DailyQuestService& quests, int slot) { return *quests.GetQuestArrayForSlot(slot); }
    PlayerInventory& Player() { return Resolve<PlayerInventory>(); }
    FishRuntimeDatum& CurrentKoi(DailyQuestService& quests) { return *quests.GetFishCollectionData()->CurrentFishRuntimeData; }
    // Compares the end of each warning line, so anything the log puts before the text does not
    // matter.
    bool Warned(const std::string& text) {
        const auto lines = SdkLines(Platform::Engine::LogType::Warning);
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            // The length test must come first: the sizes are unsigned, and for a line shorter than
            // the text the subtraction would wrap to a huge start position, for which compare
            // throws.
            return line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0;
        });
    }
    // Today's counters moved as if the player had played.
    void Play(DailyQuestService& quests, std::int32_t levels, std::int32_t words = 0, std::vector<std::int32_t> lengths = {}) {
        // Moves the day's counters and nothing else. The quests' own progress stays as it was
        // until GetUpdatedQuestCount or GetStatusModel works it out from these counters.
        auto& progress = *quests.QuestData()->Progress;
        progress.LevelCount += levels;
        progress.WordCount += words;
        // The index is the position in the middle row and not a word length: {3, 3} means three
        // five-letter and three six-letter words. There is no bounds check, so the list must not
        // be longer than the counter's.
        for (std::size_t i = 0; i < lengths.size(); ++i) (*progress.FoundSpecificLengthWords)[i] += lengths[i];
    }
};

// ---- records ----

TEST_F(DailyQuestServiceTest, AFirstStartWritesTheFourKeysEachPairHoldingTheSameText) {
    auto& quests = Start();
    EXPECT_NE(Stored(Keys::DAILY_QUEST_DATA_KEY_LOCAL), "");
    EXPECT_EQ(Stored(Keys::DAILY_QUEST_DATA_KEY_LOCAL), Stored(Keys::DAILY_QUEST_DATA_KEY));
    EXPECT_NE(Stored(Keys::DAILY_QUEST_FISH_DATA_KEY_LOCAL), "");
    EXPECT_EQ(Stored(Keys::DAILY_QUEST_FISH_DATA_KEY_LOCAL), Stored(Keys::DAILY_QUEST_FISH_DATA_KEY));
    EXPECT_EQ(quests.QuestData()->MigrationVersion, 1);
    EXPECT_EQ(Row(quests, 0).size(), 3u);
    EXPECT_EQ(Row(quests, 1).size(), 2u);
    EXPECT_EQ(Row(quests, 2).size(), 3u);
    EXPECT_EQ(*quests.QuestData()->WordLenghtTargets, (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(quests.GetFishCollectionData()->FishRuntimeData->size(), 3u);
    // Level 10 is already high enough, yet the collection stays Locked because its state moves
    // when HandleState is called, not when the service starts.
    EXPECT_EQ(quests.GetFishCollectionData()->GetState(), DailyQuestServiceState::Locked);
    EXPECT_FALSE(quests.IsMigrationAnimationPending());
}

TEST_F(DailyQuestServiceTest, AQuestStoredUnderItsMemberNamesReadsLikeOneUnderItsKeys) {
    using Lanmere::Corvane::Tools::CorvaneJson;
    // The same quest written twice, once under the names of the C++ members and once under the
    // serialized keys. Both spellings have to fill the same fields.
    const auto byMembers = CorvaneJson::Deserialize<DailyQuest>(
        R"({"_targetProgress":4,"_completed":true,"_giftClaimed":true,"_rewards":[{"Type":3,"Amount":7}],"_tokens":2,)"
        R"("_currentProgress":4,"_previousProgress":1})");
    const auto byKeys = CorvaneJson::Deserialize<DailyQuest>(
        R"({"Target":4,"Completed":true,"Claimed":true,"Rewards":[{"Type":3,"Amount":7}],"Tokens":2,"Current":4,"Previous":1})");
    // Comparing the serialized text covers all serialized fields at once. The checks below make
    // sure the values were really read, since two quests left at their defaults would also be
    // equal here.
    EXPECT_EQ(CorvaneJson::Serialize(byMembers), CorvaneJson::Serialize(byKeys));
    EXPECT_EQ(byMembers.TargetProgress(), 4);
    EXPECT_TRUE(byMembers.GiftClaimed());
    EXPECT_EQ(byMembers.PreviousProgress(), 1);
    ASSERT_TRUE(byMembers.Rewards().has_value());
    EXPECT_EQ(byMembers.Rewards()->at(0).Amount, 7);
}

TEST_F(DailyQuestServiceTest, TheOldTextFileMovesIntoTheStoreAndIsDeleted) {
    auto& first = Start();
    // An unusual total marks this record, so finding 7 after the second start proves that the text
    // came from the file.
    first.QuestData()->TotalCompletedQuestCount = 7;
    first.SaveDailyQuestData();
    const std::string text = Stored(Keys::DAILY_QUEST_DATA_KEY_LOCAL);
    Restart();
    // Both store keys are removed, leaving the text file as the one place that still holds the
    // count of 7.
    App().Preferences().DeleteKey(Keys::DAILY_QUEST_DATA_KEY_LOCAL);
    App().Preferences().DeleteKey(Keys::DAILY_QUEST_DATA_KEY);
    StringSaver::SaveString(Keys::DAILY_QUEST_DATA_KEY, text);
    auto& quests = Start();
    EXPECT_EQ(quests.TotalCompletedQuestCount(), 7);
    EXPECT_EQ(StringSaver::LoadString(Keys::DAILY_QUEST_DATA_KEY), "") << "the file is deleted";
    EXPECT_NE(Stored(Keys::DAILY_QUEST_DATA_KEY_LOCAL), "");
}

// A record of the older layout (version 0 or no version) is saved as version 1, and the popup's
// next opening animates every row and the koi bar from zero.
TEST_F(DailyQuestServiceTest, AnOlderRecordIsSavedAsVersionOneAndAnimatesFromZero) {
    // The first case has an explicit version 0, the second drops the field altogether; both must
    // be taken for the older layout.
    for (const char* stored : {R"("MigrationVersion":0)", ""}) {
        SCOPED_TRACE(stored);
        auto& first = StartWithKoi();
        Play(first, 1);
        first.GetUpdatedQuestCount();
        // One level has been played towards the first quest, and it is marked as already
        // displayed. Without the migration the popup would animate from 1 to 1; the zero expected
        // below shows that the displayed value was reset.
        Row(first, 0)[0]->SetPreviousProgress(1);
        CurrentKoi(first).observedProgress = 1;
        first.SaveDailyQuestData();
        std::string text = Stored(Keys::DAILY_QUEST_DATA_KEY_LOCAL);
        // The pattern includes the comma before the field, so removing the field leaves valid
        // JSON. It relies on the field not being the first in its object.
        text = std::regex_replace(text, std::regex(R"(,"MigrationVersion":1)"), *stored ? std::string(",") + stored : "");
        App().Preferences().SetString(Keys::DAILY_QUEST_DATA_KEY_LOCAL, text);
        Restart();
        auto& quests = Start();
        EXPECT_TRUE(quests.IsMigrationAnimationPending());
        // No save is requested here: starting on an older record is enough to rewrite it with the
        // new version.
        EXPECT_NE(Stored(Keys::DAILY_QUEST_DATA_KEY_LOCAL).find(R"("MigrationVersion":1)"), std::string::npos);
        const auto model = quests.GetStatusModel(0);
        // What was displayed goes back to 0 while the progress earned stays at 1, so the migration
        // replays the animation without losing anything.
        EXPECT_EQ(model.initialQuests[0].PreviousProgress, 0);
        EXPECT_EQ(model.initialQuests[0].Progress, 1);
        ASSERT_TRUE(quests.GetKoiProgressData().has_value());
        quests.ClearMigrationAnimationPending();
        // All four keys go, so that the second case begins with a first start instead of loading
        // the record that this pass has already migrated.
        for (const char* key : {Keys::DAILY_QUEST_DATA_KEY_LOCAL, Keys::DAILY_QUEST_DATA_KEY, Keys::DAILY_QUEST_FISH_DATA_KEY_LOCAL,
                                Keys::DAILY_QUEST_FISH_DATA_KEY}) {
            App().Preferences().DeleteKey(key);
        }
        Restart();
    }
}

TEST_F(DailyQuestServiceTest, ARecordFromBeforeQuestRewardsStartsAFreshDay) {
    auto& first = Start();
    Play(first, 1);
    // The counts of 2 here and 1 above are non-zero on purpose: their return to 0 after the
    // restart tells a fresh deal from a record that was merely patched.
    first.QuestData()->CompletedQuestCount = 2;
    first.SaveDailyQuestData();
    std::string text = Stored(Keys::DAILY_QUEST_DATA_KEY_LOCAL);
    // This reward occurs once in the catalogue, in the first quest of the top row. The match
    // includes the trailing comma, so the JSON stays valid once it is erased.
    const auto at = text.find(R"("Rewards":[{"Type":3,"Amount":10}],)");
    ASSERT_NE(at, std::string::npos);
    text.erase(at, std::string(R"("Rewards":[{"Type":3,"Amount":10}],)").size());
    App().Preferences().SetString(Keys::DAILY_QUEST_DATA_KEY_LOCAL, text);
    Restart();
    auto& quests = Start();
    EXPECT_EQ(quests.QuestData()->CompletedQuestCount, 0);
    EXPECT_EQ(quests.QuestData()->Progress->LevelCount, 0);
    ASSERT_TRUE(Row(quests, 0)[0]->Rewards().has_value());
    // The reward of 10 coins is back, taken from the config during the new deal.
    EXPECT_EQ(Row(quests, 0)[0]->Rewards()->at(0).Amount, 10);
}

TEST_F(DailyQuestServiceTest, OldKoiStatesLoadAsTheStatesThatReplaceThem) {
    // One stored state, whether the current koi is ongoing, and the state expected once the record
    // has been loaded.
    struct Case {
        DailyQuestServiceState stored;
        bool ongoing;
        DailyQuestServiceState loaded;
    };
    // For MainQuestReward the flag decides: with an ongoing koi the collection continues as
    // NonTimedCollection, without one it counts as AllCompleted. The timed state simply becomes
    // the non-timed one.
    for (const Case& c : {Case{DailyQuestServiceState::TimedCollection, true, DailyQuestServiceState::NonTimedCollection},
                          Case{DailyQuestServiceState::MainQuestReward, false, DailyQuestServiceState::AllCompleted},
                          Case{DailyQuestServiceState::MainQuestReward, true, DailyQuestServiceState::NonTimedCollection}}) {
        auto& first = StartWithKoi();
        first.GetFishCollectionData()->SetState(c.stored);
        CurrentKoi(first).isOngoing = c.ongoing;
        first.SaveDailyQuestData();
        Restart();
        auto& quests = Start();
        EXPECT_EQ(quests.GetFishCollectionData()->GetState(), c.loaded) << static_cast<int>(c.stored) << c.ongoing;
        App().Preferences().DeleteKey(Keys::DAILY_QUEST_FISH_DATA_KEY_LOCAL);
        Restart();
    }
}

// Each damage is repaired with its warning; a second check finds nothing left.
TEST_F(DailyQuestServiceTest, EachRepairLogsItsWarning) {
    // The text expected in the log and a function that breaks the live records in the matching
    // way.
    struct Case {
        const char* warning;
        std::function<void(DailyQuestData&, FishCollectionData&)> damage;
    };
    const std::vector<Case> cases{
        {"Progress was null, creating new DailyQuestProgress", [](auto& q, auto&) { q.Progress.reset(); }},
        {"LevelCompleteQuests is null or contains invalid entries, regenerating quests", [](auto& q, auto&) { q.LevelCompleteQuests.reset(); }},
        {"FindWordQuests is null or contains invalid entries, regenerating quests", [](auto& q, auto&) { q.FindWordQuests->push_back(nullptr); }},
        {"FindSpecificLengthWordQuests is null or contains invalid entries, regenerating quests",
         [](auto& q, auto&) { q.FindSpecificLengthWordQuests.reset(); }},
        {"WordLenghtTargets was null, regenerating", [](auto& q, auto&) { q.WordLenghtTargets.reset(); }},
        {"Removed null entries from FishRuntimeData", [](auto&, auto& f) { f.FishRuntimeData->push_back(nullptr); }},
        {"FishRuntimeData was null, rebuilding from config", [](auto&, auto& f) { f.FishRuntimeData.reset(); }},
        {"Removed null entries from CollectedFishRuntimeData", [](auto&, auto& f) { f.CollectedFishRuntimeData->push_back(nullptr); }},
        {"CollectedFishRuntimeData was null, reconstructing from FishRuntimeData", [](auto&, auto& f) { f.CollectedFishRuntimeData.reset(); }},
        {"Merging collected fish data back into rebuilt catalog",
         [](auto&, auto& f) {
             // The koi is put among the collected ones before the catalogue is dropped, so the
             // rebuild has something to merge. The earlier case that drops the catalogue does so
             // with no collected koi.
             f.CollectedFishRuntimeData->push_back(f.CurrentFishRuntimeData);
             f.FishRuntimeData.reset();
         }},
        {"SelectedFishIds was null, reconstructing from collected fish", [](auto&, auto& f) { f.SelectedFishIds.reset(); }},
        {"MainQuestReward state is deprecated, migrating to valid koi state", [](auto&, auto& f) { f.SetState(DailyQuestServiceState::MainQuestReward); }},
        {"AllCompleted state with ongoing fish detected, fixing to NonTimedCollection",
         [](auto&, auto& f) { f.SetState(DailyQuestServiceState::AllCompleted); }},
    };
    // One service goes through all the cases, so each damage is applied to data repaired after the
    // case before it. Reordering the cases changes the records that the later ones start from.
    auto& quests = StartWithKoi();
    // Undamaged data must report no repair; otherwise a true result in the loop could not be put
    // down to the damage.
    ASSERT_FALSE(quests.ValidateDataIntegrity(true));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        // Cleared for each case, because some damages overlap: two of them drop the catalogue, and
        // a warning left from the first could satisfy the second.
        ClearLog();
        c.damage(*quests.QuestData(), *quests.GetFishCollectionData());
        EXPECT_TRUE(quests.ValidateDataIntegrity(true));
        EXPECT_TRUE(Warned(std::string("[DailyQuest] Data integrity: ") + c.warning));
        // A second pass that still reported a repair would mean that the first one had left the
        // data broken, or that the check repairs data that is already whole.
        EXPECT_FALSE(quests.ValidateDataIntegrity(true)) << "repaired";
    }
    EXPECT_EQ(Row(quests, 0).size(), 3u);
    EXPECT_EQ(quests.GetFishCollectionData()->GetState(), DailyQuestServiceState::NonTimedCollection);
}

TEST_F(DailyQuestServiceTest, AnOlderCloudCopyIsIgnoredYetAllFourKeysAreRewritten) {
    auto& quests = Start();
    // Dereferencing makes a copy, so the edits below build a separate cloud record and leave the
    // live one alone.
    auto cloud = *QuestDataRepository::ParseQuest(Stored(Keys::DAILY_QUEST_DATA_KEY));
    cloud.TotalCompletedQuestCount = 99;
    // One hour behind the live record, and the save dates decide which side wins, so the total of
    // 99 must be dropped.
    cloud.SaveDate = quests.QuestData()->SaveDate - Platform::TimeSpan::FromHours(1);
    App().Preferences().SetString(Keys::DAILY_QUEST_DATA_KEY, Lanmere::Corvane::Tools::CorvaneJson::Serialize(cloud));
    const auto before = quests.QuestData()->SaveDate;
    // Moves the clock on, since a save made at the same instant could not have a later date than
    // the one kept in before.
    Step(2.0);
    quests.OnCloudSaveLoaded();
    EXPECT_EQ(quests.TotalCompletedQuestCount(), 0);
    EXPECT_GT(quests.QuestData()->SaveDate, before) << "a fresh save date";
    EXPECT_EQ(Stored(Keys::DAILY_QUEST_DATA_KEY), Stored(Keys::DAILY_QUEST_DATA_KEY_LOCAL));
    EXPECT_EQ(Stored(Keys::DAILY_QUEST_FISH_DATA_KEY), Stored(Keys::DAILY_QUEST_FISH_DATA_KEY_LOCAL));
    // Reads the cloud key back: the old 99 has been overwritten by the local total of 0, so the
    // losing copy does not linger.
    EXPECT_EQ(QuestDataRepository::ParseQuest(Stored(Keys::DAILY_QUEST_DATA_KEY))->TotalCompletedQuestCount, 0);
}

// The merged records are the live ones: a quest completed after the merge still fills the koi, which
// is one object with its catalogue entry.
TEST_F(DailyQuestServiceTest, AfterACloudMergeCompletingAQuestStillGrantsTokens) {
    auto& quests = StartWithKoi();
    auto cloudQuest = *QuestDataRepository::ParseQuest(Stored(Keys::DAILY_QUEST_DATA_KEY));
    cloudQuest.TotalCompletedQuestCount = 50;
    // One hour ahead of the live record, so this time the cloud side wins, for the quests here and
    // for the koi below with the same date.
    cloudQuest.SaveDate = quests.QuestData()->SaveDate + Platform::TimeSpan::FromHours(1);
    auto cloudFish = *QuestDataRepository::ParseFish(Stored(Keys::DAILY_QUEST_FISH_DATA_KEY));
    // Three tokens already in the koi make the merge visible in the final sum.
    cloudFish.CurrentFishRuntimeData->currentProgress = 3;
    cloudFish.SaveDate = cloudQuest.SaveDate;
    App().Preferences().SetString(Keys::DAILY_QUEST_DATA_KEY, Lanmere::Corvane::Tools::CorvaneJson::Serialize(cloudQuest));
    App().Preferences().SetString(Keys::DAILY_QUEST_FISH_DATA_KEY, Lanmere::Corvane::Tools::CorvaneJson::Serialize(cloudFish));
    quests.OnCloudSaveLoaded();
    EXPECT_EQ(quests.TotalCompletedQuestCount(), 50);
    auto* fish = quests.GetFishCollectionData();
    // Compares pointers, not contents. Two equal but separate objects would let tokens reach the
    // current koi while its catalogue entry stayed behind.
    EXPECT_EQ(fish->CurrentFishRuntimeData, (*fish->FishRuntimeData)[0]) << "one object";
    EXPECT_TRUE(fish->CurrentFishRuntimeData->isOngoing);
    Play(quests, 2);
    EXPECT_EQ(quests.GetUpdatedQuestCount(), 1);
    // 3 tokens from the cloud plus 2 from the first top quest, which two levels complete, make 5.
    EXPECT_EQ(CurrentKoi(quests).currentProgress, 5);
    // The merged total of 50 goes on counting, which shows that the service works on the merged
    // record and not on the one it held before.
    EXPECT_EQ(quests.TotalCompletedQuestCount(), 51);
}

// ---- counting ----

std::shared_ptr<DailyQuest> Quest(std::int32_t target, std::int32_t tokens = 1) {
    // Builds a quest from its target, a single default reward and its tokens. The token amounts
    // differ between quests where a test needs to tell from the callback which one was completed.
    auto quest = std::make_shared<DailyQuest>();
    quest->Initialize({target, {QuestRewardConfig{}}, tokens});
    return quest;
}

// A quest record with its tracker and no service around it. The tokens vector logs each completion
// in the order in which the callback is called.
struct CountedRecord {
    DailyQuestData data;
    std::vector<std::int32_t> tokens;
    // The accumulating strategy serves the top and bottom rows, which share one running total
    // along the row. The other serves the middle row, where each quest has a counter of its own.
    QuestProgressTracker tracker{std::make_shared<AccumulatingQuestStrategy>(), std::make_shared<SpecificLengthQuestStrategy>()};
    CountedRecord() {
        data.Progress.emplace();
        data.LevelCompleteQuests = DailyQuestRow{Quest(2, 2), Quest(3, 3), Quest(5, 5)};
        data.FindWordQuests = DailyQuestRow{Quest(4)};
        data.FindSpecificLengthWordQuests = DailyQuestRow{Quest(3, 7), Quest(3, 8)};
        data.WordLenghtTargets = std::vector<std::int32_t>{5, 6};
        // The callback captures this, so the record must stay where it was constructed: a copy's
        // callback would still write to the first object's list.
        data.OnQuestCompletedCallback = [this](std::int32_t t) { tokens.push_back(t); };
    }
    // The index is not checked; the row built above has entries 0 to 2.
    DailyQuest& Top(int i) { return *(*data.LevelCompleteQuests)[static_cast<std::size_t>(i)]; }
    DailyQuest& Mid(int i) { return *(*data.FindSpecificLengthWordQuests)[static_cast<std::size_t>(i)]; }
};

TEST(QuestCounting, TheTopRowFollowsOneRunningTotal) {
    struct Case {
        std::int32_t levels;
        std::vector<std::int32_t> tokens;
        std::vector<std::int32_t> progress;
    };
    // With 4 levels the first quest takes 2, and the remaining 2 go to the second, which needs 3,
    // leaving 0 for the third. 10 is exactly 2 + 3 + 5, so all three finish. With 1 level nothing
    // is completed and the later quests stay at 0.
    for (const Case& c : {Case{4, {2}, {2, 2, 0}}, Case{10, {2, 3, 5}, {2, 3, 5}}, Case{1, {}, {1, 0, 0}}}) {
        CountedRecord record;
        record.data.Progress->LevelCount = c.levels;
        record.tracker.UpdateAllProgress(record.data);
        EXPECT_EQ(record.tokens, c.tokens) << c.levels;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(record.Top(i).CurrentProgress(), c.progress[static_cast<std::size_t>(i)]) << c.levels << " " << i;
        // The counters have not moved since the first update, so quests already completed must not
        // call back again.
        record.tracker.UpdateAllProgress(record.data);
        EXPECT_EQ(record.tokens, c.tokens) << "a second update grants nothing";
        // Each completion called back once, so the record's own count equals the number of token
        // grants.
        EXPECT_EQ(record.data.CompletedQuestCount, static_cast<std::int32_t>(c.tokens.size()));
    }
}

TEST(QuestCounting, AWordCountsOnlyForTheMiddleQuestActiveWhenItWasFound) {
    CountedRecord record;
    // Four words against a target of 3. Finding a word moves a counter but does not complete the
    // quest, so until the update below the first middle quest stays active and takes the fourth
    // word too.
    for (int i = 0; i < 4; ++i) record.tracker.OnWordFound(record.data, 5);
    record.tracker.OnWordFound(record.data, 6);
    // The six-letter word is missing from the second position because the second quest was not yet
    // active when it was found. It does count towards the total of all words.
    EXPECT_EQ(*record.data.Progress->FoundSpecificLengthWords, (std::vector<std::int32_t>{4, 0, 0}));
    record.tracker.UpdateAllProgress(record.data);
    EXPECT_TRUE(record.Mid(0).Completed());
    EXPECT_EQ(record.Mid(1).CurrentProgress(), 0) << "the surplus is not carried";
    // The first middle quest is done now, so this five-letter word adds nothing to the length
    // counters, while the six-letter words that follow count for the second quest.
    record.tracker.OnWordFound(record.data, 5);
    for (int i = 0; i < 3; ++i) record.tracker.OnWordFound(record.data, 6);
    EXPECT_EQ(*record.data.Progress->FoundSpecificLengthWords, (std::vector<std::int32_t>{4, 3, 0}));
    record.tracker.UpdateAllProgress(record.data);
    // The first update saw five words, enough for the word quest's 4 and the first middle quest's
    // 3, giving 1 and then 7. The second update added 8.
    EXPECT_EQ(record.tokens, (std::vector<std::int32_t>{1, 7, 8})) << "the bottom row's word quest, then the middle row's";
    record.tracker.OnWordFound(record.data, 6);
    EXPECT_EQ(*record.data.Progress->FoundSpecificLengthWords, (std::vector<std::int32_t>{4, 3, 0})) << "every middle quest done";
    // All words are in the total whether or not a middle quest took them: 4 + 1 + 1 + 3 + 1 = 10.
    EXPECT_EQ(record.data.Progress->WordCount, 10);
    // An index of -1 means that no middle quest is left to complete.
    EXPECT_EQ(record.tracker.GetActiveSpecificLengthQuestIndex(record.data), -1);
}

TEST(QuestCounting, ClaimingGivesRowKeyAndPositionIdsAndAlignsThePreviousProgress) {
    CountedRecord record;
    record.data.Progress->LevelCount = 2;
    // Both middle quests sit exactly on their target of 3, and two levels finish the first top
    // quest. The word total stays at 0, so the bottom row has nothing to claim.
    record.data.Progress->FoundSpecificLengthWords = std::vector<std::int32_t>{3, 3, 0};
    record.tracker.UpdateAllProgress(record.data);
    EXPECT_TRUE(record.tracker.HasProgressChanged(&record.data));
    std::vector<std::string> ids;
    AccumulatingQuestStrategy().ProcessReward(&*record.data.LevelCompleteQuests, record.data, Keys::QUEST_TYPE_LEVEL, ids, false);
    SpecificLengthQuestStrategy().ProcessReward(&*record.data.FindSpecificLengthWordQuests, record.data, Keys::QUEST_TYPE_SPECIFIC_LENGTH,
                                                ids, false);
    AccumulatingQuestStrategy().ProcessReward(&*record.data.FindWordQuests, record.data, Keys::QUEST_TYPE_WORD, ids, false);
    // The last digit is the quest's position counted from one. The ids are appended in the order
    // of the three calls, and the word row adds none.
    EXPECT_EQ(ids, (std::vector<std::string>{"dailyQuestLevel1", "dailyQuestWordType21", "dailyQuestWordType22"}));
    // Claiming has brought the previous progress level with the current one, which is what this
    // check compares, so the same state no longer reads as changed.
    EXPECT_FALSE(record.tracker.HasProgressChanged(&record.data));
    // A missing record is accepted and reads as unchanged.
    EXPECT_FALSE(record.tracker.HasProgressChanged(nullptr));
}

// A scene's counting follows whether the quest was active when the scene started; a word counts
// with its length in UTF-16 units.
TEST_F(DailyQuestServiceTest, TheGameSceneCountsOnlyWhenTheQuestWasActiveAtItsStart) {
    // Level 3 is below the catalogue's minimum of 5, so the quests are inactive when the first
    // scene is built.
    auto& quests = Start(3);
    MakeScene([](Context& context) {
        EventRegistration::Register(context, EventScope::Game);
        // NonLazy builds the service together with the scene. Built on first use instead, it would
        // take its reading of the active state at some later moment.
        context.Register<DailyQuestInGameService>().FromNew().NonLazy();
    });
    // The player reaches the level while the scene is running, but the scene's service has already
    // settled that it does not count.
    SetLevel(10);
    Word word;
    // Five UTF-16 units but six bytes in UTF-8; a count of bytes would take this for a six-letter
    // word.
    word.V = "naïve";
    WordFoundEvent found;
    // The event holds a pointer, so word must outlive the sends, and changing word.V later also
    // changes what found carries.
    found.Word = &word;
    Current().SendEvent(found, nullptr);
    Current().SendEvent(LastWordFoundEvent{}, nullptr);
    EXPECT_EQ(quests.QuestData()->Progress->WordCount, 0) << "inactive at the scene's start";
    EXPECT_EQ(quests.QuestData()->Progress->LevelCount, 0);

    // A new scene started at level 10, when the quests are active, so the same events count from
    // here on.
    MakeScene([](Context& context) {
        EventRegistration::Register(context, EventScope::Game);
        context.Register<DailyQuestInGameService>().FromNew().NonLazy();
    }, "Game2");
    Current().SendEvent(found, nullptr);
    // Four units for the two pairs and two for the letters give a length of 6.
    word.V = "𝄞𝄞aa";   // two code points outside the basic plane: six UTF-16 units
    Current().SendEvent(found, nullptr);
    Current().SendEvent(LastWordFoundEvent{}, nullptr);
    EXPECT_EQ(quests.QuestData()->Progress->WordCount, 2);
    EXPECT_EQ(quests.QuestData()->Progress->LevelCount, 1);
    // The six-unit word is in the total of 2 but not here, because the first middle quest, for
    // five letters, is still the active one.
    EXPECT_EQ(*quests.QuestData()->Progress->FoundSpecificLengthWords, (std::vector<std::int32_t>{1, 0, 0}));
}

// ---- rewards ----

TEST_F(DailyQuestServiceTest, CoinsAreMultipliedInSinglePrecisionWithHalvesToEven) {
    // Whether segmentation is on, the difficulty that picks the multiplier, the coins put in and
    // the coins expected.
    struct Case {
        bool segmented;
        int difficulty;
        std::int32_t coins;
        std::int32_t granted;
    };
    AdsProbe::Remote("accuracy_segmentation_economy_multipliers_parameters", R"({"Low":0.3,"Mid":1.25,"High":1.5})");
    auto& quests = Start();
    auto& segments = Resolve<LifecycleSegmentationService>();
    // 10 × 1.25 = 12.5 rounds to the even 12, and 3 × 1.5 = 4.5 to the even 4. 1 × 0.3 would round
    // to 0 but is raised to 1. With segmentation off the amounts come back unchanged.
    for (const Case& c : {Case{true, 1, 10, 12}, Case{true, 0, 3, 4}, Case{true, 2, 1, 1}, Case{false, 1, 1, 1}, Case{false, 1, 7, 7}}) {
        segments.SetActiveForTests(c.segmented);
        segments.MutableDataForTests().economy_difficulty = c.difficulty;
        EXPECT_EQ(quests.GetRewardProcessor()->GetCoinMultipliedAmount(c.coins), c.granted) << c.coins;
    }
    AdsProbe::Remote("accuracy_segmentation_economy_multipliers_parameters", R"({"Low":0.7,"Mid":1,"High":1})");
    segments.SetActiveForTests(true);
    segments.MutableDataForTests().economy_difficulty = 2;
    // The float nearest to 0.7 is slightly below it, so the exact product is just under 3.5.
    // Rounded to single precision it becomes 3.5, and the half goes to the even 4. Multiplying
    // that float in double precision would stay under the half and give 3.
    EXPECT_EQ(quests.GetRewardProcessor()->GetCoinMultipliedAmount(5), 4) << "3.5 in single precision rounds to 4";
    // Type 3 is Coin, so its text shows the multiplied amount; type 0 is Hint and keeps the plain
    // 5.
    EXPECT_EQ(quests.GetRewardProcessor()->GetRewardString(5, 3), "4");
    EXPECT_EQ(quests.GetRewardProcessor()->GetRewardString(5, 0), "5");
}

// Every quest done: the rows paid bottom, top, middle with their reason ids; a zero amount is
// skipped but its quest is claimed; the counters' updates wait for the popup's close.
TEST_F(DailyQuestServiceTest, TheModelPaysBottomTopMiddleAndHoldsTheCounterUpdatesUntilClose) {
    auto& quests = Start();
    const auto& changes = RecordEvents<ConsumableItemChangedEvent>();
    const auto& visual = RecordEvents<UpdateConsumableItemVisuallyEvent>();
    const auto& completed = RecordEvents<DailyQuestCompletedEvent>();
    // Exactly enough for all rows: 2 + 3 + 5 levels, 4 + 4 + 4 words and three words of each
    // length.
    Play(quests, 10, 12, {3, 3});
    // Read before the model is requested, since building the model is what pays the rewards.
    const std::int32_t coins = Player().Get<CoinItem>();
    auto model = quests.GetStatusModel(0);
    std::vector<std::string> ids;
    for (const auto& change : changes) {
        // Koi tokens announce changes to the same item event but are no part of the row payments,
        // so they are left out of the list.
        if (change.Item == "KoiToken") continue;
        EXPECT_EQ(change.Screen, "DailyQuest");
        EXPECT_EQ(change.Reason, ConsumableSource::DailyQuest);
        // Expected coins are 5 and 6 for the bottom row, 10 for the top and 20 for the middle. The
        // bottom row's third quest pays 2 hints, and the other hint items come singly.
        EXPECT_EQ(change.Final - change.InitialValue, change.Item == "MainCurrency" ? (change.ReasonId == "3,1" ? 5 : change.ReasonId == "3,2" ? 6 : change.ReasonId == "1,1" ? 10 : 20) : (change.ReasonId == "3,3,1" ? 2 : 1));
        ids.push_back(change.Item + " " + change.ReasonId);
    }
    // A reason id begins with the row, 1 for top, 2 for middle and 3 for bottom, followed by the
    // quest's position from one; the hint items carry a third number. The third bottom quest has
    // no coin entry because its coin amount is 0.
    EXPECT_EQ(ids, (std::vector<std::string>{"MainCurrency 3,1", "MainCurrency 3,2", "Hint 3,3,1", "MainCurrency 1,1", "Hint 1,2,1",
                                             "MultipleHint 1,3,2", "MainCurrency 2,1", "Hint 2,2,1"}));
    // 5 + 6 from the bottom row, 10 from the top and 20 from the middle make 41.
    EXPECT_EQ(Player().Get<CoinItem>(), coins + 41);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].CompletedQuests,
              (std::vector<std::string>{"dailyQuestWord1", "dailyQuestWord2", "dailyQuestWord3", "dailyQuestLevel1", "dailyQuestLevel2",
                                        "dailyQuestLevel3", "dailyQuestWordType21", "dailyQuestWordType22"}));
    EXPECT_TRUE(visual.empty()) << "held until the popup closes";
    EXPECT_EQ(model.completedQuestCount, 8);
    EXPECT_EQ(model.remainingQuestCount, 0);
    // Closing releases the held updates, one for each of the eight payments above and in the same
    // order, so the first is the bottom row's 5 coins.
    model.OnClose();
    ASSERT_EQ(visual.size(), 8u);
    EXPECT_EQ(visual[0].Item, "MainCurrency");
    EXPECT_EQ(visual[0].Final - visual[0].InitialValue, 5);
    EXPECT_TRUE(quests.IsRowExhausted(0));
    // There are rows for slots 0 to 2. Slot 3 reads as not exhausted and has no current quest, so
    // callers must not take a missing quest as proof of a finished row.
    EXPECT_FALSE(quests.IsRowExhausted(3));
    EXPECT_FALSE(quests.GetCurrentQuestProgressData(3).has_value());
}

TEST_F(DailyQuestServiceTest, NothingCompletedGrantsNothingButMarksTheDayClaimed) {
    auto& quests = Start();
    // One level and one word are below all the targets: the top row starts at 2 and the bottom at
    // 4.
    Play(quests, 1, 1);
    const auto& changes = RecordEvents<ConsumableItemChangedEvent>();
    const auto& completed = RecordEvents<DailyQuestCompletedEvent>();
    quests.GetStatusModel(0);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(completed.empty());
    // The flag records that the popup's model was built today, not that something was paid.
    EXPECT_TRUE(quests.QuestData()->HasClaimedToday);
    for (int slot = 0; slot < 3; ++slot) {
        // Progress without a completion is also marked as displayed, so the next opening does not
        // animate it again.
        for (const auto& quest : Row(quests, slot)) EXPECT_EQ(quest->PreviousProgress(), quest->CurrentProgress());
    }
}

// ---- state machine ----

TEST_F(DailyQuestServiceTest, TheKoiCollectionMovesOneStepPerHandling) {
    auto& quests = Start(3);
    // A reference into the live record, so the states read below are those the service has just
    // set.
    auto& fish = *quests.GetFishCollectionData();
    quests.HandleState();
    EXPECT_EQ(fish.GetState(), DailyQuestServiceState::Locked) << "below the level";
    SetLevel(5);
    quests.HandleState();
    EXPECT_EQ(fish.GetState(), DailyQuestServiceState::Unlocked);
    EXPECT_EQ(fish.UnlockDate, DateExtension::Today());
    quests.HandleState();
    EXPECT_EQ(fish.GetState(), DailyQuestServiceState::NonTimedCollection);
    ASSERT_NE(fish.CurrentFishRuntimeData, nullptr);
    EXPECT_EQ(fish.CurrentFishRuntimeData->fishId, 0);
    EXPECT_TRUE(fish.CurrentFishRuntimeData->isOngoing);
    EXPECT_FALSE(fish.HasIntroSeen);
    // Starting a koi leaves its introduction outstanding until it has been seen.
    EXPECT_TRUE(quests.HasPendingNewKoiIntro());

    // Handling leaves this state alone; it is replaced when a stored record is loaded or when the
    // integrity check runs.
    fish.SetState(DailyQuestServiceState::MainQuestReward);
    quests.HandleState();
    EXPECT_EQ(fish.GetState(), DailyQuestServiceState::MainQuestReward) << "no handler";

    // With no current koi and nothing in the catalogue, Unlocked has no koi to start and goes
    // straight to AllCompleted instead of entering a collection without one.
    fish.CurrentFishRuntimeData.reset();
    fish.FishRuntimeData->clear();
    fish.SetState(DailyQuestServiceState::Unlocked);
    quests.HandleState();
    EXPECT_EQ(fish.GetState(), DailyQuestServiceState::AllCompleted) << "an empty catalogue";
}

// ---- the service's day ----

TEST_F(DailyQuestServiceTest, BelowTheLevelNothingIsDealtAndReachingItDealsAtOnce) {
    auto& quests = Start(3);
    EXPECT_FALSE(quests.QuestsActive());
    // Holds for a row of null entries and for an empty row alike, so code that walks the middle
    // row before the quests are active must allow for both.
    EXPECT_TRUE(std::all_of(Row(quests, 1).begin(), Row(quests, 1).end(), [](const auto& q) { return q == nullptr; }))
        << "the middle row waits for the feature";
    // Progress left from before the deal; its return to 0 below is the sign that new quests were
    // dealt, although the date has not changed.
    quests.QuestData()->Progress->LevelCount = 3;
    SetLevel(5);
    EXPECT_TRUE(quests.QuestsActive());
    EXPECT_EQ(quests.QuestData()->Progress->LevelCount, 0) << "dealt the same day";
    ASSERT_EQ(Row(quests, 1).size(), 2u);
    EXPECT_NE(Row(quests, 1)[0], nullptr);
}

TEST_F(DailyQuestServiceTest, ANewDayOfTheYearDealsAfreshKeepingTheLifetimeCounts) {
    auto& quests = Start();
    ASSERT_TRUE(quests.QuestsActive());
    // Two levels complete the first top quest, and building the model claims it, so there is a
    // completion and a claim for the new day to clear.
    Play(quests, 2, 1);
    quests.GetStatusModel(0);
    EXPECT_EQ(quests.TotalCompletedQuestCount(), 1);
    DateExtension::TimeTravel(1, 0, 0, 0);
    EXPECT_TRUE(quests.QuestsActive());
    EXPECT_EQ(quests.QuestData()->Progress->LevelCount, 0);
    EXPECT_EQ(quests.QuestData()->CompletedQuestCount, 0);
    EXPECT_FALSE(quests.QuestData()->HasClaimedToday);
    // The lifetime total outlives the deal, while the day's own count, its counters and the claim
    // flag above start again.
    EXPECT_EQ(quests.TotalCompletedQuestCount(), 1);
    EXPECT_TRUE(quests.QuestData()->DailyPopupSeen);
    EXPECT_FALSE(Row(quests, 0)[0]->Completed());

    // The same day of the year a year later: no new deal (only the day of the year is compared).
    Play(quests, 1);
    DateExtension::TimeTravel(0, 12, 0, 0);
    // Checks the setup: without an equal day of the year the jump would bring a new deal, and the
    // level count below would be 0 instead of 1.
    ASSERT_EQ(DateExtension::Today().DayOfYear(), quests.QuestData()->LastQuestDate.DayOfYear());
    EXPECT_TRUE(quests.QuestsActive());
    EXPECT_EQ(quests.QuestData()->Progress->LevelCount, 1);
}

TEST_F(DailyQuestServiceTest, WhileTheMiniGameRunsAlternativeRewardsAreGrantedWhenThereAreAny) {
    auto& quests = Start();
    AdsProbe::Remote("mini_game_parameters_v2", R"({"IsActive":true,"MinLevel":1})");
    // The mini-game parameters are cached, so the cache is dropped to have the new value read.
    RemoteConfigController::ResetMiniGameParametersCache();
    ASSERT_TRUE(Resolve<MiniGameService>().IsMinigameActive());
    // Eight words complete the first two bottom quests at 4 each: one with a temple-stone
    // alternative, one whose list of alternatives is empty.
    Play(quests, 0, 8);
    const std::int32_t coins = Player().Get<CoinItem>();
    const std::int32_t stones = Player().Get<TempleStoneItem>();
    // Asked before the payment, so the first bottom quest is still the current one and already
    // shows the alternative's type.
    auto current = quests.GetCurrentQuestProgressData(2);
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(current->RewardType, ItemType::TempleStone);
    quests.GetStatusModel(0);
    EXPECT_EQ(Player().Get<TempleStoneItem>(), stones + 2);
    // Only the second quest pays coins. The first gives 2 stones in place of its 5 coins, so a sum
    // of 11 would mean that both lists had been paid.
    EXPECT_EQ(Player().Get<CoinItem>(), coins + 6) << "an empty alternative list keeps its own rewards";
}

TEST_F(DailyQuestServiceTest, TheQuestForcesItsPopupUntilTheDaysFirstClaim) {
    auto& quests = StartWithKoi();
    EXPECT_FALSE(quests.ShouldForceOpen());
    // Two levels finish the first top quest; its reward waits for a claim, which is what forces
    // the popup.
    Play(quests, 2);
    quests.GetUpdatedQuestCount();
    EXPECT_TRUE(quests.ShouldForceOpen());
    // Building the model claims the day's rewards, and that ends the forcing for quests until the
    // next deal.
    quests.GetStatusModel(0);
    EXPECT_FALSE(quests.ShouldForceOpen());
    Play(quests, 3);
    EXPECT_EQ(quests.GetUpdatedQuestCount(), 1);
    EXPECT_FALSE(quests.ShouldForceOpen()) << "later completions of the day do not force it again";
    // One token short of the 10 needed. The third top quest brings 5, so the koi fills, and its
    // claim forces the popup even though the day has already been claimed.
    CurrentKoi(quests).currentProgress = 9;
    Play(quests, 5);
    quests.GetUpdatedQuestCount();
    EXPECT_TRUE(quests.HasImpendingKoiClaim());
    EXPECT_TRUE(quests.ShouldForceOpen()) << "a koi claim pending";
}

TEST_F(DailyQuestServiceTest, TheDescriptionFollowsTheFirstOpeningAndTheDaysProgress) {
    auto& quests = Start();
    // The same call gives a different result on the next line because the first one records that
    // the popup has been opened, so the order of these calls matters.
    EXPECT_EQ(quests.GetStatusModel(0).descriptionType, 3) << "the first opening ever";
    EXPECT_EQ(quests.GetStatusModel(0).descriptionType, 0) << "no progress";
    Play(quests, 1);
    EXPECT_EQ(quests.GetStatusModel(0).descriptionType, 1) << "progress, quests left";
    // Adds to the earlier level, making 11 in all. Surplus levels do no harm, since the row is
    // finished at 10.
    Play(quests, 10, 12, {3, 3});
    EXPECT_EQ(quests.GetStatusModel(0).descriptionType, 2) << "all done";
}

// Quests 1 and 2 of the top row done since the last opening: quest 1 is shown first (to animate)
// and quests 2 and 3 follow; a row whose first unclaimed quest is not done has no follow-ups.
TEST_F(DailyQuestServiceTest, TheModelShowsTheFirstUnclaimedQuestAndItsFollowUps) {
    auto& quests = Start();
    // 5 levels are 2 + 3, so the first two top quests are done and nothing is left for the third.
    // One word is too few for the first bottom quest.
    Play(quests, 5, 1);
    const auto model = quests.GetStatusModel(0);
    EXPECT_EQ(model.initialQuests[0].Progress, 2);
    EXPECT_EQ(model.initialQuests[0].MaxProgress, 2);
    EXPECT_FALSE(model.initialQuests[0].WillAnimate) << "not the row's last quest";
    EXPECT_EQ(model.initialQuests[0].Tokens, 2);
    EXPECT_EQ(model.initialQuests[0].RewardType, ItemType::Coin);
    ASSERT_EQ(model.initialQuests[0].Rewards.size(), 1u);
    EXPECT_EQ(model.initialQuests[0].Rewards[0].RewardText, "10");
    ASSERT_EQ(model.quests[0].size(), 2u);
    EXPECT_EQ(model.quests[0][0].MaxProgress, 3);
    EXPECT_EQ(model.quests[0][1].MaxProgress, 5);
    EXPECT_EQ(model.quests[0][1].Progress, 0);
    EXPECT_TRUE(model.quests[1].empty());
    EXPECT_TRUE(model.quests[2].empty());
    EXPECT_EQ(model.initialQuests[0].DescriptionText, "Complete 2 levels");
    // The text gives the quest's own target of 5, not the running total of 10 levels at which it
    // is completed.
    EXPECT_EQ(model.quests[0][1].DescriptionText, "Complete 5 levels");
    EXPECT_EQ(model.initialQuests[1].DescriptionText, "Find 5-letter words");
    EXPECT_EQ(model.initialQuests[2].DescriptionText, "Find 4 words");
    EXPECT_EQ(model.initialQuests[2].Progress, 1);
    auto current = quests.GetCurrentQuestProgressData(0);
    ASSERT_TRUE(current.has_value());
    // Building the model above claimed the finished quests, so the current one is now the third.
    EXPECT_EQ(current->MaxProgress, 5) << "quests 1 and 2 claimed";
    EXPECT_EQ(current->PreviousProgress, current->Progress);
}

// ---- koi progress ----

TEST_F(DailyQuestServiceTest, TokensPassThroughTheirItemIntoTheCurrentKoi) {
    auto& quests = StartWithKoi();
    const auto& changes = RecordEvents<ConsumableItemChangedEvent>();
    Play(quests, 2);
    quests.GetUpdatedQuestCount();
    EXPECT_EQ(Player().Get<KoiTokenItem>(), 0);
    EXPECT_EQ(CurrentKoi(quests).currentProgress, 2);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Item, "KoiToken");
    // The item held the 2 tokens and was emptied into the koi, so the change runs from 2 down to
    // 0. It is a transfer and not a balance the player keeps.
    EXPECT_EQ(changes[0].InitialValue, 2);
    EXPECT_EQ(changes[0].Final, 0);
    EXPECT_EQ(changes[0].ReasonId, "quest_completed");
    EXPECT_EQ(Resolve<GooglePlayGamesService>().Data()->TotalDailyQuestsCompleted, 1);

    // Tokens granted elsewhere reach the koi through the item's change.
    Player().Add<KoiTokenItem>(3, "admin");
    // The event names the item but carries no amounts, so the 3 tokens that reach the koi must
    // come from the inventory; with the earlier 2 that makes 5.
    ConsumableItemChangedEvent admin;
    admin.Item = "KoiToken";
    Project().SendEvent(admin, nullptr);
    EXPECT_EQ(Player().Get<KoiTokenItem>(), 0);
    EXPECT_EQ(CurrentKoi(quests).currentProgress, 5);

    // Ends the collection by hand, with the state and the koi's flag in agreement. Tokens earned
    // from here on are still taken out of the item but reach no koi.
    quests.GetFishCollectionData()->SetState(DailyQuestServiceState::AllCompleted);
    CurrentKoi(quests).isOngoing = false;
    Play(quests, 3);
    quests.GetUpdatedQuestCount();
    EXPECT_EQ(Player().Get<KoiTokenItem>(), 0);
    EXPECT_EQ(CurrentKoi(quests).currentProgress, 5) << "no koi is ongoing";
}

TEST_F(DailyQuestServiceTest, TwoQuestsPassingTheRequirementCollectTheKoiOnceAndDropTheSurplus) {
    auto& quests = StartWithKoi();
    // The koi needs 10. Five levels complete two quests: the first one's 2 tokens fill it exactly,
    // and the second one's 3 find it already full.
    CurrentKoi(quests).currentProgress = 8;
    Play(quests, 5);
    EXPECT_EQ(quests.GetUpdatedQuestCount(), 2);
    auto* fish = quests.GetFishCollectionData();
    EXPECT_EQ(fish->CollectedCount(), 1);
    EXPECT_EQ((*fish->CollectedFishRuntimeData)[0]->currentProgress, 10);
    EXPECT_TRUE(quests.HasImpendingKoiClaim());
    EXPECT_EQ(Resolve<GooglePlayGamesService>().Data()->TotalKoiFishCollected, 1);
    // The claim follows the popup's order, opened and then completed; it is the completion that
    // makes the next koi current.
    quests.OnKoiClaimOpened();
    quests.OnKoiClaimCompleted();
    EXPECT_EQ(CurrentKoi(quests).fishId, 1);
    EXPECT_EQ(CurrentKoi(quests).currentProgress, 0) << "the surplus is not carried";
    // The second entry of koiRequiredProgress, for the second koi.
    EXPECT_EQ(CurrentKoi(quests).requiredProgress, 20);
    EXPECT_TRUE(quests.ShouldShowKoiSelectionButton());
}

TEST_F(DailyQuestServiceTest, GiftBoxesSitAtEvenFractionsOfTheBar) {
    auto& quests = StartWithKoi();
    const auto positions = quests.GetGiftBoxPositions();
    // With three boxes the bar is cut into four parts, and a box sits at each inner cut: 1/4, 2/4
    // and 3/4.
    EXPECT_EQ(positions, (std::vector<float>{0.25f, 0.5f, 0.75f}));
    std::vector<std::int32_t> thresholds;
    for (int i = 0; i < 3; ++i) thresholds.push_back(DailyQuestService::GiftBoxThreshold(i, 3, 10));
    EXPECT_EQ(thresholds, (std::vector<std::int32_t>{2, 5, 8})) << "2.5 and 7.5 round to even";
    // The arguments are the old progress, the new progress and the requirement. Moving from 1 to 5
    // passes the thresholds 2 and 5, which belong to steps 0 and 1; the new value itself is
    // included.
    EXPECT_EQ(quests.GetNewlyReachedGiftBoxSteps(1, 5, 10), (std::vector<std::int32_t>{0, 1}));
    // The old value is excluded, so a box standing exactly at 5 is not reached a second time when
    // progress stays there.
    EXPECT_TRUE(quests.GetNewlyReachedGiftBoxSteps(5, 5, 10).empty());
    quests.MarkGiftBoxStepsClaimed({0});
    EXPECT_EQ(quests.GetNewlyReachedGiftBoxSteps(1, 5, 10), (std::vector<std::int32_t>{1})) << "a claimed step never again";
    CurrentKoi(quests).currentProgress = 6;
    // Progress 6 has passed the thresholds 2 and 5 but not 8. Step 0 is already claimed, so step 1
    // remains.
    EXPECT_EQ(quests.GetUnclaimedPassedGiftBoxSteps(), (std::vector<std::int32_t>{1}));
    const auto bar = quests.GetKoiProgressData();
    ASSERT_TRUE(bar.has_value());
    EXPECT_EQ(bar->MaxProgress, 10);
    EXPECT_EQ(bar->ClaimedGiftBoxSteps, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(bar->GiftBoxRewards.size(), 3u);
}

TEST_F(DailyQuestServiceTest, GiftBoxRewardsMergeByTypeInTheOrderMet) {
    auto& quests = StartWithKoi();
    // There are three boxes, so index 7 matches none and adds nothing. The coins of boxes 0 and 1
    // join into 50 + 30 = 80, and the hint keeps its place after them.
    const auto merged = quests.MergeGiftBoxRewards({0, 1, 7});
    EXPECT_EQ(merged, (std::vector<std::pair<ItemType, std::int32_t>>{{ItemType::Coin, 80}, {ItemType::Hint, 1}}));
    std::vector<std::int32_t> reported;
    quests.OpenGiftBoxClaimPopup({7}, [&reported](const std::vector<std::int32_t>& steps) { reported = steps; });
    EXPECT_EQ(reported, (std::vector<std::int32_t>{7})) << "nothing to grant: called back at once";
    // The callback still reports step 7, but no flag is set for it and the three real boxes stay
    // unclaimed.
    EXPECT_EQ(quests.GetCurrentFishClaimedGiftBoxSteps(), (std::vector<bool>{false, false, false}));
}

TEST_F(DailyQuestServiceTest, TheGiftBoxClaimGrantsThenMarksTheStepsAndOpensItsPopup) {
    auto& quests = StartWithKoi();
    const auto& opened = RecordEvents<GiftBoxClaimPopupOpenEvent>();
    const std::int32_t coins = Player().Get<CoinItem>();
    const std::int32_t multipleHints = Player().Get<MultipleHintItem>();
    std::vector<std::int32_t> closed;
    quests.OpenGiftBoxClaimPopup({0, 1, 2}, [&closed](const std::vector<std::int32_t>& steps) { closed = steps; });
    EXPECT_EQ(Player().Get<CoinItem>(), coins + 80);
    // The last box lists a reward of type 1 before the multiple hint. The refused one is skipped
    // with a warning, and the loop goes on to the next.
    EXPECT_EQ(Player().Get<MultipleHintItem>(), multipleHints + 1) << "granted past the reward the inventory refuses";
    EXPECT_TRUE(Warned("[DailyQuest] A gift box holds a reward of type 1 that cannot be granted; skipped"));
    // The third box counts as claimed although one of its rewards was refused, so it will not be
    // offered again.
    EXPECT_EQ(quests.GetCurrentFishClaimedGiftBoxSteps(), (std::vector<bool>{true, true, true}));
    ASSERT_EQ(opened.size(), 1u);
    const auto& e = opened[0];
    // The popup lists what was granted, so the refused type does not appear in it.
    EXPECT_EQ(e.ItemList, (std::vector<std::pair<ItemType, std::int32_t>>{{ItemType::Coin, 80}, {ItemType::Hint, 1}, {ItemType::MultipleHint, 1}}));
    EXPECT_TRUE(e.TitleTextKey == "HintRewardedClaimTitle1" || e.TitleTextKey == "HintRewardedClaimTitle2") << e.TitleTextKey;
    EXPECT_EQ(e.ConsumableSource, ConsumableSource::DailyQuest);
    EXPECT_EQ(e.ClaimReasonId, "GiftBox");
    EXPECT_EQ(e.Screen, "DailyQuest");
    EXPECT_TRUE(e.HasFade);
    EXPECT_EQ(e.FadeColor, (Platform::Engine::Color{3.0f / 255.0f, 61.0f / 255.0f, 67.0f / 255.0f, 0.9f}));
    EXPECT_EQ(e.FadePanelColor, (Platform::Engine::Color{0, 0, 0, 0}));
    EXPECT_FALSE(e.FadeGame);
    EXPECT_TRUE(e.OnTop);
    EXPECT_EQ(e.Order, 110);
    EXPECT_FALSE(e.IsAfterIntro);
    // Opening and closing switch the blocking flag. The separate OnClose is what hands the claimed
    // steps back to the caller, so a popup has to call all three.
    e.OnPopupOpened();
    EXPECT_TRUE(quests.IsSubPopupBlocking());
    e.OnPopupClosed();
    EXPECT_FALSE(quests.IsSubPopupBlocking());
    e.OnClose();
    EXPECT_EQ(closed, (std::vector<std::int32_t>{0, 1, 2}));
}

TEST_F(DailyQuestServiceTest, ARedeemedKoiIsFilledOnceAndKeptUntilItBecomesCurrent) {
    auto& quests = StartWithKoi();
    quests.RedeemKoi(0);
    EXPECT_EQ(CurrentKoi(quests).currentProgress, 10) << "the current koi filled";
    EXPECT_TRUE(CurrentKoi(quests).isOngoing) << "but not collected";
    quests.RedeemKoi(2);   // a catalogue koi: kept for when it becomes current
    // Collects koi 0 and makes koi 1 current with no progress. The fill saved for koi 2 must not
    // spill over to it.
    quests.OnKoiClaimCompleted();
    auto* fish = quests.GetFishCollectionData();
    ASSERT_EQ(fish->CollectedCount(), 1);
    EXPECT_EQ(CurrentKoi(quests).fishId, 1);
    EXPECT_EQ(CurrentKoi(quests).currentProgress, 0);
    ClearLog();
    // Koi 0 is already in the collection, so redeeming it again warns and changes nothing.
    quests.RedeemKoi(0);
    EXPECT_TRUE(Warned("[DailyQuest] Koi with ID 0 has already been redeemed."));
    EXPECT_EQ(fish->CollectedCount(), 1);

    // Fills koi 1 to its requirement by hand, so that the claim can complete.
    CurrentKoi(quests).currentProgress = 20;
    quests.OnKoiClaimCompleted();   // koi 1 collected; koi 2 becomes current with its redeemed fill
    EXPECT_EQ(fish->CollectedCount(), 3) << "the redeemed koi is collected at once";
    EXPECT_TRUE(quests.HasImpendingKoiClaim());
}

TEST_F(DailyQuestServiceTest, AfterAFetchAKoiOverItsNewRequirementIsCollected) {
    auto& quests = StartWithKoi();
    CurrentKoi(quests).currentProgress = 7;
    std::string config = QUESTS;
    // If the text is not found, replace throws for the invalid position, so a change to the
    // catalogue's wording stops the test here instead of leaving the old requirement in place.
    config.replace(config.find(R"("koiRequiredProgress":[10,20])"), std::string(R"("koiRequiredProgress":[10,20])").size(),
                   R"("koiRequiredProgress":[6])");
    AdsProbe::Remote("daily_quest_config_v6", config);
    // Reports the fetch, on which the service takes up the new config. The requirement falls from
    // 10 to 6, below the koi's 7 tokens, so it is collected without a further token.
    RemoteConfigController::OnFetchUpdated();
    EXPECT_TRUE(Warned("[DailyQuest] Current fish progress exceeds target after migration, triggering completion"));
    EXPECT_EQ(quests.GetFishCollectionData()->CollectedCount(), 1);
    EXPECT_TRUE(quests.HasImpendingKoiClaim());
}

// ---- remote rows trusted no further than they deserve ----

TEST_F(DailyQuestServiceTest, ThinRemoteRowsGiveThinRowsRatherThanAFault) {
    auto& quests = Start(10,
                         R"({"isActive":1,"minLevel":0,"topQuestRow":[{"Count":2,"Rewards":[],"Tokens":1}],"midQuestRow":[],)"
                         R"("bottomQuestRow":[{"Count":2,"Rewards":[{"Type":3,"Amount":5}],"Tokens":1}],"giftBoxCounts":[]})");
    ASSERT_TRUE(quests.QuestsActive());
    EXPECT_TRUE(Row(quests, 1).empty()) << "an empty middle row";
    const auto model = quests.GetStatusModel(0);
    // With no rewards to take a type from, the quest shows Hint as its type and an empty reward
    // list.
    EXPECT_EQ(model.initialQuests[0].RewardType, ItemType::Hint);
    EXPECT_TRUE(model.initialQuests[0].Rewards.empty());
    // Two steps start a koi, so the gift-box questions below are asked about a current koi and not
    // about a missing one.
    quests.HandleState();
    quests.HandleState();
    EXPECT_EQ(quests.GetGiftBoxCountForCurrentFish(), 0) << "no gift-box counts";
    EXPECT_TRUE(quests.GetGiftBoxPositions().empty());
    App().Preferences().DeleteKey(Keys::DAILY_QUEST_DATA_KEY_LOCAL);
    Restart();

    auto& capped = Start(10,
                         R"({"isActive":1,"minLevel":0,"topQuestRow":[],"bottomQuestRow":[],"midQuestRow":[{"StartLevel":0,"QuestData":[)"
                         R"({"Length":3,"Target":1,"Rewards":[{"Type":3,"Amount":1}]},{"Length":4,"Target":1,"Rewards":[{"Type":3,"Amount":1}]},)"
                         R"({"Length":5,"Target":1,"Rewards":[{"Type":3,"Amount":1}]},{"Length":6,"Target":1,"Rewards":[{"Type":3,"Amount":1}]}]}]})");
    ASSERT_TRUE(capped.QuestsActive());
    EXPECT_EQ(Row(capped, 1).size(), 3u) << "three quests at most";
    // Four lengths were configured. The first three are kept in order, and the length targets are
    // cut along with the quests, so the two lists stay the same size.
    EXPECT_EQ(*capped.QuestData()->WordLenghtTargets, (std::vector<std::int32_t>{3, 4, 5}));
}

}  // namespace
}  // namespace Game::Tests
