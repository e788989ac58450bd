#pragma once

#include <cstdint>
#include <vector>

#include "game/haptics/VibrationType.h"
#include "platform/engine/Component.h"

namespace Lanmere::Thrumlet {

// The component of the persistent object "VibrationManager" on which the bridge runs its queue
// routine; it does nothing else.
class VibrationManagerExecutor final : public Platform::Engine::Cloneable<VibrationManagerExecutor> {};

// The static bridge to the Android haptics plug-in class com.lanmere.thrumlet.VibrationManager,
// called through the Java bridge. Init (once per run) reads the device's SDK level: from 26 on the
// device takes amplitudes and every Vibrate goes through the queue; below it Vibrate plays nothing
// and ForceVibrate plays the timings alone. Requests that arrive while a queued waveform waits are
// merged into it (the first of a burst at full weight, the others with their addition rate,
// segments capped at 80 ms and amplitudes at 255), and the merged waveform plays 0.05 s of real time
// after the previous vibration ends. A missing plug-in class fails Init with a logged error and
// leaves the bridge uninitialised, so nothing vibrates. Main thread; process-wide state, reset by
// the test fixture.
class VibrationManager {
public:
    static constexpr const char* PluginClass = "com.lanmere.thrumlet.VibrationManager";
    static constexpr float QueueDelay = 0.05f;
    static constexpr std::int64_t MaxSegment = 80;
    static constexpr std::int32_t MaxAmplitude = 255;

    VibrationManager() = delete;

    static void Init();
    static void Vibrate(const VibrationType& type);
    static void ForceVibrate(const VibrationType& type);
    static void AndroidVibrate(const std::vector<std::int64_t>& pattern, const std::vector<std::int32_t>& amplitudes,
                               float totalDuration, float additionRate);
    static void AndroidForceVibrate(const std::vector<std::int64_t>& pattern,
                                    const std::vector<std::int32_t>& amplitudes, float totalDuration);
    static void Deactivate();
    // Merges a request into the queued vibration.
    static void AddToQueue(const std::vector<std::int64_t>& pattern, const std::vector<std::int32_t>& amplitudes,
                           float totalDuration, float rate);

    static bool IsInitialized();
    static bool HapticAvailable();
    static bool HasPendingVibration();
    static const VibrationType& QueuedVibration();
    static float LastVibrationStartTime();
    static float LastVibrationDuration();

    static void ResetForTests();
};

}  // namespace Lanmere::Thrumlet
