#pragma once

#include <cstdint>

#include "framework/timers/Timer.h"
#include "framework/timers/UpdateType.h"

namespace Lanmere::Tandrel {

// A timer that also fires at every step of the time left (second, minute, hour or a custom
// interval, by its UpdateType) and a last time at its end. Its first refresh after the start fires
// at once. Each firing sets TimeLeftRounded, the time left rounded to the step.
//
// Missed steps (frames further apart than a step) are skipped by default: one firing covers them.
// With skipMissedInvocations false every missed step fires; the first firing then starts from the
// step boundary at or before the current time, not from the calendar's beginning.
class UpdatingTimer : public Timer {
public:
    // Time left as of the last firing, rounded as the update type says.
    Platform::TimeSpan TimeLeftRounded;

    // Secondly, skipping missed steps; TimeLeftRounded stays zero until the first firing.
    void Setup(Platform::DateTime end) override;
    void Setup(Platform::DateTime end, UpdateType updateType, bool skipMissedInvocations = true);
    void Setup(Platform::DateTime end, std::int64_t intervalMilliseconds, bool skipMissedInvocations = true);

    // True once the next firing time is reached.
    bool IsReady() const override;
    void Invoke(const ListenerList<void(void*)>& sortedActions) override;

    UpdateType GetUpdateType() const { return _updateType; }
    Platform::DateTime NextUpdateTime() const { return _nextUpdateTime; }

private:
    void FireSkipping(const ListenerList<void(void*)>& sortedActions, Platform::DateTime limit);
    void FireCatchingUp(const ListenerList<void(void*)>& sortedActions, Platform::DateTime limit);
    // The step that follows a moment with `left` time remaining; zero for an unknown type.
    std::int64_t StepTicks(Platform::TimeSpan left) const;

    UpdateType _updateType = UpdateType::Secondly;
    bool _skipMissedInvocations = true;
    Platform::DateTime _nextUpdateTime;  // MinValue until the first firing
    std::int64_t _intervalMilliseconds = 0;
};

}  // namespace Lanmere::Tandrel
