/*
 * Feeds the frame-rate tracker simulated frames and checks how it averages them, detects and ends
 * a drop, and saves its totals. Start has to come before Run, which turns a rate and a time into
 * equal frames: 60 fps for 5 s is 300 steps of 1/60 s. Results are read from the static getters,
 * the changes a listener collected, the lifecycle log lines and the exceptions the analytics
 * placeholder recorded. Some tests call the static calculations directly, without frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/core/logging/Log.h"
#include "sdk/tests/support/CorvaneFixture.h"
#include "sdk/trackers/FPSTracker.h"

namespace Lanmere::Corvane::GameData {
namespace {

using Platform::Engine::LogType;

class FPSTrackerTest : public Tests::CorvaneFixture {
protected:
    // The lifecycle lines read below are of Info type, so the log rate has to let them through.
    FPSTrackerTest() { Core::Log::SetLogRate(Core::LogLevel::Verbose); }

    void Start() {
        FPSTracker::Init();
        FPSTracker::AddStabilityChangedListener(
            Platform::Listener<void(bool)>::FromCallable([this](bool stable) { changes.push_back(stable); }));
    }
    // Frames at a steady rate for a stretch of seconds.
    void Run(double fps, double seconds) { StepFrames(static_cast<int>(std::lround(seconds * fps)), 1.0 / fps); }

    std::vector<std::string> Lifecycle() const {
        std::vector<std::string> found;
        for (auto& line : SdkLines(LogType::Info)) {
            // A search backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            if (line.rfind("CORVANE/LCYCLE: FPS", 0) == 0) found.push_back(line);
        }
        return found;
    }
    static std::vector<std::string> Exceptions() { return Internal::AnalyticsManagerPlaceholder::Current()->Exceptions(); }

    // One entry for each change the listener heard: false when a drop is detected, true when the
    // rate has recovered.
    std::vector<bool> changes;
};

TEST_F(FPSTrackerTest, ASteadyRateStaysStableAndConvergesWithoutALine) {
    Start();
    Run(60, 20);
    EXPECT_TRUE(FPSTracker::IsStable());
    EXPECT_NEAR(FPSTracker::AverageFPS(), 60, 0.01);
    EXPECT_EQ(FPSTracker::SpikeCount(), 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(Lifecycle().empty());
}

TEST_F(FPSTrackerTest, ADropIsDetectedOnceRecoveredOnceAndALongOneIsReported) {
    Start();
    // At one sample per 0.1 s this lays down about fifty 60s. Four 10s among fifty samples give a
    // mean of 56 and a spread of sqrt(2500 * 4 * 46 / (50 * 49)), about 13.7, which is the "13."
    // in the first line; three 10s stay just under 12.
    Run(60, 5);
    Run(10, 1);   // ten samples of 10: the spread passes 12 at the fourth
    Run(60, 10);  // recovers once a single 10 is left in the window

    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    const auto lines = Lifecycle();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("CORVANE/LCYCLE: FPS instability detected, standard deviation: 13.", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("CORVANE/LCYCLE: FPS instability recovered, spike count: 1, unstable duration: 0.9", 0), 0u)
        << lines[1];
    EXPECT_EQ(FPSTracker::SpikeCount(), 1);
    EXPECT_NEAR(FPSTracker::TotalUnstableDuration(), 0.9, 1e-6);
    // About 5.5 s passed between detection and recovery: one non-fatal with the drop's average.
    const auto reported = Exceptions();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].rfind("FPS: 10, duration: 5.", 0), 0u) << reported[0];
}

TEST_F(FPSTrackerTest, AShortDropIsCountedWithoutANonFatal) {
    Start();
    Run(60, 5);
    // Gives five samples of 10, one more than detection takes, so the listener still hears both
    // changes.
    Run(10, 0.5);
    Run(60, 5);  // recovered well within 5 s of the detection
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_EQ(FPSTracker::SpikeCount(), 1);
    EXPECT_TRUE(Exceptions().empty());
}

TEST_F(FPSTrackerTest, DropsStartAtEightyPercentAndContinueWhileAtOrBelowNinety) {
    // Each sample stands for 0.1 s. With a reference of 60 the limits are 48 and 54: a drop starts
    // at 48 or below and goes on while the samples stay at 54 or below.
    struct Case {
        std::deque<double> samples;
        double reference;
        int spikes;
        double duration;
        double average;
    };
    // The average leaves out the sample that starts a drop: 45 and 52 give 52, not 48.5, and the
    // lone 47 gives 0.
    const std::vector<Case> cases = {
        {{60, 45, 52, 60}, 60, 1, 0.2, 52},      // 45 starts it, 52 continues it, 60 ends it
        {{60, 49, 60, 47, 60}, 60, 1, 0.1, 0},   // 49 is above 80 %: only 47 starts one
        {{48, 54, 55, 48}, 60, 2, 0.3, 54},       // 55 ends the first drop and starts none; 48 starts the next
        {{60, 60}, 60, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto record = FPSTracker::CountDrops(c.samples, c.reference);
        EXPECT_EQ(record.spikeCount, c.spikes) << c.samples.size();
        EXPECT_NEAR(record.duration, c.duration, 1e-6);
        EXPECT_DOUBLE_EQ(record.averageFPS, c.average);
    }
}

TEST_F(FPSTrackerTest, StandardDeviationNeedsTwoSamples) {
    double average = 7;
    // With fewer than two samples the result is -1 and the average passed in keeps its old value,
    // here 7.
    EXPECT_EQ(FPSTracker::StandardDeviation({5}, average), -1);
    EXPECT_EQ(average, 7);
    // The sum is 40, so the mean is 5; the squared distances add up to 32 and are divided by n - 1
    // = 7. That divisor is why a single sample cannot do.
    EXPECT_DOUBLE_EQ(FPSTracker::StandardDeviation({2, 4, 4, 4, 5, 5, 7, 9}, average), std::sqrt(32.0 / 7));
    EXPECT_EQ(average, 5);
}

TEST_F(FPSTrackerTest, FramesOfNoTimeAddNoSample) {
    Start();
    Run(60, 2);
    // Calls the counter directly with frame times of zero and below. Taken as samples, they would
    // give an infinite or negative rate and spoil the average.
    for (int i = 0; i < 30; ++i) {
        FPSTracker::CountFPS(0);
        FPSTracker::CountFPS(-0.01f);
    }
    Run(60, 2);
    EXPECT_TRUE(std::isfinite(FPSTracker::AverageFPS()));
    EXPECT_NEAR(FPSTracker::AverageFPS(), 60, 0.01);
    EXPECT_TRUE(FPSTracker::IsStable());
}

TEST_F(FPSTrackerTest, ALongFrameFillsEveryPeriodItSpans) {
    Start();
    Run(60, 1);
    // A frame of 0.35 s is a rate of 1 / 0.35, about 2.857, and it counts once for each 0.1 s
    // period it covers. The bounds below come to about 46.2 and 35; a single slow sample after
    // eight 60s would leave an average near 53.7, above the upper one.
    Step(0.35);  // three or four samples of about 2.86 in a window of about ten 60s
    const double average = FPSTracker::AverageFPS();
    const double periods = 13.0;  // 0.15 s ignored, then 0.85 s at 60 and the 0.35 s frame, roughly
    EXPECT_LT(average, 60 * 10 / periods);
    EXPECT_GT(average, 60 * 7 / 12.0);
    EXPECT_NE(FPSTracker::GetServiceLog().find("2.857142"), std::string::npos);
}

TEST_F(FPSTrackerTest, NothingIsSampledInTheLoaderScene) {
    App().Scenes().Register(std::string(FPSTracker::LOADER_SCENE_NAME), [] {});
    Step();
    // The scene must be active before sampling starts, as none of the 90 frames run below may
    // count.
    App().Scenes().LoadScene(FPSTracker::LOADER_SCENE_NAME);
    ASSERT_EQ(App().Scenes().ActiveSceneName(), FPSTracker::LOADER_SCENE_NAME);
    Start();
    Run(30, 3);
    EXPECT_EQ(FPSTracker::AverageFPS(), 0);
}

TEST_F(FPSTrackerTest, SessionTotalsAreSavedAtAPauseAndClearedByANewSession) {
    Start();
    Run(60, 5);
    Run(10, 1);
    Run(60, 10);
    FPSTracker::OnApplicationPause(true);
    auto& prefs = App().Preferences();
    // The default of -1 tells a missing key from a stored value.
    EXPECT_EQ(prefs.GetInt(FPSTracker::SPIKE_COUNT_KEY, -1), 1);
    EXPECT_NEAR(prefs.GetFloat(FPSTracker::TOTAL_UNSTABLE_DURATION_KEY, -1), 0.9f, 1e-6);
    EXPECT_GT(prefs.GetFloat(FPSTracker::AVERAGE_FPS_KEY, -1), 50);

    // A restart within the session continues the totals.
    FPSTracker::ResetForTests();
    FPSTracker::Init();
    EXPECT_EQ(FPSTracker::SpikeCount(), 1);

    // Clears both places, the totals in memory and their stored keys; otherwise the next Init
    // would bring the old session's numbers back.
    FPSTracker::OnNewSession();
    EXPECT_EQ(FPSTracker::SpikeCount(), 0);
    EXPECT_EQ(FPSTracker::AverageFPS(), 0);
    EXPECT_FALSE(prefs.HasKey(FPSTracker::SPIKE_COUNT_KEY));
}

TEST_F(FPSTrackerTest, AResumeRestartsTheWindowWithoutTellingTheListeners) {
    Start();
    Run(60, 5);
    Run(10, 1);
    ASSERT_FALSE(FPSTracker::IsStable());
    // False means a resume. It comes in the middle of a drop: the tracker turns stable at once,
    // yet the listener's list still ends with the false of the detection.
    FPSTracker::OnApplicationPause(false);
    EXPECT_TRUE(FPSTracker::IsStable());
    EXPECT_EQ(changes, (std::vector<bool>{false}));
    const std::string log = FPSTracker::GetServiceLog();
    EXPECT_NE(log.find("\nis stable: True\nrecorded fps queue["), std::string::npos) << log;
    // The tail compared is 15 characters long, line break included, so this checks both that the
    // timer restarted and that its line is the last.
    EXPECT_EQ(log.substr(log.size() - 15), "\ntime passed: 0") << log;
}

}  // namespace
}  // namespace Lanmere::Corvane::GameData
