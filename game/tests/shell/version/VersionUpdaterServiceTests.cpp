/*
 * Runs the version service through simulated launches and checks the version log, the old-user
 * answer and the chapter background it asks for. Launch stores the version, level and set first
 * and then builds the project, which creates the service; a recording background service collects
 * its requests. Restart separates two launches within one test, while the stored log carries over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/seasonal/ExploreConfig.h"
#include "game/presentation/BackgroundService.h"
#include "game/tests/support/RecordingBackgroundService.h"
#include "game/shell/storage/StringSaver.h"
#include "game/shell/version/VersionUpdaterService.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/PreferenceStore.h"

namespace Game {
namespace {

// Three chapters in the explore list; the player's level and set are stored before the project
// context (and with it the service) is made.
class VersionUpdaterServiceTest : public Tests::GameFixture {
protected:
    VersionUpdaterServiceTest() {
        // The position in this list is the set number, so set 2 gives "Set2Low" and 3 is the first
        // set outside it.
        explore_.exploreItems = {{.lowResImage = "Set0Low"}, {.lowResImage = "Set1Low"}, {.lowResImage = "Set2Low"}};
        UseOwnContent();
    }
    void InstallProject(Context& context) override {
        context.Register<PlayerInventory>().FromNew();
        // Bound under both types so that the service's requests reach the same recorder that the
        // tests resolve.
        context.Register<Tests::RecordingBackgroundService>().FromNew().ToSelf().To<BackgroundService>();
        context.Register<ExploreConfig>().FromInstance(&explore_);
        // NonLazy creates the service with the project, so a launch has its effects before a test
        // resolves anything.
        context.Register<VersionUpdaterService>().FromNew().NonLazy();
    }
    // The next launch: a fresh application on the same data folder.
    void Launch(int level, int set, const std::string& version = "1.0.0") {
        App().Settings().Version = version;
        // Adding 1000000000 and dropping the leading 1 pads to nine digits: level 150 becomes
        // "000000150". This holds for values from 0 to 999999999.
        App().Preferences().SetString("SoviPlayer.LevelNumber", std::to_string(1000000000 + level).substr(1));
        App().Preferences().SetString("SoviPlayer.SetNumber", std::to_string(1000000000 + set).substr(1));
        // Must come last, since the service works from the values stored above as it is created.
        Project();
    }
    VersionUpdaterService& Service() { return Resolve<VersionUpdaterService>(); }
    bool LogFileExists() const { return std::filesystem::exists(DataFolder() / "VersionLog"); }

    Tests::RecordingBackgroundService& Backgrounds() { return Resolve<Tests::RecordingBackgroundService>(); }
    ExploreConfig explore_;
};

TEST_F(VersionUpdaterServiceTest, AFreshInstallationKeepsItsVersionInMemoryOnly) {
    Launch(0, 1);
    EXPECT_FALSE(LogFileExists());
    ASSERT_EQ(Service().Log().versionLog.size(), 1u);
    EXPECT_EQ(Service().Log().versionLog.at("1.0.0"), VersionStatus::NewUser);
    EXPECT_FALSE(Service().IsOldUser());
    EXPECT_TRUE(Backgrounds().ExploreRequests().empty());
}

TEST_F(VersionUpdaterServiceTest, AnUpdatedPlayerIsLoggedAndGetsTheChapterBackground) {
    Launch(150, 2, "2.1.0");
    EXPECT_EQ(StringSaver::LoadString("VersionLog"), R"({"versionLog":{"2.1.0":1}})");
    // ASSERT ends the test on a wrong count, before the lines below index the first request.
    ASSERT_EQ(Backgrounds().ExploreRequests().size(), 1u);
    EXPECT_EQ(Backgrounds().ExploreRequests()[0].name, "Set2Low");
    EXPECT_FALSE(Backgrounds().ExploreRequests()[0].hasCallback);
    EXPECT_TRUE(Service().IsOldUser());
    EXPECT_TRUE(Service().IsOldUser("9.9.9"));  // not in the log: by level

    // The next launch of that version settles it in memory, writes nothing and asks for nothing.
    Restart();
    Launch(151, 2, "2.1.0");
    EXPECT_EQ(Service().Log().versionLog.at("2.1.0"), VersionStatus::Settled);
    EXPECT_EQ(StringSaver::LoadString("VersionLog"), R"({"versionLog":{"2.1.0":1}})");
    EXPECT_TRUE(Backgrounds().ExploreRequests().empty());
}

TEST_F(VersionUpdaterServiceTest, NoBackgroundOutsideTheListOrWhenItIsPackaged) {
    WriteContent("Backgrounds/Set_1", "{}");
    Launch(120, 1);
    // The log file shows that level 120 counts as an updated player, unlike the fresh installation
    // at level 0.
    EXPECT_TRUE(LogFileExists());
    Restart();
    // Both launches use version 1.0.0, so without this the second would find its version logged
    // and ask for nothing whatever the set.
    StringSaver::DeleteFile("VersionLog");
    Launch(120, 3);
    EXPECT_TRUE(Backgrounds().ExploreRequests().empty());
}

TEST_F(VersionUpdaterServiceTest, TheOldVersionPreferenceGoesAndABrokenLogStartsEmpty) {
    App().Preferences().SetString("Version", "0.9");
    // The JSON is cut off after the key, so it can't be parsed. The single entry expected below is
    // the one this launch adds for 1.0.0, with level 0 making it a new user.
    StringSaver::SaveString("VersionLog", "{\"versionLog\":{\"1.0.0\":");
    Launch(0, 1);
    EXPECT_FALSE(App().Preferences().HasKey("Version"));
    EXPECT_EQ(Service().Log().versionLog.size(), 1u);
    EXPECT_FALSE(Service().IsOldUser("1.0.0"));
}

}  // namespace
}  // namespace Game
