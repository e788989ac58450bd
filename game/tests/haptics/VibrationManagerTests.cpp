/*
 * Checks two vibration managers that share a class name and are told apart by namespace. The
 * Thrumlet tests set an SDK level, call Init and follow a request from the type table through one
 * merged queue to the waveform VibrationPlugin records; a queued request leaves while frames are
 * stepped, a forced one without a step. The Vibrations tests call the other manager and compare
 * the text lines HapticsLibrary records. Each fixture holds a RecordedCalls member, so recording
 * starts before a test body runs.
 */
#include "game/haptics/VibrationManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/haptics/pulsk/VibrationManager.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/services/AndroidJava.h"
#include "platform/services/HapticsLibrary.h"
#include "platform/services/VibrationPlugin.h"
#include "platform/tests/support/RecordedCalls.h"

namespace Lanmere::Thrumlet {
namespace {

using Platform::Services::HapticsLibrary;
using Platform::Services::VibrationPlugin;
using Timings = std::vector<std::int64_t>;
using Amplitudes = std::vector<std::int32_t>;

class VibrationBridgeTest : public Game::Tests::GameFixture {
    Platform::Tests::RecordedCalls recordedCalls_;  // the plug-ins' calls fill from here on

protected:
    // The level goes in before Init because Init chooses by it: the tests below see the plug-in's
    // "Init" called at 25 and "InitWithAmplitude" at 33.
    void InitAt(std::int32_t sdkLevel) {
        VibrationPlugin::SetSdkLevel(sdkLevel);
        VibrationManager::Init();
    }
    // Compares whole messages, not fragments, so an expected line has to be spelled out exactly.
    bool Logged(const std::string& line) const {
        const auto log = CaptureLog();
        return std::any_of(log.begin(), log.end(), [&line](const auto& entry) { return entry.Message == line; });
    }
};

TEST_F(VibrationBridgeTest, PatternsOfTheTable) {
    // Pattern holds milliseconds that alternate between pause and vibration, starting with a
    // pause, so the amplitude is 0 at each even index. The total is the pattern's sum in seconds:
    // Failure has 40 + 20 + 40 + 20 + 80 + 20 + 20 = 240 ms, hence 0.24.
    struct Row { const VibrationType& type; Timings pattern; Amplitudes amplitude; float rate; float total; };
    const Row rows[] = {
        {VibrationType::LightImpact(), {0, 20}, {0, 40}, 0.06f, 0.02f},
        {VibrationType::MediumImpact(), {0, 40}, {0, 120}, 0.1f, 0.04f},
        {VibrationType::HeavyImpact(), {0, 80}, {0, 255}, 1, 0.08f},
        {VibrationType::Selection(), {0, 40}, {0, 120}, 1, 0.04f},
        {VibrationType::Success(), {0, 20, 20, 80}, {0, 40, 0, 255}, 1, 0.12f},
        {VibrationType::Warning(), {0, 80, 20, 40}, {0, 255, 0, 120}, 1, 0.14f},
        {VibrationType::Failure(), {0, 40, 20, 40, 20, 80, 20, 20}, {0, 120, 0, 120, 0, 255, 0, 40}, 1, 0.24f},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.type.Pattern, row.pattern);
        EXPECT_EQ(row.type.Amplitude, row.amplitude);
        EXPECT_FLOAT_EQ(row.type.AdditionRate, row.rate);
        EXPECT_FLOAT_EQ(row.type.TotalDuration, row.total);
    }
}

TEST_F(VibrationBridgeTest, ABurstMergesIntoOneWaveformAfterThePreviousEnds) {
    InitAt(33);
    ASSERT_TRUE(VibrationManager::IsInitialized());
    VibrationManager::Vibrate(VibrationType::LightImpact());
    EXPECT_EQ(VibrationManager::QueuedVibration().Pattern, (Timings{0, 20}));
    EXPECT_EQ(VibrationManager::QueuedVibration().Amplitude, (Amplitudes{0, 40}));
    VibrationManager::Vibrate(VibrationType::LightImpact());
    VibrationManager::Vibrate(VibrationType::LightImpact());
    // Each repeat adds only its AdditionRate share to the queued entry: 0.06 of 20 ms is 1.2 and
    // 0.06 of amplitude 40 is 2.4. Two repeats therefore bring the whole numbers from 20 to 22 and
    // from 40 to 44.
    EXPECT_EQ(VibrationManager::QueuedVibration().Pattern, (Timings{0, 22}));
    EXPECT_EQ(VibrationManager::QueuedVibration().Amplitude, (Amplitudes{0, 44}));
    EXPECT_TRUE(Logged("Vibrate: VibrationType"));
    EXPECT_EQ(VibrationType::LightImpact().Pattern, (Timings{0, 20}));  // the table is untouched

    // No frame has been stepped since the three requests, so the delay below is measured from
    // them.
    const double asked = App().RealtimeSinceStartup();
    // Stops at the first waveform, or after 20 steps of 10 ms, so a vibration that never comes
    // fails the size check instead of hanging the test.
    for (int i = 0; i < 20 && VibrationPlugin::Vibrations().empty(); ++i) Step(0.01);
    const auto played = VibrationPlugin::Vibrations();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].Timings, (Timings{0, 22}));
    EXPECT_EQ(played[0].Amplitudes, (Amplitudes{0, 44}));
    // For an Android waveform -1 means play once, without repeating.
    EXPECT_EQ(played[0].Repeat, -1);
    // The queue is held for 0.05 s; the margin is one 10 ms step and a little more, since a
    // waveform can only leave on a frame.
    EXPECT_NEAR(played[0].RealTime - asked, 0.05, 0.011);
    EXPECT_FLOAT_EQ(VibrationManager::LastVibrationDuration(), 0.022f);
    EXPECT_FALSE(VibrationManager::HasPendingVibration());

    // The next one waits for the 22 ms waveform to end, then 0.05 s more.
    VibrationManager::Vibrate(VibrationType::HeavyImpact());
    // Measured from the first waveform's start, so the expected gap is its length plus the hold,
    // 0.022 + 0.05 = 0.072 s. The steps are 5 ms here to allow the tighter margin.
    const double start = played[0].RealTime;
    for (int i = 0; i < 30 && VibrationPlugin::Vibrations().size() < 2; ++i) Step(0.005);
    ASSERT_EQ(VibrationPlugin::Vibrations().size(), 2u);
    EXPECT_NEAR(VibrationPlugin::Vibrations()[1].RealTime - start, 0.022 + 0.05, 0.006);
}

