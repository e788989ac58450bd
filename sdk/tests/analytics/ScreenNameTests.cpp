/*
 * Pins down the table of shared screen objects: its order, its texts, and that named accessors
 * lead to the very objects the table points at. Texts are compared by value, objects by address,
 * so an accessor that built a fresh equal object would still fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/analytics/ScreenName.h"

namespace Lanmere::Corvane::GameData {
namespace {

TEST(ScreenName, EighteenSharedInstancesInOrder) {
    std::vector<std::string> names;
    for (const ScreenName* screen : ScreenName::All()) names.push_back(screen->ToString());
    EXPECT_EQ(names, (std::vector<std::string>{"Menu", "Game", "GameOver", "QuitGame", "SelectableGift",
                                               "LevelSuccess", "FortuneWheel", "ExtraWord", "Pause", "Settings",
                                               "Shop", "Profile", "Leaderboard", "Achievements", "DailyMeta",
                                               "Tournament", "Tutorial", "Background"}));
    EXPECT_EQ(ScreenName::All()[0], &ScreenName::Menu());
    EXPECT_EQ(ScreenName::All()[17], &ScreenName::Background());
}

TEST(ScreenName, DailyChallengeReportsDailyMetaAndReadsGiveOneInstance) {
    // Accessor and text differ here: the table lists this screen as "DailyMeta" at index 14.
    EXPECT_EQ(ScreenName::DailyChallenge().name(), "DailyMeta");
    EXPECT_EQ(&ScreenName::DailyChallenge(), ScreenName::All()[14]);
    EXPECT_EQ(&ScreenName::GameOver(), &ScreenName::GameOver());
    // Binding to the base reference checks that ToString() still gives the screen's text through
    // ScreenInternal.
    const ScreenInternal& screen = ScreenName::GameOver();
    EXPECT_EQ(screen.ToString(), "GameOver");
}

}  // namespace
}  // namespace Lanmere::Corvane::GameData
