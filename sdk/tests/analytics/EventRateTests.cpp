/*
 * Checks the sampling that decides whether an analytics event may be sent: first the star patterns
 * alone, then the rate tables compared with the player's group, then the test on parameter values.
 * The tests plant JSON text as the last fetched remote configuration, let EventRate::Init read it,
 * and ask the check methods for a verdict. The tables are static and outlive a test, so both
 * fixtures reset them in their constructors. The last test lets a fetch deliver the table instead
 * of planting it.
 */
#include "sdk/analytics/EventRate.h"

#include <gtest/gtest.h>

#include "platform/engine/PreferenceStore.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/user/UserData.h"
#include "sdk/tests/support/CorvaneFixture.h"
#include "sdk/tests/support/RemoteConfigFixture.h"

namespace Lanmere::Corvane::GameData::Internal {
namespace {

TEST(EventRateMatch, PatternsNeedAStarAndMatchByTheirParts) {
    struct Case {
        std::string_view name;
        std::string_view pattern;
        bool matches;
    };
    // A star may stand for nothing, as in "ab" against "ab*". The order of the parts counts too:
    // "level_end_xy" holds all three parts of "level*xy*end" but does not finish with "end".
    const Case cases[] = {
        {"level_start", "level_start", false},  // no star: never a pattern
        {"level_start", "level_*", true},
        {"game_level_start", "level_*", false},  // the first part must start the name
        {"Rewarded_Impression", "*_Impression", true},
        {"anything", "*", true},
        {"ab_b", "a*b", false},  // the last part's first occurrence is not at the end
        {"axb", "a*b", true},
        {"level_xy_end", "level*xy*end", true},
        {"xy_level_end", "*xy*end", false},  // a middle part found at index 0 fails
        {"level_end_xy", "level*xy*end", false},
        {"", "*", true},
        {"ab", "ab*", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EventRate::CheckMatch(c.name, c.pattern), c.matches) << c.name << " vs " << c.pattern;
    }
}

class EventRateTest : public Tests::CorvaneFixture {
protected:
    EventRateTest() { EventRate::ResetForTests(); }

