/*
 * Samples the frame rate and judges whether it is steady, keeping all its data in one process-wide
 * state object. Init registers three hooks: the per-frame one drives CountFPS, which turns elapsed
 * time into samples and asks CheckStability for a verdict. CheckStability alternates between a
 * stable and an unstable branch, and the unstable one gathers old samples until
 * CalculateUnstableRecords adds their drops to the totals. CountFPS alone compares verdicts and
 * notifies listeners. The pause hook saves totals on pause and clears the sampling on resume; the
 * session hook clears both.
 */
#include "sdk/trackers/FPSTracker.h"

#include <cmath>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/NumberText.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/connectivity/PeriodicUpdater.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/session/SessionTracker.h"

namespace Lanmere::Corvane::GameData {
namespace {

using Platform::Engine::Application;

// Two lifetimes share this object. ResetDropTracking clears the queues, lastPeriod, frameCount,
// timePassed and isStable, while the totals stay until a new session.
struct FPSTrackerState {
    ListenerList<void(bool)> onStabilityChanged;
    std::int32_t spikeCount = 0;
    std::int32_t lastPeriod = 0;
    std::int32_t frameCount = 0;
    double averageFPS = 0;
    double stableFPS = 0;
    double timePassed = 0;
    std::deque<double> recordedFPSQueue;
    std::deque<double> storedFPSQueue;
    double totalUnstableDuration = 0;
    double lastUnstableAverageFPS = 0;
    double lastUnstableDuration = 0;
    double lastSpikeStartTime = 0;
    bool isStable = true;
    bool following = false;
};

FPSTrackerState& TheFPSTrackerState() {
    static FPSTrackerState state;
    return state;
}

using Platform::Engine::Prefs;

// Reads 0 while no application exists, so callers need no null check.
double Now() {
    const auto* app = Application::TryCurrent();
    return app != nullptr ? app->RealtimeSinceStartup() : 0.0;
}

// Adding and removing both build their listener through these helpers, so the function and name
// passed are the same on both sides.
Core::PeriodicUpdater::Action FrameHook() { return Platform::MakeListener(&FPSTracker::CountFPS, "CountFPS"); }
Listener<void(bool)> PauseHook() { return Platform::MakeListener(&FPSTracker::OnApplicationPause, "OnApplicationPause"); }
Core::SessionTracker::Action SessionHook() { return Platform::MakeListener(&FPSTracker::OnNewSession, "OnNewSession"); }

// Removes the stored copies only; OnNewSession zeroes the totals in memory itself.
void DeleteStoredKeys() {
    auto& prefs = Prefs();
    prefs.DeleteKey(FPSTracker::AVERAGE_FPS_KEY);
    prefs.DeleteKey(FPSTracker::SPIKE_COUNT_KEY);
    prefs.DeleteKey(FPSTracker::TOTAL_UNSTABLE_DURATION_KEY);
}

void SaveData() {
    const FPSTrackerState& state = TheFPSTrackerState();
    auto& prefs = Prefs();
    prefs.SetFloat(FPSTracker::AVERAGE_FPS_KEY, static_cast<float>(state.averageFPS));
    prefs.SetInt(FPSTracker::SPIKE_COUNT_KEY, state.spikeCount);
    prefs.SetFloat(FPSTracker::TOTAL_UNSTABLE_DURATION_KEY, static_cast<float>(state.totalUnstableDuration));
}

double Mean(const std::deque<double>& values) {
    if (values.empty()) return 0;
    double sum = 0;
    for (double v : values) sum += v;
    return sum / static_cast<double>(values.size());
}

// Counts the drops among the stored samples (the window's when none were stored) against the larger
// of the last stable average and the samples' own mean, then forgets the stored samples.
void CalculateUnstableRecords() {
    FPSTrackerState& state = TheFPSTrackerState();
    // Samples reach the stored queue only when a full window pushes them out. A stretch that
    // recovers before that has none stored, so the window itself is counted.
    if (state.storedFPSQueue.empty()) state.storedFPSQueue = state.recordedFPSQueue;
    // Taking the larger value keeps a slow stretch from lowering its own bar: with a stable
    // average of 60 and a sample mean of 40, drops are measured against 60.
    const double reference = std::max(state.stableFPS, Mean(state.storedFPSQueue));
    const FPSTracker::DropRecord drops = FPSTracker::CountDrops(state.storedFPSQueue, reference);
    state.spikeCount += drops.spikeCount;
    state.totalUnstableDuration += drops.duration;
    state.lastUnstableAverageFPS = drops.averageFPS;
    state.storedFPSQueue.clear();
}

std::string AddedRecords(std::int32_t spikesBefore, double durationBefore) {
    const FPSTrackerState& state = TheFPSTrackerState();
    return "spike count: " + std::to_string(state.spikeCount - spikesBefore) +
           ", unstable duration: " + Platform::NumberText::ToString(state.totalUnstableDuration - durationBefore);
}

// Returns the new verdict without writing isStable, so that CountFPS can still compare it with the
// old one. The two branches differ in their limit and in what happens to samples leaving the
// window.
bool CheckStability() {
    FPSTrackerState& state = TheFPSTrackerState();
    double average = 0;
    if (state.isStable) {
        while (state.recordedFPSQueue.size() > static_cast<std::size_t>(FPSTracker::PERIOD_COUNT)) {
            state.recordedFPSQueue.pop_front();
        }
        const double deviation = FPSTracker::StandardDeviation(state.recordedFPSQueue, average);
        // A single sample gives a deviation of -1, which passes here as stable and leaves average
        // at 0; a real average is stored from the second sample on.
        if (deviation <= FPSTracker::UNSTABLE_STANDARD_DEVIATION) {
            state.stableFPS = average;
            return true;
        }
        state.lastSpikeStartTime = Now();
        Core::Log::Info("LCYCLE", "FPS instability detected, standard deviation: " +
                                      Platform::NumberText::ToString(deviation));
        return false;
    }

    // Unlike in the stable branch, samples leaving the window are kept, because their drops are
    // still to be counted.
    while (state.recordedFPSQueue.size() > static_cast<std::size_t>(FPSTracker::PERIOD_COUNT)) {
        state.storedFPSQueue.push_back(state.recordedFPSQueue.front());
        state.recordedFPSQueue.pop_front();
    }
    const double deviation = FPSTracker::StandardDeviation(state.recordedFPSQueue, average);
    // The recovery limit is lower than the one that starts instability, so a deviation of 10 keeps
    // whichever state holds and the verdict does not flicker around one value.
    if (deviation <= FPSTracker::RECOVERY_STANDARD_DEVIATION) {
        // Totals are copied before the count so that the log line can show only what this step
        // added.
        const std::int32_t spikesBefore = state.spikeCount;
        const double durationBefore = state.totalUnstableDuration;
        // Must come before CalculateUnstableRecords, which reads stableFPS for its reference;
        // drops are thus measured against the recovered rate.
        state.stableFPS = average;
        CalculateUnstableRecords();
        state.lastUnstableDuration = Now() - state.lastSpikeStartTime;
        // This duration is clock time since instability was detected, whereas
        // totalUnstableDuration adds up only the periods spent in drops. The exception object is
        // passed on, not thrown.
        if (state.lastUnstableDuration > FPSTracker::UNSTABLE_FPS_NONFATAL_THRESHOLD) {
            Analytics::LogException(FPSTracker::UnstableFPSException(
                "FPS: " + Platform::NumberText::ToString(state.lastUnstableAverageFPS) +
                ", duration: " + Platform::NumberText::ToString(state.lastUnstableDuration)));
        }
        Core::Log::Info("LCYCLE", "FPS instability recovered, " + AddedRecords(spikesBefore, durationBefore));
        return true;
    }
    // The 201st stored sample triggers an early count, which also empties the queue and so bounds
    // its size. The state stays unstable and lastSpikeStartTime is kept, so a later recovery still
    // measures the whole stretch.
    if (state.storedFPSQueue.size() > FPSTracker::STORED_SAMPLE_LIMIT) {
        const std::int32_t spikesBefore = state.spikeCount;
        const double durationBefore = state.totalUnstableDuration;
        CalculateUnstableRecords();
        Core::Log::Info("LCYCLE",
                        "FPS instability persists for too long, " + AddedRecords(spikesBefore, durationBefore));
    }
    return false;
}

}  // namespace

void FPSTracker::Init() {
    FPSTrackerState& state = TheFPSTrackerState();
    state.recordedFPSQueue.clear();
    state.storedFPSQueue.clear();
    if (Core::SessionTracker::IsNewSession()) {
        DeleteStoredKeys();
    } else {
        const auto& prefs = Prefs();
        state.averageFPS = prefs.GetFloat(AVERAGE_FPS_KEY, 0);
        state.spikeCount = prefs.GetInt(SPIKE_COUNT_KEY, 0);
        state.totalUnstableDuration = prefs.GetFloat(TOTAL_UNSTABLE_DURATION_KEY, 0);
    }
    // The flag keeps a repeated Init from registering the hooks again, and tells ResetForTests
    // whether there is anything to remove.
    if (!state.following) {
        state.following = true;
        Core::PeriodicUpdater::AddPeriodicUpdateListener(FrameHook(), 0, false, Core::PauseReason::None);
        Core::AppPauseTracker::AddPersistentPauseStateChangedListener(PauseHook());
        Core::SessionTracker::AddSessionStartListener(SessionHook());
    }
}

double FPSTracker::AverageFPS() { return TheFPSTrackerState().averageFPS; }
double FPSTracker::TotalUnstableDuration() { return TheFPSTrackerState().totalUnstableDuration; }
std::int32_t FPSTracker::SpikeCount() { return TheFPSTrackerState().spikeCount; }
bool FPSTracker::IsStable() { return TheFPSTrackerState().isStable; }

void FPSTracker::AddStabilityChangedListener(const StabilityListener& listener) {
    TheFPSTrackerState().onStabilityChanged += listener;
}

void FPSTracker::RemoveStabilityChangedListener(const StabilityListener& listener) {
    TheFPSTrackerState().onStabilityChanged -= listener;
}

std::string FPSTracker::GetServiceLog() {
    const FPSTrackerState& state = TheFPSTrackerState();
    const std::vector<double> window(state.recordedFPSQueue.begin(), state.recordedFPSQueue.end());
    using Platform::NumberText::ToString;
    return "average fps: " + ToString(state.averageFPS) + "\nstable fps: " + ToString(state.stableFPS) +
           "\nspike count: " + std::to_string(state.spikeCount) +
           "\ntotal unstable period: " + ToString(state.totalUnstableDuration) +
           "\nis stable: " + (state.isStable ? "True" : "False") + "\nrecorded fps queue" +
           Tools::CorvaneJson::Serialize(window, Tools::CorvaneJson::BINDING_FLAGS, true) +
           "\ntime passed: " + ToString(state.timePassed);
}

void FPSTracker::CountFPS(float deltaTime) {
    auto* app = Application::TryCurrent();
    // Checked before the frame counter moves, so loader frames do not use up the ignored initial
    // frames.
    if (app != nullptr && app->Scenes().ActiveSceneName() == LOADER_SCENE_NAME) return;
    FPSTrackerState& state = TheFPSTrackerState();
    if (++state.frameCount < IGNORED_INITIAL_FRAME_COUNT) return;
    // Written as a negated comparison so that a NaN is rejected too.
    if (!(deltaTime > 0)) return;  // no time passed: no rate to sample

    state.timePassed += deltaTime;
    // At 60 frames a second about six frames pass per period. The sample is the rate of the frame
    // that crosses the boundary, not a mean over the period.
    const auto period = static_cast<std::int32_t>(state.timePassed / PERIOD);
    if (period <= state.lastPeriod) return;

    const auto fps = static_cast<double>(1.0f / deltaTime);
    if (!std::isfinite(fps)) return;  // a frame too short for a float rate: the next one fills the period
    const std::int32_t added = period - state.lastPeriod;
    // Weights the old average by the periods already counted. With 60 over 10 periods and 1.02 s
    // passed, a 0.25 s frame runs at 4 and moves the count to period 12, giving (60 * 10 + 4 * 2)
    // / 12, about 50.7.
    state.averageFPS = (state.averageFPS * state.lastPeriod + fps * added) / period;
    state.lastPeriod = period;
    // A long frame is repeated for each period it filled, so the window keeps covering time rather
    // than frames.
    for (std::int32_t i = 0; i < added; ++i) state.recordedFPSQueue.push_back(fps);

    const bool stable = CheckStability();
    if (stable != state.isStable) {
        // Set before the call so that a listener reading IsStable sees the new value.
        state.isStable = stable;
        Tools::Internal::SafeInvoke(state.onStabilityChanged, stable);
    }
}

void FPSTracker::OnApplicationPause(bool paused) {
    if (paused) {
        SaveData();
    } else {
        // Samples still waiting in the stored queue are dropped uncounted on resume; totals
        // already added remain.
        ResetDropTracking();
    }
}

void FPSTracker::OnNewSession() {
    DeleteStoredKeys();
    ResetDropTracking();
    FPSTrackerState& state = TheFPSTrackerState();
    state.spikeCount = 0;
    state.totalUnstableDuration = 0;
    state.averageFPS = 0;
    state.stableFPS = 0;
}

void FPSTracker::ResetDropTracking() {
    FPSTrackerState& state = TheFPSTrackerState();
    state.recordedFPSQueue.clear();
    state.storedFPSQueue.clear();
    // Has to go back to 0 together with timePassed. If it kept its old value, CountFPS would take
    // no sample until the restarted time had caught up with it.
    state.lastPeriod = 0;
    state.frameCount = 0;
    state.timePassed = 0;
    state.isStable = true;
}

// With a reference of 60 the limits are 48 to start and 54 to continue. Samples 60, 45, 50, 30,
// 58, 40 give two spikes: 45 starts one, 50 and 30 continue it, 58 ends it and 40 starts the next.
// That is four periods, about 0.4 s, and an average of (50 + 30) / 2 = 40.
FPSTracker::DropRecord FPSTracker::CountDrops(const std::deque<double>& samples, double reference) {
    DropRecord record;
    bool inDrop = false;
    std::int32_t continuedSamples = 0;
    for (double v : samples) {
        if (inDrop) {
            if (v <= 0.9 * reference) {
                record.duration += PERIOD;
                // Holds a running sum until the division after the loop. The sample that starts a
                // drop is left out, so drops of one sample each give an average of 0.
                record.averageFPS += v;
                ++continuedSamples;
            } else {
                inDrop = false;  // this sample ends the drop and does not start another
            }
        } else if (v <= 0.8 * reference) {
            ++record.spikeCount;
            record.duration += PERIOD;
            inDrop = true;
        }
    }
    if (continuedSamples > 0) record.averageFPS /= continuedSamples;
    return record;
}

// For 50 and 70 the mean is 60 and the squares sum to 200, so the result is the root of 200 / 1,
// about 14.1, enough to count as unstable.
double FPSTracker::StandardDeviation(const std::deque<double>& values, double& average) {
    if (values.size() < 2) return -1;
    average = Mean(values);
    double squares = 0;
    for (double v : values) squares += (v - average) * (v - average);
    return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

void FPSTracker::ResetForTests() {
    FPSTrackerState& state = TheFPSTrackerState();
    // Hooks must go before the state is replaced, since that clears the flag. The replacement also
    // discards the stability listeners.
    if (state.following) {
        Core::PeriodicUpdater::RemovePeriodicUpdateListener(FrameHook());
        Core::AppPauseTracker::RemovePersistentPauseStateChangedListener(PauseHook());
        Core::SessionTracker::RemoveSessionStartListener(SessionHook());
    }
    state = FPSTrackerState{};
}

}  // namespace Lanmere::Corvane::GameData