TEST_F(VibrationBridgeTest, SuccessAfterAQueuedLightTakesItsFourSegments) {
    InitAt(30);
    VibrationManager::Vibrate(VibrationType::LightImpact());
    VibrationManager::Vibrate(VibrationType::Success());
    // Success has rate 1, so it adds in full where the two overlap: 20 + 20 = 40 ms at amplitude
    // 40 + 40 = 80. The segments the queued Light lacks are taken over as they are, and the total
    // becomes 40 + 20 + 80 = 140 ms.
    EXPECT_EQ(VibrationManager::QueuedVibration().Pattern, (Timings{0, 40, 20, 80}));
    EXPECT_EQ(VibrationManager::QueuedVibration().Amplitude, (Amplitudes{0, 80, 0, 255}));
    EXPECT_FLOAT_EQ(VibrationManager::QueuedVibration().TotalDuration, 0.14f);
}

TEST_F(VibrationBridgeTest, MergesNeverPassTheCaps) {
    InitAt(33);
    // Failure also has rate 1, so without limits every repeat would add its full values again.
    // Segment 5 starts at both caps, 80 ms and amplitude 255, and has to stay there through all
    // twelve requests.
    for (int i = 0; i < 12; ++i) VibrationManager::Vibrate(VibrationType::Failure());
    const VibrationType& queued = VibrationManager::QueuedVibration();
    EXPECT_LE(*std::max_element(queued.Pattern.begin(), queued.Pattern.end()), 80);
    EXPECT_LE(*std::max_element(queued.Amplitude.begin(), queued.Amplitude.end()), 255);
    EXPECT_EQ(queued.Pattern[5], 80);
    EXPECT_EQ(queued.Amplitude[5], 255);
}

TEST_F(VibrationBridgeTest, BelowApi26OnlyForcedTimingsPlay) {
    InitAt(25);
    ASSERT_EQ(VibrationPlugin::Calls().front().Method, "Init");
    VibrationManager::Vibrate(VibrationType::HeavyImpact());
    // Steps 0.2 s, well past the 0.05 s hold, so an empty record means the request was dropped and
    // not merely waiting.
    StepFrames(10, 0.02);
    EXPECT_TRUE(VibrationPlugin::Vibrations().empty());
    // The forced call is checked with no step in between, so it must bypass the queue. At this
    // level it carries the timings alone, without amplitudes.
    VibrationManager::ForceVibrate(VibrationType::Success());
    const auto played = VibrationPlugin::Vibrations();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_FALSE(played[0].WithAmplitudes);
    EXPECT_EQ(played[0].Timings, (Timings{0, 20, 20, 80}));
}

