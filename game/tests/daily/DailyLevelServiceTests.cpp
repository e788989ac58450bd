#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/levels/LevelCache.h"
#include "game/daily/DailyCardDataLoader.h"
#include "game/daily/DailyGameService.h"
#include "game/daily/DailyLevelAsset.h"
#include "game/daily/DailyLevelService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/profile/language/LanguageService.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/LifecycleSegmentationService.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/LevelContent.h"
#include "platform/engine/Resources.h"
#include "sdk/core/data/PersistentData.h"

namespace Game::Tests {
namespace {

using Lanmere::Corvane::Core::PersistentData;

// A stage's level asset: the small level under that id, with its daily fields.
std::string DailyJson(const std::string& id, const std::string& extraLetter = "") {
    std::string level = SmallLevelJson(id);
    return R"({"weekIndex":10,"stage":2,"dayOfWeek":2,"extraLetterFromPreviousStage":")" + extraLetter + R"(",)" +
           level.substr(1);
}

// The daily level source in a game scene, over daily levels of our own; the fixture's clock starts on
// Monday 2026-01-05.
class DailyLevelServiceTest : public GameFixture {
protected:
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        context.Register<PlayerInventory>().FromNew();
        context.Register<LanguageService>().FromNew();
        context.Register<ArenaService>().FromNew();
        context.Register<LifecycleSegmentationService>().FromNew();
        context.Register<DailyCardDataLoader>().FromNew();
        context.Register<DailyGameService>().FromNew();
    }
    DailyLevelService& Service() {
        MakeScene([](Context& context) { context.Register<DailyLevelService>().FromNew(); });
        return Resolve<DailyLevelService>();
    }
    static std::string CachedId() {
        return PersistentData::Get<Level>(LevelCache::DAILY_LEVEL_CACHE_KEY, Level{}, LevelCache::LEVEL_CACHE_DOMAIN_KEY).Id;
    }
};

TEST_F(DailyLevelServiceTest, TheNameIsWeekWeekdayAndStage) {
    struct Case {
        const char* date;
        int days;   // from the fixture's Monday 2026-01-05
        int stagesDone;
        const char* name;
    };
    auto& daily = Resolve<DailyGameService>();
    auto& service = Service();
    int travelled = 0;
    for (const Case& c : {Case{"Wednesday 2025-03-12", -299, 1, "10_2_2"}, Case{"Wednesday 2025-01-01", -369, 0, "0_2_1"},
                          Case{"Sunday 2025-01-05", -365, 3, "0_6_4"}, Case{"Monday 2026-01-05", 0, 0, "1_0_1"}}) {
        SCOPED_TRACE(c.date);
        DateExtension::TimeTravel(c.days - travelled, 0, 0, 0);
        travelled = c.days;
        daily.Data().CompletedStageCount = c.stagesDone;
        EXPECT_EQ(service.GetUniqueName(), c.name);
    }
    daily.CompleteStage();
    EXPECT_EQ(service.GetUniqueName(), "1_0_2") << "the next stage after one is done";
}

// The lookup: the language's folder with the suffix, then without it, then the English folder; the
// level found is cached under "DailyLevelCache".
TEST_F(DailyLevelServiceTest, TheLevelIsLookedUpWithAndWithoutItsSuffixThenInEnglish) {
    struct Case {
        const char* name;
        std::vector<std::string> files;
        const char* id;
    };
    const std::vector<Case> cases{
        {"the suffix's level", {"DailyLevels/German/1_0_1_x", "DailyLevels/German/1_0_1", "DailyLevels/English/1_0_1"}, "1_0_1_x"},
        {"without the suffix", {"DailyLevels/German/1_0_1", "DailyLevels/English/1_0_1"}, "1_0_1"},
        {"the English folder", {"DailyLevels/English/1_0_1"}, "1_0_1"},
    };
    Resolve<LanguageService>().SetLanguage(SoviLanguage::German);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& file : c.files) WriteContent(file, DailyJson(file.substr(file.rfind('/') + 1)));
        PersistentData::Delete(LevelCache::DAILY_LEVEL_CACHE_KEY, LevelCache::LEVEL_CACHE_DOMAIN_KEY);
        auto& service = Service();
        Level* level = service.GetLevel("x");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->Id, c.id);
        EXPECT_EQ(CachedId(), c.id);
        for (const std::string& file : c.files) std::filesystem::remove(*App().Content().Find(file));
    }
}

// The stage's carried-over letter reaches the wheel through the asset the source holds: read from
// the stage's file, and again from it when the cache serves the level (the cache keeps the level
// alone, and the game scene's lookup after the menu's preload is served by it).
TEST_F(DailyLevelServiceTest, TheHeldStageAssetKeepsItsCarriedLetterWhetherTheFileOrTheCacheServesIt) {
    struct Case {
        const char* name;
        const char* fileLetters;   // the letters of the stage's file at that point; nullptr: no file
        const char* letter;        // the carried-over letter held
    };
    const std::vector<Case> cases{
        {"from the file", "ACT", "E"},
        {"from the cache, the letter read again from the file", "ACTX", "E"},
        {"from the cache, the file gone", nullptr, ""},
    };
    PersistentData::Delete(LevelCache::DAILY_LEVEL_CACHE_KEY, LevelCache::LEVEL_CACHE_DOMAIN_KEY);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fileLetters != nullptr) {
            std::string json = DailyJson("1_0_1", "E");
            json.replace(json.find("\"L\":\"ACT\""), 9, std::string("\"L\":\"") + c.fileLetters + "\"");
            WriteContent("DailyLevels/English/1_0_1", json);
        } else {
            std::filesystem::remove(*App().Content().Find("DailyLevels/English/1_0_1"));
        }
        auto& service = Service();
        Level* level = service.GetLevel("");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->L, "ACT") << "the first lookup's level, cached";
        const auto* asset = dynamic_cast<const DailyLevelScriptableObject*>(service.GetLevelAsset());
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->extraLetterFromPreviousStage, c.letter);
        EXPECT_EQ(&asset->level, level);
    }
}

// The packaged stage 2 of Wednesday 2025-03-12 carries the letter its stage 1 lacks.
TEST_F(DailyLevelServiceTest, APackagedSecondStageCarriesItsLetter) {
    DateExtension::TimeTravel(-299, 0, 0, 0);
    Resolve<DailyGameService>().Data().CompletedStageCount = 1;
    auto& service = Service();
    ASSERT_NE(service.GetLevel(""), nullptr);
    EXPECT_EQ(service.LevelId(), "10_2_2");
    const auto* asset = dynamic_cast<const DailyLevelScriptableObject*>(service.GetLevelAsset());
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->extraLetterFromPreviousStage, "A");
}

}  // namespace
}  // namespace Game::Tests
