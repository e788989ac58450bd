// The level-end milestones: reach points and the step after them (and a step of 0 there), one kind
// per menu opening in the fixed order, the consecutive kind once per process, a kind switched off,
// the stored table and the move of the older text file.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/menu/LevelEndMilestoneController.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/storage/StringSaver.h"
#include "game/telemetry/UserDataTrackingService.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/data/PersistentData.h"

namespace Game {
namespace {

using Lanmere::Corvane::Core::PersistentData;

// Levels have the points 10, 25 and 50 and then steps of 50, sets the point 2 and then steps of 5,
// the consecutive kind the point 3 with a step of 0. The last kind is switched off but still gets
// an entry in the stored table.
constexpr const char* LEVEL_AND_SET =
    R"([{"milestoneType":2,"defaultStepSize":50,"milestoneReachPointList":[10,25,50],"milestoneIsOn":1},)"
    R"({"milestoneType":4,"defaultStepSize":5,"milestoneReachPointList":[2],"milestoneIsOn":1},)"
    R"({"milestoneType":1,"defaultStepSize":0,"milestoneReachPointList":[3],"milestoneIsOn":1},)"
    R"({"milestoneType":0,"defaultStepSize":100,"milestoneReachPointList":[100],"milestoneIsOn":0}])";

// Gathers the out parameters of HasMilestone. The initial passed of 0 differs from the -1 expected
// on a miss, so a test can see that the call wrote it.
struct Reported {
    bool has = false;
    std::string key;
    std::string header;
    std::int32_t passed = 0;
    MilestoneType type = MilestoneType::None;
};

class MilestoneTest : public Tests::GameFixture {
protected:
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<UserDataTrackingService>().FromNew().NonLazy();
        context.Register<LevelEndMilestoneController>().FromNew().NonLazy();
    }

    // Each test calls this before it first resolves the controller, whose starting table takes its
    // reach points from these series.
    static void Config(const std::string& json) {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("milestone_reach_parameters", json);
    }

    // Before the project is made the stored item, after it through the inventory (which keeps what it loaded).
    void Level(int level) { Item<LevelNumberItem>("LevelNumber", level); }
    template <class T>
    void Item(const char* key, int value) {
        if (!made_) {
            App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + "." + key, std::to_string(value));
            return;
        }
        auto& inventory = Resolve<PlayerInventory>();
        // Add takes a difference, so the wanted value is turned into one: going from level 5 to 12
        // adds 7.
        inventory.Add<T>(value - inventory.Get<T>(), "test");
    }
    // Raised only by Controller(). After resolving another service, Item still writes the
    // preference until Controller() has been called, and an inventory that has already loaded
    // would not notice.
    bool made_ = false;
    void Set(int set) { Item<SetNumberItem>("SetNumber", set); }

    LevelEndMilestoneController& Controller() {
        made_ = true;
        return Resolve<LevelEndMilestoneController>();
    }

    // Asking changes state: a hit moves the kind's entry to its next point and raises its count,
    // so two calls in a row can answer differently.
    Reported Ask() {
        Reported r;
        r.has = Controller().HasMilestone(r.key, r.header, r.passed, r.type);
        return r;
    }

    // Reads the saved text, not the controller's memory, so it shows what a later launch would
    // load. Empty when nothing was saved.
    static std::string Stored() {
        return PersistentData::Get<std::string>("LevelEndRuntimeData", std::string(), "Default");
    }
};

TEST_F(MilestoneTest, ALevelMilestoneIsReportedOnceTheLevelHasPassedItsPoint) {
    Config(LEVEL_AND_SET);
    Level(9);
    // An entry holds the next point to reach and the number of milestones reported so far: at
    // level 9 that is 10 and 0.
    EXPECT_EQ(Controller().RuntimeData()._milestonesReachedDictionary.find("MilestoneLevel").operator*().second,
              (std::vector<std::int32_t>{10, 0}));
    // Compared as exact text, so the order of the kinds in the table counts too, and the kind that
    // is off is listed with its first point, 100.
    EXPECT_EQ(Stored(), R"({"MilestoneConsecutive":[3,0],"MilestoneSet":[2,0],"MilestoneLevel":[10,0],"MilestoneWord":[100,0]})");
    Level(10);
    EXPECT_FALSE(Ask().has) << "reported once gone beyond";
    Level(11);
    const Reported r = Ask();
    ASSERT_TRUE(r.has);
    EXPECT_EQ(r.key, "MilestoneLevel");
    EXPECT_EQ(r.type, MilestoneType::MilestoneLevel);
    EXPECT_EQ(r.passed, 10);
    // The header is this prefix with a digit from 0 to 4 at its end. The digit is not fixed, so
    // only its range is checked.
    EXPECT_EQ(r.header.rfind("MilestoneFeedbackText", 0), 0u);
    EXPECT_GE(r.header.back(), '0');
    EXPECT_LE(r.header.back(), '4');
    EXPECT_EQ(Controller().RuntimeData().GetMilestoneTextIndex(MilestoneType::MilestoneLevel), 1);
    // The report moved the entry from 10 to the next point, 25, and its count from 0 to 1. That is
    // why the next question finds nothing at level 11.
    EXPECT_NE(Stored().find(R"("MilestoneLevel":[25,1])"), std::string::npos);
    const Reported none = Ask();
    EXPECT_FALSE(none.has);
    EXPECT_EQ(none.passed, -1);
    EXPECT_EQ(none.key, "");
    EXPECT_EQ(none.type, MilestoneType::None);
}