TEST_F(VibrationBridgeTest, NothingBeforeInitOrAfterDeactivateAndAMissingPluginIsLogged) {
    // Neither the queued nor the forced path may touch the plug-in before Init.
    VibrationManager::Vibrate(VibrationType::HeavyImpact());
    VibrationManager::ForceVibrate(VibrationType::HeavyImpact());
    EXPECT_TRUE(VibrationPlugin::Calls().empty());
    InitAt(33);
    EXPECT_EQ(VibrationPlugin::Calls().front().Method, "InitWithAmplitude");
    VibrationManager::Deactivate();
    EXPECT_EQ(VibrationPlugin::Calls().back().Method, "Stop");
    VibrationManager::ForceVibrate(VibrationType::HeavyImpact());
    EXPECT_TRUE(VibrationPlugin::Vibrations().empty());

    // Both sides are reset: the manager so that Init runs afresh, and the Java side so that the
    // SDK level set above is gone. Reading the version class then fails, and Init has to log that
    // and stay uninitialized.
    VibrationManager::ResetForTests();
    Platform::Services::AndroidJava::ResetForTests();
    VibrationManager::Init();
    EXPECT_FALSE(VibrationManager::IsInitialized());
    EXPECT_TRUE(Logged("java.lang.ClassNotFoundException: android.os.Build$VERSION"));
}

}  // namespace
}  // namespace Lanmere::Thrumlet

namespace Lanmere::Vibrations {
namespace {

using Platform::Services::HapticsLibrary;
class HapticsFacadeTest : public Game::Tests::GameFixture {
    Platform::Tests::RecordedCalls recordedCalls_;  // the plug-ins' calls fill from here on
};

// From here VibrationManager means the class in Lanmere::Vibrations, not the Thrumlet one tested
// above.
TEST_F(HapticsFacadeTest, NamedVibrationsStoreOnFirstUseAndObeyTheSwitch) {
    VibrationManager::VibrateCustom("7", 0.5f, 0.25f, 0.2f);   // first call defines "7"
    VibrationManager::VibrateCustom("7", 1, 1, 0);             // the stored values play
    VibrationManager::VibrateCustom("", 0.5f, 0.75f, 0);       // unnamed: emphasis
    // A preset name binds on first use as well: "tap" keeps Rigid, so the later call with Soft
    // still plays RigidImpact.
    VibrationManager::VibratePreset("tap", VibrationPreset::Rigid);
    VibrationManager::VibratePreset("tap", VibrationPreset::Soft);
    EXPECT_EQ(HapticsLibrary::Calls(), (std::vector<std::string>{"Constant(0.5,0.25,0.2)", "Constant(0.5,0.25,0.2)",
                                                                  "Emphasis(0.5,0.75)", "Preset(RigidImpact)",
                                                                  "Preset(RigidImpact)"}));

    VibrationManager::DisableVibration();
    // The fallback passed is 1, so reading 0 proves that the switch was really written to the
    // preferences.
    EXPECT_EQ(Platform::Engine::Prefs().GetInt("CRV.VibrationStatus", 1), 0);
    // Clears the five earlier calls so that the record shows only what gets through while the
    // switch is off.
    HapticsLibrary::ResetForTests();
    VibrationManager::VibratePreset("", VibrationPreset::Success);
    VibrationManager::VibrateCustom("", 1, 1, 1);
    VibrationManager::VibrateCurved("", {}, {}, 1);
    EXPECT_TRUE(HapticsLibrary::Calls().empty());
    // Clips are expected to reach the library even with the switch off, as load, seek and play in
    // that order.
    VibrationManager::VibrateClip("Knock", 0.5f);
    EXPECT_EQ(HapticsLibrary::Calls(), (std::vector<std::string>{"ClipLoad(Knock)", "ClipSeek(0.5)", "ClipPlay"}));
    VibrationManager::EnableVibration();
    EXPECT_TRUE(VibrationManager::IsVibrationEnabled());
}

TEST_F(HapticsFacadeTest, AndroidCurvesPlayShortConstantsEveryFrameForTheirDuration) {
    VibrationManager::SetAndroidAmplitudeMultiplier(2);
    const Platform::Engine::AnimationCurve flat({{0, 0.25f}, {1, 0.25f}});
    VibrationManager::VibrateCurved("", flat, flat, 0.1f);
    // Steps 0.2 s for a 0.1 s curve, so the count also shows that playing stops. At 0.02 s a frame
    // that makes five calls, or six if the frame on the boundary counts.
    StepFrames(10, 0.02);
    const auto& calls = HapticsLibrary::Calls();
    ASSERT_GE(calls.size(), 5u);
    EXPECT_LE(calls.size(), 6u);
    // The multiplier scales only the amplitude, 0.25 x 2 = 0.5; the frequency stays 0.25. Each
    // constant lasts 0.15 s, longer than a frame, so consecutive ones overlap.
    EXPECT_EQ(calls.front(), "Constant(0.5,0.25,0.15)");
    // An unknown name yields an entry with amplitude 0.
    EXPECT_EQ(VibrationManager::GetCustomVibration("none").Amplitude, 0);
}

}  // namespace
}  // namespace Lanmere::Vibrations
