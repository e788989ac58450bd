#pragma once

#include "sdk/core/lifecycle/PauseReason.h"

namespace Lanmere::Corvane::Core {

// The state of one periodic listener: the time gathered since its last call and when it runs.
struct UpdateData {
    float DeltaTime = 0;                 // unscaled seconds gathered since the last call
    float UpdateInterval = 0;            // called once DeltaTime reaches this
    bool UpdateOnPause = false;          // may run while the app is paused
    PauseReason ValidPauseReason = PauseReason::None;  // while paused, runs only if the status shares a bit
};

}  // namespace Lanmere::Corvane::Core