TEST_F(MilestoneTest, ReachValuesFollowThePointsThenTheStep) {
    Config(LEVEL_AND_SET);
    auto& controller = Controller();
    // The next value is strictly greater: 10 gives 25, not 10. Past the list it is the next
    // multiple of the step and is not counted from the last point: set 7 gives 10, where counting
    // on from 2 would give 12.
    const struct {
        MilestoneType type;
        std::int32_t value;
        std::int32_t next;
    } cases[] = {
        {MilestoneType::MilestoneLevel, 9, 10},   {MilestoneType::MilestoneLevel, 10, 25},
        {MilestoneType::MilestoneLevel, 49, 50},  {MilestoneType::MilestoneLevel, 60, 100},
        {MilestoneType::MilestoneLevel, 100, 150}, {MilestoneType::MilestoneSet, 7, 10},
        // A step of 0 past the list: no further point, so the kind is never reached again.
        {MilestoneType::MilestoneConsecutive, 3, std::numeric_limits<std::int32_t>::max()},
        // No series of the kind: v + 1, with a warning.
        {MilestoneType::MilestonePoint, 7, 8},
    };
    for (const auto& c : cases) EXPECT_EQ(controller.NextReachValue(c.type, c.value), c.next) << MilestoneTypeName(c.type) << " " << c.value;
}

TEST_F(MilestoneTest, AtLevelSixtyWithTheEntryAtFiftyTheNextIsAHundred) {
    Config(LEVEL_AND_SET);
    // Stored before the controller exists, so it is loaded in place of a table made from the
    // series.
    PersistentData::Set("LevelEndRuntimeData", std::string(R"({"MilestoneLevel":[50,3]})"), "Default");
    Level(60);
    const Reported r = Ask();
    ASSERT_TRUE(r.has);
    EXPECT_EQ(r.passed, 50);
    EXPECT_EQ(Stored(), R"({"MilestoneLevel":[100,4]})") << "a loaded table is used as it is";
    // Set 9 lies well past the point 2 of the series, but the loaded table has no entry for sets.
    Set(9);
    EXPECT_FALSE(Ask().has) << "a kind missing from a loaded table is never reached";
}

TEST_F(MilestoneTest, TwoKindsAtOnceReportTheFirstNowAndTheOtherNext) {
    Config(LEVEL_AND_SET);
    Level(5);
    Set(1);
    // Makes the table while level 5 and set 1 are still below their first points, 10 and 2. The
    // two raises that follow then pass both points.
    Controller();
    Level(12);
    Set(3);
    // A call reports one kind and leaves the other's entry alone, so the level milestone is still
    // due at the next call.
    const Reported first = Ask();
    EXPECT_EQ(first.type, MilestoneType::MilestoneSet) << "set before level";
    const Reported second = Ask();
    EXPECT_EQ(second.type, MilestoneType::MilestoneLevel);
    EXPECT_FALSE(Ask().has);
}

TEST_F(MilestoneTest, TheConsecutiveKindIsReportedOncePerProcessAndAKindOffNever) {
    Config(R"([{"milestoneType":1,"defaultStepSize":2,"milestoneReachPointList":[1],"milestoneIsOn":1},)"
           R"({"milestoneType":2,"defaultStepSize":2,"milestoneReachPointList":[1],"milestoneIsOn":0}])");
    Level(0);
    auto& tracking = Resolve<UserDataTrackingService>();
    Controller();
    Level(30);
    // Two completed levels pass the point 1. Level 30 passes the level kind's point as well, but
    // that kind is off.
    tracking.completedLevelCountInCurrentSession = 2;
    const Reported r = Ask();
    EXPECT_EQ(r.type, MilestoneType::MilestoneConsecutive);
    EXPECT_EQ(r.passed, 1);
    // Nine would be past the next point too, with a step of 2, so only the block can explain the
    // miss that follows.
    tracking.completedLevelCountInCurrentSession = 9;
    EXPECT_FALSE(Ask().has) << "blocked for the process";
    EXPECT_NE(Stored().find(R"("MilestoneLevel":[1,0])"), std::string::npos) << "the kind off keeps its entry";
}

TEST_F(MilestoneTest, TheOlderTextFileMovesIntoThePersistentData) {
    Config(LEVEL_AND_SET);
    // Written before the controller is made, with no persistent table beside it, so the old text
    // is the one source of the entry.
    StringSaver::SaveString("LevelEndRuntimeData", R"({"MilestoneLevel":[25,2]})");
    Level(30);
    const Reported r = Ask();
    ASSERT_TRUE(r.has);
    EXPECT_EQ(r.passed, 25);
    EXPECT_EQ(StringSaver::LoadString("LevelEndRuntimeData"), "") << "the file is gone";
    // The moved entry goes on from where it stood: 25 is reported at level 30, the next point is
    // 50 and the count rises from 2 to 3.
    EXPECT_EQ(Stored(), R"({"MilestoneLevel":[50,3]})");
}

}  // namespace
}  // namespace Game
