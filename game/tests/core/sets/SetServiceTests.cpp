/*
 * Drives the set service through the player's chapter sets and the arena set: which set is
 * current, how far a level is into it, what look it brings, and what can be asked about other
 * sets. The player's numbers live in the inventory, and the service reads them when it is created,
 * loads its current set or is initialized again. So a test writes content, sets numbers and starts
 * recording events before its first Service() call, and calls LoadCurrentSet or Initialize after a
 * later change of set. Tests that write no sets run on the packaged catalogue, whose last chapter
 * is 372. Remote values and events can follow at any time, since they act on the running service.
 */
#include "game/core/sets/SetService.h"

#include <gmock/gmock.h>

#include <string>

#include "framework/context/ContextExtensions.h"
#include "game/core/levels/SetAsset.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/presentation/BackgroundService.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/profile/achievements/GooglePlayGamesService.h"
#include "game/profile/language/LanguageService.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/events/AllLevelsCompletedEvent.h"
#include "game/shell/events/ArenaStateChangedEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/ExploreShowcasePopupEvent.h"
#include "game/shell/events/FallbackStatusUpdatedEvent.h"
#include "game/shell/events/GameSceneInitializedEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/tests/support/ArenaSetup.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/RecordingBackgroundService.h"
#include "platform/engine/Resources.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game {
namespace {

// The set service over the app-wide events with recording stand-ins of its neighbours; it is
// created at the first Service() call, so a test sets the player's numbers before it starts.
class SetServiceTest : public Tests::GameFixture {
protected:
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        context.Register<PlayerInventory>().FromNew();
        context.Register<LanguageService>().FromNew();
        context.Register<Tests::RecordingBackgroundService>().FromNew().ToSelf().To<BackgroundService>();
        context.Register<ArenaService>().FromNew();
        context.Register<FidelityService>().FromNew();
        context.Register<GooglePlayGamesService>().FromNew();
        context.Register<AchievementController>().FromNew();
        context.Register<SetService>().FromNew();
    }

    SetService& Service() { return Resolve<SetService>(); }
    PlayerInventory& Inventory() { return Resolve<PlayerInventory>(); }
    // The inventory is changed by Add, so the difference to the present number is added. From set
    // 1, SetSetNumber(20) adds 19; a smaller target gives a negative amount. A service that
    // already exists keeps its set until LoadCurrentSet or Initialize runs.
    void SetSetNumber(int number) { Inventory().Add<SetNumberItem>(number - Inventory().Get<SetNumberItem>(), "test"); }
    void SetLevelNumber(int number) {
        Inventory().Add<LevelNumberItem>(number - Inventory().Get<LevelNumberItem>(), "test");
    }
    // Events go in at the project context, where InstallProject registers the app-wide ones, so
    // the service gets them as it would from the game.
    void Send(const auto& event) { Project().SendEvent(event, nullptr); }

    // Puts the value in place as the last fetched one, so no fetch has to run. Several tests call
    // it after the service exists, which works because the service looks the value up at each
    // question.
    static void Remote(std::string key, std::string value) {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(std::move(key),
                                                                                            std::move(value));
    }
    // A chapter set of the own content: `subsets` subsets of `per` levels from `start` on.
    void WriteSet(int id, int start, int per, int subsets, const std::string& background = "Bg") {
        std::string data;
        // The comma goes before each entry but the first, which keeps the array valid JSON: two
        // subsets of 12 give {"levelCount":12},{"levelCount":12}.
        for (int i = 0; i < subsets; ++i) data += std::string(i ? "," : "") + R"({"levelCount":)" + std::to_string(per) + "}";
        // The id shapes the path and the text keys: id 20 is written to Sets/English/English20
        // with SetName_20 and SetSlogan_20, which tests later compare with. The chapter covers
        // start to start + per * subsets - 1, so (20, 25, 12, 2) holds levels 25 to 48 and the
        // next chapter must start at 49.
        WriteContent("Sets/English/English" + std::to_string(id),
                     R"({"id":)" + std::to_string(id) + R"(,"setNameTextKey":"SetName_)" + std::to_string(id) +
                         R"(","descriptionTextKey":"SetSlogan_)" + std::to_string(id) + R"(","background":")" +
                         background + R"(","ambientTrack":"Track)" + std::to_string(id) + R"(","subSetData":[)" + data +
                         R"(],"subSetLevelCount":)" + std::to_string(per) + R"(,"levelStartIndex":)" +
                         std::to_string(start) + "}");
    }
    // The arena set is needed beside written chapters whenever the service may fall back to it.
    // Its one subset of 2001 levels runs from 11000 to 13000, far from the numbers the written
    // chapters use.
    void WriteArena() {
        WriteContent("Sets/Arena", R"({"id":373,"setNameTextKey":"SetName_Arena","background":"Arena",)"
                                   R"("ambientTrack":"AmbientArena","subSetData":[{"levelCount":2001}],)"
                                   R"("subSetLevelCount":2001,"levelStartIndex":11000})");
    }
};

