#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/runtime/Listener.h"

namespace Lanmere::Corvane::GameData {

// Watches the frame rate of the running game. Once per frame (the periodic updater's every-frame
// call, with the unscaled time since the last one; not while paused, not in the loader scene) it
// adds to the session's running average and, every 0.1 s period, records a sample in a window of
// the last 50 (five seconds). The rate is unstable while the window's standard deviation is above
// 12 and recovers when it falls to 8 or below; the samples seen while unstable count drops (spikes)
// and their duration. A stretch of more than five seconds is reported to crash reporting as a
// non-fatal UnstableFPSException. Stability-changed listeners hear every change.
//
// The session totals (average, spike count, unstable duration) are kept under the three "CRV."
// keys below at every pause, so a restart within one session continues them; a new session clears
// them. A resume restarts the window and the first nine frames after it are not counted.
// Process-wide, main thread only.
class FPSTracker {
public:
    using StabilityListener = Platform::Listener<void(bool)>;

    static constexpr std::int32_t PERIOD_COUNT = 50;
    static constexpr std::int32_t IGNORED_INITIAL_FRAME_COUNT = 10;
    static constexpr float PERIOD = 0.1f;
    static constexpr double UNSTABLE_STANDARD_DEVIATION = 12;
    static constexpr double RECOVERY_STANDARD_DEVIATION = 8;
    static constexpr double UNSTABLE_FPS_NONFATAL_THRESHOLD = 5;
    // Samples pushed out of the window while unstable before their drops are counted anyway.
    static constexpr std::size_t STORED_SAMPLE_LIMIT = 200;
    // The first scene of the game's build: no samples are taken while it is active.
    static constexpr std::string_view LOADER_SCENE_NAME = "Loader";

    static constexpr std::string_view AVERAGE_FPS_KEY = "CRV.Performance.AverageFPS";
    static constexpr std::string_view SPIKE_COUNT_KEY = "CRV.Performance.SpikeCount";
    static constexpr std::string_view TOTAL_UNSTABLE_DURATION_KEY = "CRV.Performance.TotalUnstableDuration";

    // The error reported for a long unstable stretch; it never leaves the tracker.
    class UnstableFPSException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    FPSTracker() = delete;

    // Start-up step: loads or clears the session totals, starts the per-frame sampling and follows
    // pauses and new sessions.
    static void Init();

    static double AverageFPS();
    static double TotalUnstableDuration();
    static std::int32_t SpikeCount();
    static bool IsStable();

    static void AddStabilityChangedListener(const StabilityListener& listener);
    static void RemoveStabilityChangedListener(const StabilityListener& listener);

    static std::string GetServiceLog();

    // The per-frame step, with the seconds since the last call. A call of 0 seconds (or less) adds
    // no sample: a rate of 1/0 would poison the average.
    static void CountFPS(float deltaTime);
    static void OnApplicationPause(bool paused);
    static void OnNewSession();
    // Empties the window, restarts the frame and period counts and reads as stable (no listener hears it).
    static void ResetDropTracking();

    // The drops among samples against a reference rate: a drop starts at a sample at or below 80 % of
    // it and continues while the samples stay at or below 90 %; each of its samples adds one period.
    // The average is that of the continuing samples (0 when none).
    struct DropRecord {
        std::int32_t spikeCount = 0;
        double duration = 0;
        double averageFPS = 0;
    };
    static DropRecord CountDrops(const std::deque<double>& samples, double reference);

    // Sample standard deviation (n - 1) and mean; -1 (mean unchanged) with fewer than two values.
    static double StandardDeviation(const std::deque<double>& values, double& average);

    // Test fixtures: stops following and forgets the state (the stored keys stay).
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::GameData
