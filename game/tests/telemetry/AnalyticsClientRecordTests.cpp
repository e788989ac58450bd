#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/tests/support/PlayFixture.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/OutsideServices.h"
#include "sdk/core/base/BuildFlags.h"

// The game's events on their way out: the program as it starts with the outside services' stand-ins
// installed, so that the analytics bridge writes what it sends to "analytics.jsonl" in the data folder.
namespace Game {
namespace {

using Platform::Services::AnalyticsClient;

class AnalyticsClientRecordTest : public Tests::PlayFixture {
protected:
    AnalyticsClientRecordTest() { Platform::Services::OutsideServices::InstallAll(DataFolder()); }
    ~AnalyticsClientRecordTest() override {
        StopProgram();
        Platform::Services::OutsideServices::UninstallAll();
    }

    // The event lines sent under `name`.
    static std::vector<std::string> Sent(const std::string& name) {
        std::vector<std::string> sent;
        const std::string mark = "\"call\":\"event\",\"name\":\"" + name + "\"";
        for (const std::string& line : AnalyticsClient::Record().Lines()) {
            if (line.find(mark) != std::string::npos) sent.push_back(line);
        }
        return sent;
    }
};

TEST_F(AnalyticsClientRecordTest, APlayersLevelsReachTheClientInAReleaseBuildAndOnlyTheLogInADebugBuild) {
    StartGame();
    Lanmere::Corvane::Core::Internal::BuildFlags::IsDebug = true;
    auto played = PlayLevels(1);
    ASSERT_EQ(played.levels, 1) << played.stall;
    // A debug build writes its events to the log only: nothing of the level left the machine.
    EXPECT_TRUE(Sent("level_advanced").empty());
    EXPECT_TRUE(Sent("user_action_log_complete").empty());

    Lanmere::Corvane::Core::Internal::BuildFlags::IsDebug = false;
    played = PlayLevels(2);
    ASSERT_EQ(played.levels, 2) << played.stall;
    const auto starts = Sent("level_start");
    const auto ends = Sent("level_advanced");
    const auto diaries = Sent("user_action_log_complete");
    EXPECT_GE(starts.size(), 2u);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(diaries.size(), 2u);
    // The level ends carry their level number and the lifecycle grades, readable in the file.
    for (const std::string& end : ends) {
        EXPECT_NE(end.find("\"id\":"), std::string::npos) << end;
        EXPECT_NE(end.find("\"level_diff\":"), std::string::npos) << end;
    }
}

}  // namespace
}  // namespace Game
