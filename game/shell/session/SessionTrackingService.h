#pragma once

#include <cstdint>

#include "framework/context/Hooks.h"

namespace Game {

struct CompleteLevelEvent;

// Counts the levels completed in the current SDK session: back to 0 whenever the SDK's session
// tracker starts a session (also one that starts while the app runs). App-wide and eager.
class SessionTrackingService final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Initialize() override;
    void Dismiss() override;

    std::int32_t CompletedLevelCount() const { return _completedLevelCount; }

private:
    void OnSessionStarted();
    void OnCompleteLevel(const CompleteLevelEvent& event);

    std::int32_t _completedLevelCount = 0;
};

}  // namespace Game