TEST_F(SetServiceTest, LevelStatusOfTheWorkedSetAndItsCompletion) {
    WriteSet(1, 25, 12, 2);
    WriteArena();
    const auto& completed = RecordEvents<AllLevelsCompletedEvent>();
    auto& service = Service();
    // Asserted rather than expected, because the next line dereferences the set.
    ASSERT_NE(service.CurrentSet(), nullptr);
    EXPECT_EQ(service.CurrentSet()->id, 1);

    // Set 1 holds levels 25 to 48. Level 36 is number 36 - 25 + 1 = 12 of 24, which gives progress
    // 12 / 24 = 0.5 and a step of 1 / 24 for each level.
    const SetStatus middle = service.GetLevelStatus(36);
    EXPECT_EQ(middle.subSetCount, 2);
    EXPECT_EQ(middle.activeSubSetIndex, 1);
    EXPECT_EQ(middle.setTotalLevelCount, 24);
    EXPECT_EQ(middle.setProgressedLevelIndex, 12);
    EXPECT_FLOAT_EQ(middle.setProgress, 0.5f);
    EXPECT_FLOAT_EQ(middle.setProgressStep, 1.0f / 24.0f);
    // The last level index is one past the end: 25 + 24 = 49, while the last level played in the
    // set is 48.
    EXPECT_EQ(middle.setLastLevelIndex, 49);

    service.CheckSetProgress(middle.setProgress);   // halfway: nothing
    EXPECT_EQ(Inventory().Get<SetNumberItem>(), 1);

    // Level 48 is number 24 of 24, so progress reaches exactly 1. That is the value on which
    // CheckSetProgress completes the set and raises the set number.
    const SetStatus last = service.GetLevelStatus(48);
    EXPECT_FLOAT_EQ(last.setProgress, 1.0f);
    service.CheckSetProgress(last.setProgress);
    EXPECT_EQ(Inventory().Get<SetNumberItem>(), 2);
    EXPECT_EQ(Resolve<GooglePlayGamesService>().Data()->TotalSetsCompleted, 1);
    // No chapter 2 in this content: every set is done, the arena set becomes current.
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_EQ(service.CurrentSet()->id, 373);
    EXPECT_EQ(service.PreviousSet()->id, 1);
    EXPECT_EQ(service.GetPreviousSetNameData(), "SetName_1");
}

TEST_F(SetServiceTest, PastTheLastChapterTheArenaSetIsCurrent) {
    // Both recorders are started before Service(), because the completed event is sent while the
    // service is being created. They are held by reference, so events that come later show up in
    // them.
    const auto& completed = RecordEvents<AllLevelsCompletedEvent>();
    const auto& arena = RecordEvents<ArenaStateChangedEvent>();
    // Chapters end at 372, so 373 stands for a player who has finished them all. The same number
    // is the arena set's id.
    SetSetNumber(373);
    auto& service = Service();
    EXPECT_TRUE(service.IsLastLevelCompleted());
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_TRUE(arena.empty());
    EXPECT_EQ(service.CurrentSet()->id, 373);
    EXPECT_EQ(service.CurrentSet()->levelStartIndex, 11000);
}

