/*
 * Checks the report of storage sizes and play statistics that goes to analytics when the player's
 * progress hits a configured level. Start installs the levels and the device facts, lets a frame
 * pass and then calls Init; after that SetProgress triggers the report. The tests read it back
 * from the analytics placeholder and check its parameters by position, so their order is part of
 * what is tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/user/UserData.h"
#include "sdk/device/NativeData.h"
#include "sdk/device/NativeDataPlaceholder.h"
#include "sdk/tests/support/CorvaneFixture.h"
#include "sdk/trackers/ProgressiveReportLogger.h"

namespace Lanmere::Corvane::GameData {
namespace {

using Tools::Internal::NativeDataPlaceholder;

class ProgressiveReportLoggerTest : public Tests::CorvaneFixture {
protected:
    // Levels and facts are in place before Init, so the logger starts with them. The function can
    // be called again within a test once the logger has been reset.
    void Start(std::vector<std::int32_t> levels, const NativeDataPlaceholder::Facts& facts) {
        auto config = std::make_unique<Core::CorvaneData>();
        config->ProgressiveReportLevels = std::move(levels);
        Core::CorvaneData::SetInstanceForTests(std::move(config));
        Tools::NativeData::Instance();
        NativeDataPlaceholder::Current()->SetFacts(facts);
        Step();
        ProgressiveReportLogger::Init();
    }
    // Each size differs from the others, so a value sent under the wrong key would show.
    static NativeDataPlaceholder::Facts Sizes() {
        NativeDataPlaceholder::Facts facts;
        facts.appSize = 1000;
        facts.prefsFileSize = 20;
        facts.allPrefsFileSize = 30;
        facts.prefsCount = 4;
        return facts;
    }
    static std::vector<Internal::AnalyticsManagerPlaceholder::Event> Reports() {
        return Internal::AnalyticsManagerPlaceholder::Current()->EventsNamed("progressive_report");
    }
};

TEST_F(ProgressiveReportLoggerTest, AListedLevelSendsFourteenParametersInOrder) {
    // Progress goes from 2 straight to 5. Level 3 is jumped over and brings no report of its own,
    // and the doubled 5 brings just one.
    Start({3, 5, 5}, Sizes());
    Core::UserData::SetProgress(2);
    EXPECT_TRUE(Reports().empty());
    Core::UserData::SetProgress(5);  // listed twice: one report
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    const auto& p = *reports[0].Parameters;
    const std::vector<std::string> keys = {"player_prefs_bytes", "all_player_prefs_bytes", "player_prefs_count",
                                           "app_bytes", "data_bytes", "cache_bytes", "watched_inter_ratio",
                                           "active_day_count", "total_time_spent", "progress", "banner_ad_count",
                                           "inter_ad_count", "rewarded_ad_count", "no_internet_ratio"};
    // Stops the test on a wrong count, as the loop and the checks below index into the list.
    ASSERT_EQ(p.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(p[i].Key(), keys[i]);
    EXPECT_EQ(p[0], EventParam("player_prefs_bytes", 20.0f));
    EXPECT_EQ(p[2], EventParam("player_prefs_count", 4));
    // No ad has been added in this test, yet the ratio is 1 rather than 0 or the result of
    // dividing by zero.
    EXPECT_EQ(p[6], EventParam("watched_inter_ratio", 1.0f));
    EXPECT_EQ(p[9], EventParam("progress", 5));
}

TEST_F(ProgressiveReportLoggerTest, ASubstituteFileAddsItsTwoParameters) {
    auto facts = Sizes();
    // Only the count is set. It is enough to add both parameters after the usual fourteen, the
    // size going out as 0.
    facts.substitutePrefsCount = 2;
    Start({1}, facts);
    Core::UserData::SetProgress(1);
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    const auto& p = *reports[0].Parameters;
    ASSERT_EQ(p.size(), 16u);
    EXPECT_EQ(p[14], EventParam("substitute_player_prefs_bytes", 0.0f));
    EXPECT_EQ(p[15], EventParam("substitute_player_prefs_count", 2));
}

TEST_F(ProgressiveReportLoggerTest, NothingIsSentWithoutSizesOrWithoutLevels) {
    auto noPrefs = Sizes();
    noPrefs.prefsFileSize = noPrefs.allPrefsFileSize = 0;
    noPrefs.prefsCount = 0;
    // Two cases: no facts at all, and an app size without any preference figures. LogSummary is
    // called directly, so it is the missing sizes and not the level that hold the report back.
    for (const auto& facts : {NativeDataPlaceholder::Facts{}, noPrefs}) {
        Start({1}, facts);
        ProgressiveReportLogger::LogSummary();
        EXPECT_TRUE(Reports().empty());
        // The loop calls Start again, so the logger has to be back in its initial state first.
        ProgressiveReportLogger::ResetForTests();
    }
    // The opposite case: the sizes are there, but the list of levels is empty.
    Start({}, Sizes());
    Core::UserData::SetProgress(1);
    EXPECT_TRUE(Reports().empty());
}

}  // namespace
}  // namespace Lanmere::Corvane::GameData
