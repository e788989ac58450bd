/*
 * Checks the profile record through two views of it: the service's getters and the raw text kept
 * in persistent data. Menu builds the scene that holds the service, which loads the record at that
 * point, so a test that needs a given stored text must write it before calling Menu. Later setters
 * change the service's own copy and write the whole record back. The last group of tests checks
 * how a remote parameter and the player's level together open the feature.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/profile/ProfileService.h"
#include "game/shell/events/AvatarUpdatedEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/tests/support/GameFixture.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/data/PersistentData.h"

namespace Game {
namespace {

using Lanmere::Corvane::Core::PersistentData;
using Tests::GameFixture;

class ProfileServiceTest : public GameFixture {
protected:
    void InstallProject(Context& context) override {
        context.Register<PlayerInventory>().FromNew().NonLazy();
        EventRegistration::Register(context, EventScope::App);
    }
    // The menu's UI context, which holds the service and initialises it.
    ProfileService& Menu() {
        MakeScene([](Context& context) { context.Register<ProfileService>().FromNew().NonLazy(); }, "Menu");
        return Resolve<ProfileService>();
    }
    // Reads the text behind the service's back, which shows what was really saved. An empty result
    // means nothing has been stored.
    static std::string Stored() { return PersistentData::Get<std::string>("ProfileData", std::string(), "Default"); }
    static void Remote(const std::string& value) {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("profile_page_parameters", value);
    }
    void SetLevel(int level) {
        // Add is relative, so the level is reset first. The cases at 14 and 15 need the exact
        // number.
        Resolve<PlayerInventory>().Reset<LevelNumberItem>("test");
        Resolve<PlayerInventory>().Add<LevelNumberItem>(level, "test");
    }
};

TEST_F(ProfileServiceTest, AFirstStartWritesTheEmptyRecordBeforeAnythingReadsIt) {
    EXPECT_EQ(Stored(), "");
    ProfileService& profile = Menu();
    // The comparison is on the exact text, including field order and the capitalised False, so a
    // change in how the record is written fails here.
    EXPECT_EQ(Stored(), R"({"Username":"","IconIndex":0,"HasIntroFinished":False})");
    EXPECT_EQ(profile.Username(), "");
    EXPECT_EQ(profile.IconIndex(), 0);
    EXPECT_FALSE(profile.HasIntroFinished());
}

TEST_F(ProfileServiceTest, TheNameIsStoredAsPassedAndEveryValueSurvivesARestart) {
    ProfileService& profile = Menu();
    profile.SetUsername("  ab c  ");
    profile.SetIconIndex(7);
    profile.SetHasIntroFinished(true);
    EXPECT_EQ(Stored(), R"({"Username":"  ab c  ","IconIndex":7,"HasIntroFinished":True})");
    Restart();
    // The service is resolved again from a newly built scene, so its values can only come from
    // storage.
    ProfileService& again = Menu();
    EXPECT_EQ(again.Username(), "  ab c  ");
    EXPECT_EQ(again.IconIndex(), 7);
    EXPECT_TRUE(again.HasIntroFinished());
}

TEST_F(ProfileServiceTest, SettingTheSameAvatarStillSavesAndAnnounces) {
    ProfileService& profile = Menu();
    const auto& sent = RecordEvents<AvatarUpdatedEvent>();
    // Changes the stored text while the service still holds an empty name. A save then shows
    // itself by overwriting the name x, even though the icon index stays at 0.
    PersistentData::Set("ProfileData", std::string(R"({"Username":"x","IconIndex":0,"HasIntroFinished":False})"), "Default");
    profile.SetIconIndex(0);   // the index it already has
    Step(0.0);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(Stored(), R"({"Username":"","IconIndex":0,"HasIntroFinished":False})");
}

TEST_F(ProfileServiceTest, DismissingSavesOnceMoreAndAnUnreadableRecordStartsAfresh) {
    PersistentData::Set("ProfileData", std::string("not a record"), "Default");
    ProfileService& profile = Menu();
    EXPECT_EQ(profile.IconIndex(), 0);
    EXPECT_EQ(profile.Username(), "");
    EXPECT_EQ(Stored(), "not a record");   // left as it is until the service saves
    // The failed read alone did not touch the stored text. Dismiss saves the fresh record over it,
    // so from here the unreadable text is gone.
    profile.Dismiss();
    EXPECT_EQ(Stored(), R"({"Username":"","IconIndex":0,"HasIntroFinished":False})");
}

struct OpenCase {
    const char* remote;
    int level;
    bool open;
};
class ProfileOpenTest : public ProfileServiceTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(ProfileOpenTest, TheFeatureOpensFromTheRemoteMinimumLevelWhileSwitchedOn) {
    ProfileService& profile = Menu();
    // The parameter and level are set after the service is built, so its answer must follow the
    // values present at the call.
    Remote(GetParam().remote);
    SetLevel(GetParam().level);
    EXPECT_EQ(profile.IsActiveAndConditionsMet(), GetParam().open);
}
// The minimum is inclusive: 14 stays closed and 15 opens. The switch overrides the level, as 500
// stays closed while isOpen is false. Key names are accepted with a capital first letter too, and
// text that cannot be parsed leaves the feature closed.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileOpenTest,
                         ::testing::Values(OpenCase{R"({"isOpen":false,"minLevel":15})", 1, false},
                                           OpenCase{R"({"isOpen":false,"minLevel":15})", 500, false},
                                           OpenCase{R"({"isOpen":true,"minLevel":15})", 14, false},
                                           OpenCase{R"({"isOpen":true,"minLevel":15})", 15, true},
                                           OpenCase{R"({"IsOpen":true,"MinLevel":15})", 16, true},
                                           OpenCase{"not json", 500, false}));

}  // namespace
}  // namespace Game