// An open arena takes the place of chapter 20 as the current set without counting the chapters as
// finished, so neither event may be sent on entry. Only leaving it is announced.
TEST_F(SetServiceTest, AnOpenArenaIsCurrentWithoutEventsAndAChapterLeavesTheArena) {
    const auto& completed = RecordEvents<AllLevelsCompletedEvent>();
    const auto& arena = RecordEvents<ArenaStateChangedEvent>();
    SetSetNumber(20);
    Tests::SetArenaParameters(true);
    auto& service = Service();
    EXPECT_EQ(service.CurrentSet()->id, 373);
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(arena.empty());

    Tests::SetArenaParameters(false);
    // The choice between arena and chapter is made again here, after the parameters have changed.
    // It finds the arena closed, goes back to the player's chapter 20 and sends one ExitArena
    // event.
    service.LoadCurrentSet();
    EXPECT_EQ(service.CurrentSet()->id, 20);
    ASSERT_EQ(arena.size(), 1u);
    EXPECT_EQ(arena[0].Trigger, ArenaTrigger::ExitArena);
    EXPECT_FALSE(service.IsLastLevelCompleted());
}

// While the timed arena is open its set is current (its look), but a player who goes on with the
// chapters from the menu plays normal levels: they count in the player's chapter, which completes
// on its last level, and the next chapter takes its place under the arena's set.
TEST_F(SetServiceTest, NormalLevelsPlayedWhileTheTimedArenaIsOpenCompleteThePlayersChapter) {
    // The two chapters adjoin, 25 to 48 and 49 to 72, so that finishing the first leads straight
    // into the second.
    WriteSet(20, 25, 12, 2);
    WriteSet(21, 49, 12, 2);
    WriteArena();
    SetSetNumber(20);
    Tests::SetArenaParameters(true);
    auto& service = Service();
    ASSERT_EQ(service.CurrentSet()->id, 373);

    // Progress is counted from chapter 20's start, not from the current set's: 36 - 25 + 1 = 12 of
    // 24. Counted from the arena's start at 11000, level 36 would lie outside the set.
    const SetStatus middle = service.GetLevelStatus(36);
    EXPECT_FLOAT_EQ(middle.setProgress, 0.5f);
    EXPECT_EQ(middle.setLastLevelIndex, 49);

    service.CheckSetProgress(service.GetLevelStatus(48).setProgress);
    EXPECT_EQ(Inventory().Get<SetNumberItem>(), 21);
    EXPECT_EQ(service.CurrentSet()->id, 373);
    // The status now rests on chapter 21 although the arena set is still current: level 49 is its
    // first level, and its end index is 49 + 24 = 73.
    EXPECT_EQ(service.GetLevelStatus(49).setProgressedLevelIndex, 1);
    EXPECT_EQ(service.GetLevelStatus(49).setLastLevelIndex, 73);

    // Once the arena closes the chapter itself is current again, and counts as before.
    Tests::SetArenaParameters(false);
    service.LoadCurrentSet();
    EXPECT_EQ(service.CurrentSet()->id, 21);
    // Level 60 is number 60 - 49 + 1 = 12 of chapter 21's 24 levels.
    EXPECT_FLOAT_EQ(service.GetLevelStatus(60).setProgress, 0.5f);
}

TEST_F(SetServiceTest, EnvironmentIsAppliedOncePerSetId) {
    auto& service = Service();   // applied at start: set 1
    auto& background = Resolve<Tests::RecordingBackgroundService>();
    EXPECT_THAT(background.loadedBackgrounds, testing::ElementsAre("Meadow01"));
    EXPECT_EQ(background.viewBackgroundsSet, 1);
    EXPECT_EQ(service.GetAmbientTrack(), "AmbientMeadow");
    EXPECT_FALSE(service.GetColorConfig().setColorDictionary.empty());

    // The set id has not changed since the start, so repeated calls must not load the background
    // again.
    service.LoadEnvironmentalData();
    service.LoadEnvironmentalData();
    EXPECT_EQ(background.loadedBackgrounds.size(), 1u);

    // A new set id allows one more load, however often the environment is asked for after it.
    SetSetNumber(2);
    service.LoadCurrentSet();
    service.LoadEnvironmentalData();
    service.LoadEnvironmentalData();
    EXPECT_EQ(background.loadedBackgrounds.size(), 2u);
    EXPECT_EQ(service.GetAmbientTrack(), service.CurrentSet()->ambientTrack);

    // The game scene's first screen applies it only at the first level of a set.
    SetSetNumber(3);
    service.LoadCurrentSet();
    // The first level is asked for only after set 3 is loaded, since it belongs to the current
    // set. Loading the set does not apply its look: the count is still 2 after the scene event on
    // the second level, and rises to 3 on the first.
    SetLevelNumber(service.GetFirstLevelOfSet() + 1);
    Send(GameSceneInitializedEvent{});
    EXPECT_EQ(background.loadedBackgrounds.size(), 2u);
    SetLevelNumber(service.GetFirstLevelOfSet());
    EXPECT_TRUE(service.IsFirstLevelOfSet());
    Send(GameSceneInitializedEvent{});
    EXPECT_EQ(background.loadedBackgrounds.size(), 3u);
}

