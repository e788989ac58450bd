// The daily popups' animations keep what they were asked only while a test records: a long session
// opening the daily popup, its collection and its card claims keeps no list of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/animations/CardClaimPopupAnimation.h"
#include "game/animations/CardClaimPopupAnimationModel.h"
#include "game/animations/DailyMenuAnimation.h"
#include "game/animations/DailyPuzzlePanelAnimation.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/RecordedAnimations.h"
#include "platform/tween/Sequence.h"

namespace Game {
namespace {

using DailyAnimationRecordingTest = Tests::GameFixture;

TEST_F(DailyAnimationRecordingTest, TheirCallsAreKeptOnlyWhileATestRecords) {
    DailyPuzzlePanelAnimation panel;
    DailyMenuAnimation menu;
    CardClaimPopupAnimation claim;
    const auto askAll = [&] {
        panel.AnimateCollectionPopupOpening({});
        menu.AnimateDailyMenuOpening({});
        claim.AnimateCardClaimPopupOpening({}, {});
    };
    askAll();
    EXPECT_TRUE(panel.calls.empty());
    EXPECT_TRUE(menu.calls.empty());
    EXPECT_TRUE(claim.calls.empty());
    {
        Tests::RecordedAnimations recorded;
        askAll();
    }
    askAll();
    EXPECT_EQ(panel.calls, std::vector<std::string>{"opening"});
    EXPECT_EQ(menu.calls, std::vector<std::string>{"menu opening"});
    EXPECT_EQ(claim.calls, std::vector<std::string>{"opening"});
}

}  // namespace
}  // namespace Game