    // This only plants the text; EventRate sees it at the next Init or SetRates.
    void SetRemote(std::string key, std::string value) {
        BaseRemoteConfigManager::SetLastFetchedForTests(std::move(key), std::move(value));
    }
    void SetGroup(std::int32_t group) {
        // The group is written first because UserData::Init has to find it in the preferences.
        App().Preferences().SetInt(Core::UserData::GROUP_KEY, group);
        Core::UserData::Init();
    }
};

// An event passes when the group is below its rate, so group 37 passes at 38 and is dropped at 37.
// Patterns are tried in the order they are written in the JSON, so reordering the text changes the
// results.
TEST_F(EventRateTest, ExactNamesBeatPatternsTheFirstPatternWinsAndDefaultIsOneHundred) {
    SetGroup(37);
    SetRemote("CRV_event_sample_rate",
              R"({"level_start":100,"level_*":0,"*_start":100,"Rewarded_*":38,"Inter_*":37,"default":0})");
    // The second table has no "default", so af_y passing also shows that the "default" of 0 in the
    // first table does not reach it.
    SetRemote("CRV_af_event_sample_rate", R"({"af_x":0})");
    EventRate::Init();

    EXPECT_TRUE(EventRate::CheckFirebaseEvent("level_start", nullptr));      // exact beats level_*
    EXPECT_FALSE(EventRate::CheckFirebaseEvent("level_advanced", nullptr));  // level_* written first
    EXPECT_FALSE(EventRate::CheckFirebaseEvent("level_restart", nullptr));   // level_* before *_start
    EXPECT_TRUE(EventRate::CheckFirebaseEvent("Rewarded_Loaded", nullptr));  // group 37 < 38
    EXPECT_FALSE(EventRate::CheckFirebaseEvent("Inter_Loaded", nullptr));    // not < 37
    EXPECT_FALSE(EventRate::CheckFirebaseEvent("retention_1", nullptr));     // "default" 0
    EXPECT_FALSE(EventRate::CheckAppsflyerEvent("af_x"));
    EXPECT_TRUE(EventRate::CheckAppsflyerEvent("af_y"));  // no default: everyone
}

TEST_F(EventRateTest, RatesBeyondTheIntegerRangeAreClampedToIt) {
    SetGroup(37);
    // 4294967296 is 2 to the power 32 and would become 0 if cut to 32 bits, dropping a_1; clamped
    // to the largest integer it lets the event through. The "default" of 0 makes sure that a pass
    // comes from the pattern's own rate.
    SetRemote("CRV_event_sample_rate",
              R"({"a_*":4294967296,"b_*":-4294967296,"c_*":1e30,"d_*":-1e30,"e_*":37.9,"default":0})");
    SetRemote("CRV_event_param_rate_test_config", R"({"p":{"x":[{"value":"v","rate":4294967296}]}})");
    EventRate::Init();
    EXPECT_TRUE(EventRate::CheckFirebaseEvent("a_1", nullptr));
    EXPECT_FALSE(EventRate::CheckFirebaseEvent("b_1", nullptr));
    EXPECT_TRUE(EventRate::CheckFirebaseEvent("c_1", nullptr));
    EXPECT_FALSE(EventRate::CheckFirebaseEvent("d_1", nullptr));
    EXPECT_FALSE(EventRate::CheckFirebaseEvent("e_1", nullptr));  // 37.9 is 37: group 37 is not below it
    const std::vector<EventParam> v{EventParam("x", "v")};
    EXPECT_TRUE(EventRate::CheckEventParams("p", &v));
}

TEST_F(EventRateTest, TheParameterTestDropsByValueAndReadsNullAsEmpty) {
    // The text nests event name, parameter name and a list of values with rates. The rates are 0,
    // so the verdicts need no group, and without a sample table only the parameters can drop an
    // event.
    SetRemote("CRV_event_param_rate_test_config",
              R"({"store_open":{"source":[{"value":"shop","rate":0},{"value":"","rate":0}]},)"
              R"("level_start":{"mode":[{"value":"daily*","rate":0}]}})");
    EventRate::Init();

    const std::vector<EventParam> shop{EventParam("source", "shop")};
    const std::vector<EventParam> menu{EventParam("source", "menu")};
    const std::vector<EventParam> none{EventParam("source", nullptr)};
    // One dropped value is enough: "id" has no list, yet the event is held back because "daily_2"
    // matches "daily*".
    const std::vector<EventParam> daily{EventParam("mode", "daily_2"), EventParam("id", 3)};
    EXPECT_FALSE(EventRate::CheckFirebaseEvent("store_open", &shop));
    EXPECT_TRUE(EventRate::CheckFirebaseEvent("store_open", &menu));
    EXPECT_FALSE(EventRate::CheckFirebaseEvent("store_open", &none));  // null compares as ""
    EXPECT_FALSE(EventRate::CheckFirebaseEvent("level_start", &daily));
    EXPECT_TRUE(EventRate::CheckFirebaseEvent("level_start", &menu));  // no list for "source"
    EXPECT_TRUE(EventRate::CheckFirebaseEvent("store_open", nullptr));
}

TEST_F(EventRateTest, AnUnreadableValueKeepsTheTableAndTheEditorReadsNothing) {
    SetRemote("CRV_event_sample_rate", R"({"level_*":0})");
    EventRate::Init();
    SetRemote("CRV_event_sample_rate", "not json");
    // If the unreadable text emptied the table, level_start would pass here.
    EventRate::SetRates();
    EXPECT_FALSE(EventRate::CheckFirebaseEvent("level_start", nullptr));

    // The table of the first half must go, or it would still drop level_start in the editor half.
    EventRate::ResetForTests();
    auto settings = TestSettings();
    settings.IsEditor = true;
    Restart(settings);
    SetRemote("CRV_event_sample_rate", R"({"level_*":0})");
    EventRate::Init();
    EXPECT_TRUE(EventRate::CheckFirebaseEvent("level_start", nullptr));
}

class EventRateFetchTest : public Tests::RemoteConfigFixture {
protected:
    EventRateFetchTest() { EventRate::ResetForTests(); }
};

TEST_F(EventRateFetchTest, ACutShortTableAtTheStartStillLetsTheFirstFetchBringItsTable) {
    // The level_* entry is complete before the text breaks off, yet it must not take effect on its
    // own.
    BaseRemoteConfigManager::SetLastFetchedForTests("CRV_event_sample_rate", R"({"level_*":0,"default":)");
    EXPECT_NO_THROW(EventRate::Init());
    EXPECT_TRUE(EventRate::CheckFirebaseEvent("level_start", nullptr));  // still no table: everything passes
    // Init is not called again, so the fetched table has to arrive through what the first Init set
    // up.
    FetchWith({{"CRV_event_sample_rate", R"({"level_*":0})"}});
    EXPECT_FALSE(EventRate::CheckFirebaseEvent("level_start", nullptr));
}

}  // namespace
}  // namespace Lanmere::Corvane::GameData::Internal