TEST_F(SetServiceTest, SetNumberOfALevelReleasesWhatItLoaded) {
    SetSetNumber(5);
    auto& service = Service();
    service.LoadCurrentSet();   // previous and current are both set 5
    // The boundary is taken from the loaded content, so the cases on both sides of it hold
    // wherever set 5 starts.
    const int first = service.CurrentSet()->levelStartIndex;
    struct Case {
        int level;
        int set;
    };
    // The cases cover the edges: level 0 belongs to no set and gives 0, the level before set 5
    // falls to set 4, and a number far beyond the catalogue gives the last chapter, 372.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{first - 1, 4}, Case{first, 5}, Case{1000000, 372}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(service.GetSetNumber(c.level), c.set);
        EXPECT_EQ(service.LoadedSetCount(), 1u);   // only set 5 stays loaded
    }
    // The read counter is taken after the first round. The same questions in another order must
    // leave it unchanged, which shows that the answers come from what was remembered and not from
    // sets kept loaded.
    const int lookupReads = service.SetReads();
    for (const Case c : {Case{1000000, 372}, Case{first, 5}, Case{0, 0}}) EXPECT_EQ(service.GetSetNumber(c.level), c.set);
    EXPECT_EQ(service.SetReads(), lookupReads);   // each chapter was read once
    EXPECT_EQ(service.CurrentSet()->id, 5);
    const int reads = service.SetReads();
    // The set name asked for here is the background's name, not the text key that GetSetNameData
    // gives.
    EXPECT_EQ(service.GetSetName(5, false), service.CurrentSet()->background);
    EXPECT_EQ(service.SetReads(), reads);   // the current set answers without a load
}

TEST_F(SetServiceTest, LastLevelAndNameQueriesOfOtherSets) {
    auto& service = Service();
    Platform::Engine::Resources resources;
    // The expected last level is worked out from the catalogue's own record, as start + count - 1.
    // A set of 24 levels starting at 25 would end at 48.
    const auto set372 = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<SetAsset>(
        resources.LoadText("Sets/English/English372").value_or("{}"));
    EXPECT_EQ(service.GetLastLevel(), set372.levelStartIndex + set372.LevelCount() - 1);
    const auto last = service.GetSetNameData(372, false);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->SetNameTextKey, "SetName_372");
    // With the arena flag set the number does not matter: 0 still gives the arena set.
    const auto arena = service.GetSetNameData(0, true);
    ASSERT_TRUE(arena.has_value());
    EXPECT_EQ(arena->SetDescriptionTextKey, "NirvanaIntroTitle");
    // Without the flag 373 is no chapter, although it is the arena's id. Name data and ambient
    // track then come back as empty optionals, but the set name as an empty string, so callers
    // have to check them differently.
    EXPECT_FALSE(service.GetSetNameData(373, false).has_value());
    EXPECT_FALSE(service.GetAmbientTrack(373, false).has_value());
    EXPECT_EQ(service.GetAmbientTrack(0, true), "AmbientArena");
    EXPECT_EQ(service.GetSetName(373, false), "");
    EXPECT_EQ(service.GetSetName(373, true), "Arena");
    // The sets loaded to answer these questions are released again; only the current one stays.
    EXPECT_EQ(service.LoadedSetCount(), 1u);
}

