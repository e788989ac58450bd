/*
 * Exercises the level services against small level files written by the tests, checking which
 * level GetLevel hands out and what it leaves in the persistent cache. The requested id is the
 * level number, or the arena level id, plus an optional suffix. A cached record with that id and
 * some words answers first; otherwise files are tried by language and name, and after them a later
 * level. Tests set the number in PlayerInventory, ask the service, then often delete the file and
 * ask again, so that the second answer must come from the cache.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/shell/events/ArenaEntryOccuredEvent.h"
#include "game/shell/events/ArenaStateChangedEvent.h"
#include "game/core/levels/LevelAsset.h"
#include "game/core/loading/ArenaLevelService.h"
#include "game/core/loading/NormalLevelService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/telemetry/LifecycleSegmentationService.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/LevelContent.h"
#include "game/tests/support/ArenaSetup.h"
#include "platform/engine/Resources.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/data/PersistentData.h"

namespace Game {
namespace {

using Lanmere::Corvane::Core::PersistentData;
using Platform::Engine::LogType;

// The level sources over a catalogue of our own, in a game scene below a project context with the
// player inventory, the language, arena and segmentation services.
class LevelServiceTest : public Tests::GameFixture {
protected:
    void InstallProject(Context& context) override {
        context.Register<PlayerInventory>().FromNew();
        context.Register<LanguageService>().FromNew();
        context.Register<ArenaService>().FromNew();
        context.RegisterEvent<ArenaStateChangedEvent>();   // what the arena follows and sends
        context.RegisterEvent<ArenaEntryOccuredEvent>();
        context.Register<LifecycleSegmentationService>().FromNew();
        // The segmentation's record, so that reading it warns of no missing key.
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
            "accuracy_segmentation_parameters_v2", R"({"isActive":false,"supported_languages":[]})");
    }

    // Each call builds a new scene around a new service, so a test that asks the same service
    // several times keeps the returned reference.
    template <class TService = NormalLevelService>
    TService& Service() {
        MakeScene([](Context& context) { context.Register<TService>().FromNew(); });
        return Resolve<TService>();
    }
    // The inventory is changed by amounts, so the difference to the held count is added: going
    // from 12 to 13 adds 1, and from 11 to 10 adds -1.
    void SetLevelNumber(int number) {
        auto& inventory = Resolve<PlayerInventory>();
        inventory.Add<LevelNumberItem>(number - inventory.Get<LevelNumberItem>(), "test");
    }
    // The result of Find is dereferenced unchecked, so the asset must exist when this is called.
    void Remove(const std::string& resourcePath) {
        std::filesystem::remove(*App().Content().Find(resourcePath));
    }
    // Reads the stored record directly, past the service. A missing record and an emptied one both
    // give an empty id, so tests that must tell them apart also ask PersistentData::Has.
    std::string CachedId(const char* key = BaseLevelService::NORMAL_LEVEL_CACHE_KEY) {
        return PersistentData::Get<Level>(key, Level{}, BaseLevelService::LEVEL_CACHE_DOMAIN_KEY).Id;
    }
};

TEST_F(LevelServiceTest, LoadedLevelIsInitialisedCachedAndServedAgainWithoutTheAsset) {
    WriteContent("Levels/English/12", Tests::SmallLevelJson("12"));
    SetLevelNumber(12);
    auto& service = Service();
    Level* level = service.GetLevel("");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Id, "12");
    EXPECT_EQ(level->LongestWordLength, "CAT");
    EXPECT_EQ(service.LevelId(), "12");
    EXPECT_EQ(CachedId(), "12");

    // With the file gone, the second request can be met from the cache alone.
    Remove("Levels/English/12");
    level->Words[0].SetFound("");   // play state of the held record is not written back
    Level* again = service.GetLevel("");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Id, "12");
    EXPECT_FALSE(again->Words[0].Found);
}

TEST_F(LevelServiceTest, CacheServesOnlyTheSameLevelId) {
    WriteContent("Levels/English/12_easy", Tests::SmallLevelJson("12_easy"));
    WriteContent("Levels/English/13_easy", Tests::SmallLevelJson("13_easy"));
    SetLevelNumber(12);
    auto& service = Service();
    ASSERT_NE(service.GetLevel("easy"), nullptr);
    Remove("Levels/English/12_easy");
    EXPECT_EQ(service.GetLevel("easy")->Id, "12_easy");   // from the cache
    // The requested id becomes 13_easy, which the cached 12_easy does not match, so the file is
    // loaded and its record replaces the old one.
    SetLevelNumber(13);
    EXPECT_EQ(service.GetLevel("easy")->Id, "13_easy");
    EXPECT_EQ(CachedId(), "13_easy");
    EXPECT_EQ(service.LevelSuffix(), "easy");
    EXPECT_EQ(service.LevelIndex(), 13);
}

TEST_F(LevelServiceTest, FallsBackToTheUnsuffixedNameAndThenToEnglish) {
    WriteContent("Levels/French/12", Tests::SmallLevelJson("12"));
    WriteContent("Levels/English/14", Tests::SmallLevelJson("14"));
    Resolve<LanguageService>().SetLanguageName("French");
    auto& service = Service();
    SetLevelNumber(12);
    // French has no 12_easy, so its plain 12 answers before English is considered.
    ASSERT_NE(service.GetLevel("easy"), nullptr);
    EXPECT_EQ(service.LevelId(), "12");   // the asset keeps its own id
    SetLevelNumber(14);
    // French has no file for 14 under either name, and English has just the plain one, so the last
    // fallback is reached.
    ASSERT_NE(service.GetLevel("easy"), nullptr);
    EXPECT_EQ(service.LevelId(), "14");

    // The id differs from the requested one, so the next request loads the asset again.
    WriteContent("Levels/English/14", Tests::SmallLevelJson("14", "TAC,CAT"));
    EXPECT_EQ(service.GetLevel("easy")->O, "TAC,CAT");
    // Names tried in vain on the way to a readable level are not logged as errors.
    EXPECT_TRUE(SdkLines(LogType::Error).empty());

    // A file of the language that cannot be read is named, and the next path is played.
    WriteContent("Levels/French/14", "{\"level\":{\"L\":");
    EXPECT_EQ(service.GetLevel("easy")->Id, "14");
    ASSERT_EQ(SdkLines(LogType::Error).size(), 1u);
    EXPECT_NE(SdkLines(LogType::Error)[0].find("French/14.json' cannot be read: it is cut short"), std::string::npos);
}

TEST_F(LevelServiceTest, CacheOutlivesTheProcessAndIsEmptiedWhenTheLevelEnds) {
    WriteContent("Levels/English/12", Tests::SmallLevelJson("12"));
    SetLevelNumber(12);
    Service().GetLevel("");
    // The record must have reached its file before the restart, since it is read back from there
    // below.
    PersistentData::WaitForSaves();
    Restart();
    PersistentData::ReloadDomain(BaseLevelService::LEVEL_CACHE_DOMAIN_KEY);   // read back from its file
    Remove("Levels/English/12");
    // The level number is not set again: the inventory kept 12 across the restart, so the empty
    // suffix asks for the same id as before.
    auto& service = Service();
    ASSERT_NE(service.GetLevel(""), nullptr);
    EXPECT_EQ(service.LevelId(), "12");

    service.DeleteLevelCache();
    // Deleting the cache leaves the key in place with a record that matches none of the ids, so
    // Has stays true while IsLevelCached answers false.
    EXPECT_TRUE(PersistentData::Has(BaseLevelService::NORMAL_LEVEL_CACHE_KEY, BaseLevelService::LEVEL_CACHE_DOMAIN_KEY));
    for (const char* id : {"12", "12_easy", "13"}) EXPECT_FALSE(service.IsLevelCached(id)) << id;
    // Neither the cache nor a file is left to answer, and no later level exists.
    EXPECT_EQ(service.GetLevel(""), nullptr);
}

TEST_F(LevelServiceTest, LanguageChangeEmptiesTheCachesThatExist) {
    WriteContent("Levels/English/12", Tests::SmallLevelJson("12"));
    SetLevelNumber(12);
    Service().GetLevel("");
    Resolve<LanguageService>().DeleteCachedLevels();
    EXPECT_EQ(CachedId(), "");
    EXPECT_TRUE(PersistentData::Has(BaseLevelService::NORMAL_LEVEL_CACHE_KEY, BaseLevelService::LEVEL_CACHE_DOMAIN_KEY));
    // No daily level was cached in this test, and emptying the caches must not create a record for
    // it.
    EXPECT_FALSE(PersistentData::Has(BaseLevelService::DAILY_LEVEL_CACHE_KEY, BaseLevelService::LEVEL_CACHE_DOMAIN_KEY));
}

TEST_F(LevelServiceTest, IndexAndSuffixComeFromTheHeldId) {
    auto& service = Service();
    const struct {
        const char* id;
        int index;
        const char* suffix;
    } cases[] = {{"7_", 7, ""}, {"7_easy", 7, "easy"}, {"7", 7, ""}, {"7_a_b", 7, "a_b"}};
    // The first underscore divides the id: 7_a_b gives 7 and a_b, while 7_ and 7 both give an
    // empty suffix.
    for (const auto& c : cases) {
        auto asset = std::make_unique<LevelAsset>();
        asset->level.Id = c.id;
        // The service takes ownership of the asset. Index and suffix are read from it, not from
        // the inventory, whose level number this test never sets.
        service.SetLevelAsset(std::move(asset));
        EXPECT_EQ(service.LevelIndex(), c.index) << c.id;
        EXPECT_EQ(service.LevelSuffix(), c.suffix) << c.id;
    }
    EXPECT_TRUE(SdkLines(LogType::Error).empty());
}

TEST_F(LevelServiceTest, IndexWithoutALevelOrANumberIsZeroWithAnError) {
    auto& service = Service();
    // No asset is held yet, which logs the first of the five errors counted at the end.
    EXPECT_EQ(service.LevelIndex(), 0);
    // Three of these ids have no digits at the front, and 99999999999 is above 2147483647, the
    // largest 32-bit int. Each reads as 0 and logs one error.
    for (const char* id : {"x7_easy", "_easy", "", "99999999999"}) {
        auto asset = std::make_unique<LevelAsset>();
        asset->level.Id = id;
        service.SetLevelAsset(std::move(asset));
        EXPECT_EQ(service.LevelIndex(), 0) << id;
    }
    EXPECT_EQ(SdkLines(LogType::Error).size(), 5u);
}

TEST_F(LevelServiceTest, SuffixOutsideTheWhitelistCountsAsNone) {
    WriteContent("Levels/English/12", Tests::SmallLevelJson("12"));
    WriteContent("Levels/English/12_ok-Suffix_9", Tests::SmallLevelJson("12_ok-Suffix_9"));
    SetLevelNumber(12);
    auto& service = Service();
    // The suffix becomes part of a file name, so parent folders, slashes, spaces, non-ASCII
    // letters and a text of 33 characters are refused. The request then goes on as if the suffix
    // were empty.
    for (const std::string& suffix : std::vector<std::string>{"../../Sets/Arena", "a/b", "x y", "é", std::string(33, 'a')}) {
        ASSERT_NE(service.GetLevel(suffix), nullptr) << suffix;
        EXPECT_EQ(service.LevelId(), "12") << suffix;
    }
    // One warning per refused suffix, although level 12 is cached after the first pass: the suffix
    // is judged even when the cache can answer.
    EXPECT_EQ(SdkLines(LogType::Warning).size(), 5u);
    // Letters, digits, hyphens and underscores pass, so the warning count stays at five. The
    // suffix may hold an underscore itself, as the id is divided at the first one.
    EXPECT_EQ(service.GetLevel("ok-Suffix_9")->Id, "12_ok-Suffix_9");
    EXPECT_EQ(SdkLines(LogType::Warning).size(), 5u);
}

TEST_F(LevelServiceTest, NoLevelUnderAnyPathNorAfterItIsAnErrorAndNoLevel) {
    UseOwnContent();
    SetLevelNumber(40);
    auto& service = Service();
    EXPECT_EQ(service.GetLevel("easy"), nullptr);
    EXPECT_EQ(service.CurrentLevelAsset(), nullptr);
    EXPECT_EQ(service.LevelId(), "");
    const auto errors = SdkLines(LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    // One error names both files tried. With English as the language there is no further language
    // to fall back to, so just the suffixed and the plain name appear.
    EXPECT_EQ(errors[0], "CORVANE/LEVEL: Level files 'Levels/English/40_easy' and 'Levels/English/40' are missing from "
                         "the content folder '" + App().Content().ContentFolder().string() + "'");
    EXPECT_EQ(errors[1], "CORVANE/LEVEL: Level 40_easy cannot be played and no readable level follows it up to 60");
    // A request that finds nothing writes no cache record and leaves the level number at 40.
    EXPECT_FALSE(PersistentData::Has(BaseLevelService::NORMAL_LEVEL_CACHE_KEY, BaseLevelService::LEVEL_CACHE_DOMAIN_KEY));
    EXPECT_EQ(Resolve<PlayerInventory>().Get<LevelNumberItem>(), 40);
}

TEST_F(LevelServiceTest, SegmentedLevelsPastLevelTenInTheNormalMode) {
    WriteContent("AccuracySegmentedLevels/English/11Regular",
                 R"({"level":{"L":"ACT","Words":[{"V":"CAT","O":0,"C":0}],"W":3,"H":1,"O":"","Id":"11"},)"
                 R"("duration_p33":30.5,"duration_p66":60,"accuracy_p33":0.4,"accuracy_p66":0.8})");
    WriteContent("Levels/English/10_b", Tests::SmallLevelJson("10_b"));
    WriteContent("Levels/English/12_b", Tests::SmallLevelJson("12_b"));
    auto& segmentation = Resolve<LifecycleSegmentationService>();
    segmentation.SetActiveForTests(true);
    auto& service = Service();

    SetLevelNumber(11);
    ASSERT_NE(service.GetLevel("b"), nullptr);
    // The file is named 11Regular and gives its own id as 11, yet the level is held and cached as
    // 11_Regular. The requested suffix b plays no part here.
    EXPECT_EQ(service.LevelId(), "11_Regular");
    EXPECT_EQ(CachedId(), "11_Regular");
    Remove("AccuracySegmentedLevels/English/11Regular");
    EXPECT_EQ(service.GetLevel("b")->Id, "11_Regular");   // from the cache

    // Segmentation is still active, but level 10 lies below its range, so the ordinary file with
    // the suffix is used.
    SetLevelNumber(10);
    EXPECT_EQ(service.GetLevel("b")->Id, "10_b");
    SetLevelNumber(12);   // no segmented asset: the ordinary path, silently
    EXPECT_EQ(service.GetLevel("b")->Id, "12_b");
    LevelInfo::SetGameMode(GameMode::DailyMeta);
    segmentation.MutableDataForTests().level_difficulty = 0;
    SetLevelNumber(11);
    // Not the normal mode: no segmented level; level 11 has no file of its own, so the next one is
    // played in its place.
    EXPECT_EQ(service.GetLevel("b")->Id, "12_b");
    EXPECT_EQ(SdkLines(LogType::Error).size(), 2u);
}

TEST_F(LevelServiceTest, AssetsAndCachedRecordsWithoutWordsAreNeverPlayedOrCached) {
    // Well-formed JSON whose word list is empty: it parses, so it has to be turned down for its
    // content and not for its syntax.
    const std::string noWords = R"({"level":{"L":"ACT","Words":[],"W":3,"H":3,"O":"","Id":"11"}})";
    auto& segmentation = Resolve<LifecycleSegmentationService>();
    segmentation.SetActiveForTests(true);
    auto& service = Service();
    SetLevelNumber(11);
    // A segmented file with no level, or a level without words: the ordinary path, silently.
    for (const std::string& segmented : {std::string("{}"), noWords}) {
        WriteContent("AccuracySegmentedLevels/English/11Regular", segmented);
        WriteContent("Levels/English/11_b", Tests::SmallLevelJson("11_b"));
        ASSERT_NE(service.GetLevel("b"), nullptr) << segmented;
        EXPECT_EQ(service.LevelId(), "11_b") << segmented;
        EXPECT_EQ(CachedId(), "11_b") << segmented;
        // Clears the record of this pass, so that the next one cannot be answered by it and has to
        // face its own segmented file.
        service.DeleteLevelCache();
    }
    segmentation.SetActiveForTests(false);

    // The ordinary path skips a wordless asset for the next path, saying so.
    WriteContent("Levels/English/12_b", noWords);
    WriteContent("Levels/English/12", Tests::SmallLevelJson("12"));
    SetLevelNumber(12);
    // 12_b exists but has no words, so the plain name is tried next, just as if the suffixed file
    // could not be read.
    EXPECT_EQ(service.GetLevel("b")->Id, "12");
    ASSERT_EQ(SdkLines(LogType::Error).size(), 1u);
    EXPECT_NE(SdkLines(LogType::Error)[0].find("12_b.json' cannot be read: its level has no words"), std::string::npos);

    // A cached record of the requested id without words is not served.
    Level wordless;
    wordless.Id = "13";
    PersistentData::Set(BaseLevelService::NORMAL_LEVEL_CACHE_KEY, wordless, BaseLevelService::LEVEL_CACHE_DOMAIN_KEY);
    EXPECT_FALSE(service.IsLevelCached("13"));
    WriteContent("Levels/English/13", Tests::SmallLevelJson("13"));
    SetLevelNumber(13);
    ASSERT_NE(service.GetLevel(""), nullptr);
    // Two words show that the level came from the file, since the stored record with the same id
    // had none.
    EXPECT_EQ(service.GetLevel("")->Words.size(), 2u);

    // With nothing playable there or after it there is no level, and the cache keeps what it had.
    WriteContent("Levels/English/14", noWords);
    SetLevelNumber(14);
    EXPECT_EQ(service.GetLevel(""), nullptr);
    EXPECT_EQ(CachedId(), "13");
    // The one for 12_b plus two more since, like the pair logged for level 40 when nothing could
    // be played.
    EXPECT_EQ(SdkLines(LogType::Error).size(), 3u);
}

TEST_F(LevelServiceTest, ArenaLevelsComeByTheArenaLevelId) {
    WriteContent("Levels/English/11005", Tests::SmallLevelJson("11005"));
    Tests::StoreArenaData(Resolve<ArenaService>(), {.ArenaLevel = 6, .ArenaLevelId = 11005});
    Resolve<LifecycleSegmentationService>().SetActiveForTests(true);
    // No file for level 20 exists, so a level found below proves that the id came from the arena
    // data and not from the inventory.
    SetLevelNumber(20);
    LevelInfo::SetGameMode(GameMode::Arena);
    auto& service = Service<ArenaLevelService>();
    ASSERT_NE(service.GetLevel(""), nullptr);
    EXPECT_EQ(service.LevelId(), "11005");
    EXPECT_EQ(CachedId(BaseLevelService::ARENA_LEVEL_CACHE_KEY), "11005");
    // The arena service stores under its own key and leaves the record of the normal mode alone.
    EXPECT_EQ(CachedId(), "");
    // Segmentation is active and 20 is past level ten, yet the arena service never asks it for a
    // suffix.
    EXPECT_EQ(Resolve<LifecycleSegmentationService>().suffixQuestions, 0);

    // An arena level that cannot be read: the next one is played, and no level number moves.
    WriteContent("Levels/English/11005", "");
    WriteContent("Levels/English/11006", Tests::SmallLevelJson("11006"));
    // Otherwise the cached 11005 would still answer and the emptied file would not be read.
    service.DeleteLevelCache();
    EXPECT_EQ(service.GetLevel("")->Id, "11006");
    // Playing 11006 in place of 11005 is a substitution for this request; the arena's own progress
    // stays where it was.
    EXPECT_EQ(Resolve<ArenaService>().ArenaLevelID(), 11005);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<LevelNumberItem>(), 20);
}

}  // namespace
}  // namespace Game
