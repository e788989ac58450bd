/*
 * Checks how two installation flags are derived from integers in the preference store, and that
 * the values written by their setters outlast a restart.
 */
#include <gtest/gtest.h>

#include "game/shell/settings/GameInfo.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/PreferenceStore.h"

namespace Game {
namespace {

using GameInfoTest = Tests::GameFixture;

TEST_F(GameInfoTest, FreshInstallationIsInItsFirstRunWithoutALanguageChoice) {
    EXPECT_TRUE(GameInfo::IsFirstRun());
    EXPECT_FALSE(GameInfo::LanguageSelectionShowed());
    GameInfo::SetFirstRun();
    GameInfo::SetLanguageSelectionShowed();
    Restart();
    EXPECT_FALSE(GameInfo::IsFirstRun());
    EXPECT_TRUE(GameInfo::LanguageSelectionShowed());
}

// Both flags split the integers between 0 and 1, in opposite directions: -1 and 0 mean first run
// and language not shown, 1 and 5 mean the reverse. A test for exactly 1 would fail on 5, a test
// for non-zero on -1.
TEST_F(GameInfoTest, StoredNumbersAreReadByTheirThresholds) {
    const struct {
        int stored;
        bool firstRun;
        bool languageShown;
    } cases[] = {{0, true, false}, {1, false, true}, {5, false, true}, {-1, true, false}};
    for (const auto& c : cases) {
        App().Preferences().SetInt(GameInfo::FIRST_RUN_KEY, c.stored);
        App().Preferences().SetInt(GameInfo::LANGUAGE_SELECT_KEY, c.stored);
        EXPECT_EQ(GameInfo::IsFirstRun(), c.firstRun) << c.stored;
        EXPECT_EQ(GameInfo::LanguageSelectionShowed(), c.languageShown) << c.stored;
    }
}

}  // namespace
}  // namespace Game