// Three conditions must hold together: the remote switch is on, the set number is at most 10, and
// the language is English. The test breaks each in turn, with 10 and 11 as the two sides of the
// limit. Only the slogan key gets the suffix; the name key stays as it is.
TEST_F(SetServiceTest, AlternativeSlogansOnlyForTheFirstTenEnglishSets) {
    SetSetNumber(10);
    auto& service = Service();
    EXPECT_EQ(service.GetSetNameData().SetDescriptionTextKey, "SetSlogan_10");
    Remote("use_alternative_set_slogans", "true");
    EXPECT_TRUE(service.IsCurrentSetUsingAlternativeSlogan());
    EXPECT_EQ(service.GetSetNameData().SetDescriptionTextKey, "SetSlogan_10Alternative");
    EXPECT_EQ(service.GetSetNameData().SetNameTextKey, "SetName_10");
    EXPECT_FALSE(service.IsAlternativeSloganApplicable(11));
    EXPECT_EQ(service.GetAlternativeSloganKeyIfNeeded("Key", 11), "Key");
    Resolve<LanguageService>().SetLanguageName("German");
    EXPECT_FALSE(service.IsAlternativeSloganApplicable(1));
}

TEST_F(SetServiceTest, DifficultyBadgeFromThePatternOfTheSetsLength) {
    WriteSet(1, 1, 12, 2);
    WriteArena();
    // The two levels differ only in the O value of their word, 0 or 2, and this alone moves the
    // badge from Medium to Hard.
    WriteContent("Levels/English/5", R"({"level":{"L":"ABC","Ctlw":true,"Words":[{"V":"CAB","O":0}],"Id":"5"}})");
    WriteContent("Levels/English/6", R"({"level":{"L":"ABC","Ctlw":true,"Words":[{"V":"CAB","O":2}],"Id":"6"}})");
    auto& service = Service();
    // No badge record: from the level (three-letter extras and no bonus word: Medium).
    EXPECT_EQ(service.GetLevelDifficult(5, ""), DifficultyType::Medium);
    EXPECT_EQ(service.GetLevelDifficult(6, ""), DifficultyType::Hard);
    // The culture's code is listed but no pattern has 24 letters: Medium whatever the level.
    Remote("difficulty_badge_parameters_v2", R"({"Languages":["EN"],"Patterns":["EH","EEEEEEEEEEEEEEEE"]})");
    // Level 6 was Hard when read from its own words. Once the language is listed the pattern table
    // decides, and a set length it does not cover gives Medium without going back to the level.
    EXPECT_EQ(service.GetLevelDifficult(6, ""), DifficultyType::Medium);
}

TEST_F(SetServiceTest, DifficultyBadgeOfTheFifthLevelFromItsPatternLetter) {
    WriteSet(1, 1, 12, 2);
    WriteArena();
    // The pattern is chosen by its length: set 1 has 2 * 12 = 24 levels, so the 16-letter pattern
    // is passed over and the 24-letter one is used.
    Remote("difficulty_badge_parameters_v2",
           R"({"Languages":["EN"],"Patterns":["EEEEEEEEEEEEEEEE","MMMMVHMMMMMMMMMMMMMMMMME"]})");
    SetLevelNumber(5);
    auto& service = Service();
    // Level -1 stands for the player's own level number, here 5. The set starts at level 1, so
    // level 5 reads index 4, the V; level 6 reads the H after it, and level 24 the closing E at
    // index 23.
    EXPECT_EQ(service.GetLevelDifficult(-1, ""), DifficultyType::VeryHard);   // index 4
    EXPECT_EQ(service.GetLevelDifficult(6, ""), DifficultyType::Hard);
    EXPECT_EQ(service.GetLevelDifficult(24, ""), DifficultyType::Easy);
    EXPECT_EQ(service.GetLevelDifficult(1, ""), DifficultyType::Medium);
    EXPECT_THAT(SdkLines(Platform::Engine::LogType::Warning),
                testing::Contains(testing::HasSubstr("Pattern MMMMVHMMMMMMMMMMMMMMMMMELenghth 24")));
    // A culture whose code is not listed reads the level instead (none here: Medium, with an error).
    Resolve<LanguageService>().SetCultureName("de-DE");
    EXPECT_EQ(service.GetLevelDifficult(5, ""), DifficultyType::Medium);
}

