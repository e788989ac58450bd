/*
 * Turns waveform requests into calls to the Android haptics plug-in. A request through Vibrate
 * reaches AndroidVibrate, which starts QueueRoutine if none is running and merges the request into
 * the single queued waveform; the routine waits, plays the merged result and empties the queue.
 * ForceVibrate skips the queue and plays at once. Both paths record a start time and duration in
 * the shared BridgeState, from which the next routine works out its wait. Vibrate and ForceVibrate
 * do nothing until Init has succeeded.
 */
#include "game/haptics/VibrationManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/services/AndroidJava.h"

namespace Lanmere::Thrumlet {
namespace {

using Platform::Services::AndroidJava;

// The bridge's state; LastVibrationStartTime starts at the real time of its first use.
struct BridgeState {
    bool hapticAvailable = false;
    bool isInitialized = false;
    // Empty until LastStart first stamps it, so a start time of 0 can be told from one that was
    // never set.
    std::optional<float> lastVibrationStartTime;
    float lastVibrationDuration = 0;
    Platform::Engine::ObjectRef<VibrationManagerExecutor> executor;
    Platform::Engine::RoutineHandle queueRoutine;
    // Two zero segments stand for an empty queue: adding a request to zeros gives the request
    // itself, up to the caps.
    VibrationType queued = VibrationType({0, 0}, {0, 0}, 1.0f);
};

BridgeState& Bridge() {
    static BridgeState state;
    return state;
}

float BridgeNow() {
    const Platform::Engine::Application* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? static_cast<float>(app->RealtimeSinceStartup()) : 0.0f;
}

float& LastStart() {
    BridgeState& state = Bridge();
    if (!state.lastVibrationStartTime) state.lastVibrationStartTime = BridgeNow();
    return *state.lastVibrationStartTime;
}

void ResetQueued() { Bridge().queued = VibrationType({0, 0}, {0, 0}, 1.0f); }

Platform::Engine::Routine QueueRoutine() {
    // Worked out once, when the routine begins. If the last waveform began at 10.00 and lasts 0.08
    // s, a routine beginning at 10.03 waits the remaining 0.05 s plus QueueDelay, 0.10 s in all.
    // After a long pause the max leaves just the 0.05 s. A ForceVibrate during the wait does not
    // lengthen it.
    const float wait = std::max(LastStart() + Bridge().lastVibrationDuration - BridgeNow(), 0.0f) +
                       VibrationManager::QueueDelay;
    co_await Platform::Engine::WaitSecondsRealtime{wait};
    BridgeState& state = Bridge();
    try {
        AndroidJava::CallStatic(VibrationManager::PluginClass, "Vibrate", state.queued.Pattern, state.queued.Amplitude,
                                std::int32_t{-1});
    } catch (const Platform::Services::AndroidJavaException& error) {
        Platform::Engine::LogConsole::Error(error.what());
    }
    // Reached after a logged Java error too, so the queue still empties and the next request can
    // start a new routine. The duration has to be taken before ResetQueued sets it back to 0.
    LastStart() = BridgeNow();
    state.lastVibrationDuration = state.queued.TotalDuration;
    ResetQueued();
    state.queueRoutine = {};
}

}  // namespace

void VibrationManager::Init() {
    BridgeState& state = Bridge();
    if (state.isInitialized) return;
    // Called for its side effect: it stamps the start time if none is set yet.
    LastStart();
    const std::string context = "ApplicationContext";
    try {
        const auto sdkLevel = AndroidJava::CallStatic<std::int32_t>("android.os.Build$VERSION", "SDK_INT");
        if (sdkLevel < 26) {
            AndroidJava::CallStatic(PluginClass, "Init", context);
        } else {
            state.hapticAvailable = true;
            AndroidJava::CallStatic(PluginClass, "InitWithAmplitude", context);
        }
    } catch (const Platform::Services::AndroidJavaException& error) {
        // Takes back the flag if it was set before the failing call. isInitialized stays false, so
        // a later Init tries again.
        state.hapticAvailable = false;
        Platform::Engine::LogConsole::Error(error.what());
        return;
    }
    // Deactivate keeps the executor, so an Init after it reuses the object instead of creating a
    // second one.
    if (!state.executor) {
        auto& holder = Platform::Engine::GameObject::Create("VibrationManager");
        holder.SurviveSceneLoads();
        state.executor = &holder.AddComponent<VibrationManagerExecutor>();
    }
    state.isInitialized = true;
}

void VibrationManager::Vibrate(const VibrationType& type) {
    if (!Bridge().isInitialized) return;
    AndroidVibrate(type.Pattern, type.Amplitude, type.TotalDuration, type.AdditionRate);
    Platform::Engine::LogConsole::Debug("Vibrate: VibrationType");
}

void VibrationManager::ForceVibrate(const VibrationType& type) {
    if (!Bridge().isInitialized) return;
    AndroidForceVibrate(type.Pattern, type.Amplitude, type.TotalDuration);
}

void VibrationManager::AndroidVibrate(const std::vector<std::int64_t>& pattern,
                                      const std::vector<std::int32_t>& amplitudes, float totalDuration,
                                      float additionRate) {
    BridgeState& state = Bridge();
    if (!state.hapticAvailable) return;
    // A running routine has not played yet, so the request can still join its waveform, weighted
    // by its own addition rate.
    if (state.queueRoutine.IsRunning()) {
        AddToQueue(pattern, amplitudes, totalDuration, additionRate);
        return;
    }
    if (!state.executor) return;
    ResetQueued();  // a queue left by a routine that ended with its executor starts over
    // Starting the routine before merging is fine because it waits at least QueueDelay before it
    // reads the queue. ResetQueued has to come before the merge, or the request would be wiped.
    state.queueRoutine = state.executor->StartRoutine(QueueRoutine());
    // The first request of a burst goes in at full weight, whatever its own addition rate.
    AddToQueue(pattern, amplitudes, totalDuration, 1.0f);
}

void VibrationManager::AndroidForceVibrate(const std::vector<std::int64_t>& pattern,
                                           const std::vector<std::int32_t>& amplitudes, float totalDuration) {
    BridgeState& state = Bridge();
    // Recorded before the call, so a queue routine that begins later waits until this waveform has
    // ended.
    LastStart() = BridgeNow();
    state.lastVibrationDuration = totalDuration;
    try {
        if (state.hapticAvailable) {
            AndroidJava::CallStatic(PluginClass, "Vibrate", pattern, amplitudes, std::int32_t{-1});
        } else {
            AndroidJava::CallStatic(PluginClass, "Vibrate", pattern, std::int32_t{-1});
        }
    } catch (const Platform::Services::AndroidJavaException& error) {
        Platform::Engine::LogConsole::Error(error.what());
    }
}

void VibrationManager::Deactivate() {
    BridgeState& state = Bridge();
    if (!state.isInitialized) return;
    // Cleared before the Java call, so Vibrate and ForceVibrate stop having an effect even if Stop
    // throws.
    state.isInitialized = false;
    try {
        AndroidJava::CallStatic(PluginClass, "Stop");
    } catch (const Platform::Services::AndroidJavaException& error) {
        Platform::Engine::LogConsole::Error(error.what());
    }
}

// Merges index by index. Patterns that all start with an off segment stay aligned, so off segments
// are added to off segments and keep amplitude 0. The passed total duration is not used, since the
// length is summed again from the merged segments.
void VibrationManager::AddToQueue(const std::vector<std::int64_t>& pattern, const std::vector<std::int32_t>& amplitudes,
                                  float /*totalDuration*/, float rate) {
    VibrationType& queued = Bridge().queued;
    const auto addSegment = [rate](std::int64_t queuedValue, std::int64_t value) {
        // The weighted value is cut to a whole number before the cap. A second LightImpact at rate
        // 0.06 adds 1 to the 20 ms segment, giving 21, and 2 to the amplitude of 40, giving 42.
        return std::min(queuedValue + static_cast<std::int64_t>(static_cast<float>(value) * rate), MaxSegment);
    };
    const auto addAmplitude = [rate](std::int32_t queuedValue, std::int32_t value) {
        return std::min(queuedValue + static_cast<std::int32_t>(static_cast<float>(value) * rate), MaxAmplitude);
    };
    if (queued.Pattern.size() < pattern.size()) {
        // Starts from a copy of the longer request, so its segments past the queued length keep
        // their full values; just the shared ones are weighted and capped.
        std::vector<std::int64_t> newPattern = pattern;
        std::vector<std::int32_t> newAmplitude = amplitudes;
        newAmplitude.resize(newPattern.size(), 0);
        for (std::size_t i = 0; i < queued.Pattern.size(); ++i) {
            newPattern[i] = addSegment(queued.Pattern[i], pattern[i]);
            newAmplitude[i] = addAmplitude(i < queued.Amplitude.size() ? queued.Amplitude[i] : 0, amplitudes[i]);
        }
        queued.Pattern = std::move(newPattern);
        queued.Amplitude = std::move(newAmplitude);
    } else {
        queued.Amplitude.resize(queued.Pattern.size(), 0);
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            queued.Pattern[i] = addSegment(queued.Pattern[i], pattern[i]);
            queued.Amplitude[i] = addAmplitude(queued.Amplitude[i], i < amplitudes.size() ? amplitudes[i] : 0);
        }
    }
    queued.TotalDuration = VibrationType::DurationOf(queued.Pattern);
}

bool VibrationManager::IsInitialized() { return Bridge().isInitialized; }
bool VibrationManager::HapticAvailable() { return Bridge().hapticAvailable; }
bool VibrationManager::HasPendingVibration() { return Bridge().queueRoutine.IsRunning(); }
// Refers to the live queue: the next merge or reset changes what the caller sees.
const VibrationType& VibrationManager::QueuedVibration() { return Bridge().queued; }
float VibrationManager::LastVibrationStartTime() { return LastStart(); }
float VibrationManager::LastVibrationDuration() { return Bridge().lastVibrationDuration; }

void VibrationManager::ResetForTests() { Bridge() = BridgeState{}; }

}  // namespace Lanmere::Thrumlet
