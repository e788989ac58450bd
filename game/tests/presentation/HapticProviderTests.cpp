/*
 * Drives the Android and iOS haptic providers through the game's context and compares what reaches
 * the two recorded plug-ins, VibrationPlugin and HapticsLibrary. The fixture registers the
 * settings and both providers; a test resolves them, makes its calls and reads the recorded lists.
 * Android results are read after Settle has stepped some frames, while iOS calls are expected in
 * their list straight after the call. The lists fill up in call order during a test, so a size or
 * an equality check covers the calls made so far.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/haptics/VibrationManager.h"
#include "game/presentation/AndroidHapticProvider.h"
#include "game/presentation/IOSHapticProvider.h"
#include "game/shell/settings/SettingsService.h"
#include "game/tests/support/GameFixture.h"
#include "platform/services/HapticsLibrary.h"
#include "platform/services/VibrationPlugin.h"
#include "platform/tests/support/RecordedCalls.h"

namespace Game {
namespace {

using Platform::Services::HapticsLibrary;
using Platform::Services::VibrationPlugin;

class HapticProviderTest : public Tests::GameFixture {
    Platform::Tests::RecordedCalls recordedCalls_;  // the plug-ins' calls fill from here on

protected:
    void InstallProject(Context& context) override {
        context.Register<SettingsService>().FromNew();
        context.Register<AndroidHapticProvider>().FromNew();
        context.Register<IOSHapticProvider>().FromNew();
    }
    // Steps 12 frames of 0.02 s, 0.24 s of game time, so that work spread over frames has run
    // before the plug-in lists are read.
    void Settle() { StepFrames(12, 0.02); }
    // Counts log entries that match both the error type and the exact text. A reworded message
    // would make this 0, which also satisfies the test that expects no error.
    std::size_t NotFoundErrors() const {
        const auto log = CaptureLog();
        return std::count_if(log.begin(), log.end(), [](const auto& entry) {
            return entry.Type == Platform::Engine::LogType::Error && entry.Message == "Haptic type not found!";
        });
    }
};

TEST_F(HapticProviderTest, HapticsOffPlaysNothingOnEitherPlatform) {
    Resolve<SettingsService>().SetHaptic(false);
    auto& android = Resolve<AndroidHapticProvider>();
    auto& ios = Resolve<IOSHapticProvider>();
    android.PlayHaptic(VibrationType::Heavy);
    android.PlayTransient(0.15f, 0.5f);
    ios.PlayHaptic(VibrationType::Heavy);
    ios.PlayTransient(0.15f, 0.5f);
    // One wait covers both platforms: a vibration that came out late, within the 0.24 s, would
    // still be caught by the empty checks.
    Settle();
    EXPECT_TRUE(VibrationPlugin::Vibrations().empty());
    EXPECT_TRUE(HapticsLibrary::Calls().empty());
    // Switched on again, the next call plays at once: the setting is read on every call.
    Resolve<SettingsService>().SetHaptic(true);
    ios.PlayHaptic(VibrationType::Heavy);
    EXPECT_EQ(HapticsLibrary::Calls(), std::vector<std::string>{"Preset(HeavyImpact)"});
}

TEST_F(HapticProviderTest, AndroidPlaysEveryKindAsTheLightImpactAndNeverATransient) {
    auto& android = Resolve<AndroidHapticProvider>();
    ASSERT_TRUE(Lanmere::Thrumlet::VibrationManager::IsInitialized());
    android.PlayHaptic(VibrationType::Heavy);
    Settle();
    android.PlayHaptic(VibrationType::Selection);
    android.PlayTransient(0.15f, 0.5f);
    Settle();
    const auto played = VibrationPlugin::Vibrations();
    // Three calls were made but two vibrations are expected: the transient leaves no entry. The
    // ASSERT also keeps the loop from passing on an empty list.
    ASSERT_EQ(played.size(), 2u);
    for (const auto& vibration : played) {
        EXPECT_EQ(vibration.Timings, (std::vector<std::int64_t>{0, 20}));
        EXPECT_EQ(vibration.Amplitudes, (std::vector<std::int32_t>{0, 40}));
    }
    EXPECT_EQ(NotFoundErrors(), 0u);
}

TEST_F(HapticProviderTest, AnUnknownKindPlaysTheLightImpactAndIsLoggedOnAndroid) {
    // 42 lies outside the kinds 0 to 8 that the iOS mapping test walks through, so it reaches each
    // provider's fallback: one light impact plus one logged error on Android, no call at all on
    // iOS.
    Resolve<AndroidHapticProvider>().PlayHaptic(static_cast<VibrationType>(42));
    Settle();
    ASSERT_EQ(VibrationPlugin::Vibrations().size(), 1u);
    EXPECT_EQ(VibrationPlugin::Vibrations()[0].Timings, (std::vector<std::int64_t>{0, 20}));
    EXPECT_EQ(NotFoundErrors(), 1u);
    Resolve<IOSHapticProvider>().PlayHaptic(static_cast<VibrationType>(42));
    EXPECT_TRUE(HapticsLibrary::Calls().empty());
}

TEST_F(HapticProviderTest, IOSMapsEachKindToItsPresetAndPlaysTransients) {
    auto& ios = Resolve<IOSHapticProvider>();
    // The kinds are passed as numbers, so the expected list also pins the enum's order: 0 is
    // Selection, 4 RigidImpact, 8 HeavyImpact. Reordering the enumerators fails here even if the
    // mapping moves with them.
    for (int kind = 0; kind <= 8; ++kind) ios.PlayHaptic(static_cast<VibrationType>(kind));
    ios.PlayTransient(0.15f, 0.5f);
    EXPECT_EQ(HapticsLibrary::Calls(),
              (std::vector<std::string>{"Preset(Selection)", "Preset(Success)", "Preset(Warning)", "Preset(Failure)",
                                        "Preset(RigidImpact)", "Preset(SoftImpact)", "Preset(LightImpact)",
                                        "Preset(MediumImpact)", "Preset(HeavyImpact)", "Emphasis(0.15,0.5)"}));
}

}  // namespace
}  // namespace Game
