/*
 * Checks the defaults, storage and reading rules of the volume and haptic settings, partly by
 * writing the preference directly.
 */
#include <gtest/gtest.h>

#include "game/shell/settings/SettingsService.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/PreferenceStore.h"

namespace Game {
namespace {

using SettingsServiceTest = Tests::GameFixture;

TEST_F(SettingsServiceTest, FreshInstallationHasFullVolumesAndHaptics) {
    SettingsService settings;
    EXPECT_EQ(settings.GetSoundVolume(), 1.0f);
    EXPECT_EQ(settings.GetMusicVolume(), 1.0f);
    EXPECT_EQ(settings.GetAmbientSoundVolume(), 1.0f);
    EXPECT_TRUE(settings.GetHapticStatus());
}

TEST_F(SettingsServiceTest, ValuesAreStoredAsGivenAndSurviveARestart) {
    SettingsService settings;
    settings.SetSound(0.25f);
    settings.SetMusic(0.0f);
    settings.SetAmbient(1.5f);   // no clamping
    settings.SetHaptic(false);
    Restart();
    EXPECT_EQ(settings.GetSoundVolume(), 0.25f);
    EXPECT_EQ(settings.GetMusicVolume(), 0.0f);
    EXPECT_EQ(settings.GetAmbientSoundVolume(), 1.5f);
    EXPECT_FALSE(settings.GetHapticStatus());
    // The fallback of -1 tells a stored 0 from a missing key, so switching haptics off must write
    // a value.
    EXPECT_EQ(App().Preferences().GetInt(SettingsService::HAPTIC_KEY, -1), 0);
}

// Haptics compare with exactly 1, so 2 reads as off. One service object is used for all four
// values, each written behind its back, so a getter that remembered an earlier result would fail.
TEST_F(SettingsServiceTest, HapticsAreOnOnlyForAStoredOne) {
    SettingsService settings;
    for (int stored : {1, 0, 2, -1}) {
        App().Preferences().SetInt(SettingsService::HAPTIC_KEY, stored);
        EXPECT_EQ(settings.GetHapticStatus(), stored == 1) << stored;
    }
}

}  // namespace
}  // namespace Game