TEST_F(SetServiceTest, FollowedEventsPrefetchShowcaseAndFallback) {
    auto& service = Service();
    auto& background = Resolve<Tests::RecordingBackgroundService>();
    Send(NewGameEvent{});
    ASSERT_EQ(background.downloadChecks.size(), 1u);   // the background of set 2, fetched ahead
    EXPECT_NE(background.downloadChecks[0], "Meadow01");

    // A copy is taken, so the later comparisons are made with the colours from before the events
    // and not with whatever the service holds by then.
    const auto own = service.GetColorConfig().setColorDictionary;
    // The showcase of set 200 brings that set's colours while it is open. The second event, with
    // its third field false, must bring back exactly the player's own.
    Send(ExploreShowcasePopupEvent{{}, 200, true, false});
    EXPECT_NE(service.GetColorConfig().setColorDictionary, own);
    Send(ExploreShowcasePopupEvent{{}, 200, false, false});
    EXPECT_EQ(service.GetColorConfig().setColorDictionary, own);

    Send(FallbackStatusUpdatedEvent{{}, true});   // the fallback picture brings the fallback set's look
    EXPECT_EQ(service.GetAmbientTrack(), "AmbientIntro");
    Send(FallbackStatusUpdatedEvent{{}, false});
    EXPECT_EQ(service.GetAmbientTrack(), "AmbientMeadow");
    EXPECT_EQ(service.GetColorConfig().setColorDictionary, own);
    // Both the showcase set and the fallback set have been released once their look is taken back.
    EXPECT_EQ(service.LoadedSetCount(), 1u);
}

TEST_F(SetServiceTest, InitializingAgainReloadsTheSetWithoutFollowingTwice) {
    auto& service = Service();
    // The numbers change behind the running service, as a restore would do it, so it still holds
    // set 1 until Initialize reads them again. The level number 40 also ends the log line checked
    // below.
    SetLevelNumber(40);
    SetSetNumber(3);
    service.Initialize();   // as after a cloud restore
    EXPECT_EQ(service.CurrentSet()->id, 3);
    EXPECT_THAT(SdkLines(Platform::Engine::LogType::Info),
                testing::Contains(testing::HasSubstr("CLOUD : SetService already subscribed to events.40")));
    auto& background = Resolve<Tests::RecordingBackgroundService>();
    // The event is sent once, so a second subscription made by Initialize would show as a second
    // download check.
    Send(NewGameEvent{});
    EXPECT_EQ(background.downloadChecks.size(), 1u);   // one follower, not two
}

TEST_F(SetServiceTest, WordAndLetterCountsOfLevels) {
    WriteSet(1, 1, 8, 2);
    WriteArena();
    // The first letter takes two bytes in UTF-8, so the expected 4 shows that letters are counted
    // and not bytes. The pair holds the words first, then the letters.
    WriteContent("Levels/English/3", R"({"level":{"L":"ÄBCD","Words":[{"V":"AB"},{"V":"CD"}],"Id":"3"}})");
    WriteContent("Levels/English/3_b", R"({"level":{"L":"AB","Words":[{"V":"AB"}],"Id":"3_b"}})");
    WriteContent("Levels/English/4_", R"({"level":{"L":"AB","Words":[{"V":"AB"}],"Id":"4_"}})");
    auto& service = Service();
    EXPECT_EQ(service.GetWordAndLetterCountOfLevel(3, true, ""), std::make_pair(2, 4));
    // A suffix picks the file named level, underscore, suffix: 3 and "b" read 3_b, with one word
    // and two letters.
    EXPECT_EQ(service.GetWordAndLetterCountOfLevel(3, true, "b"), std::make_pair(1, 2));
    EXPECT_EQ(service.GetWordAndLetterCountOfLevel(4, true, ""), std::make_pair(0, 0));   // never "4_"
    // The second argument is the number of levels. Of the two levels counted only level 3 has a
    // file that is read, and a level without one adds 0 instead of failing. A count of 0 gives 0
    // even though level 3 has words.
    EXPECT_EQ(service.GetTotalWordCountOfLevels(3, 2, ""), 2);
    EXPECT_EQ(service.GetTotalWordCountOfLevels(3, 0, ""), 0);
}

}  // namespace
}  // namespace Game
