// Stand-in: logs each level's inputs, letter orders and accuracy, and saves them (comes with the telemetry)
#pragma once

namespace Game {

// Stand-in of the per-level input log, as far as the level logic uses it: the level's accuracy
// (accurate inputs / all inputs, 0 when none) is a settable value here; the input log itself, its
// letter orders and saving come with the telemetry features. Registered by the game scene.
class UserActionLogger {
public:
    float GetAccuracy() const { return accuracy; }
    // The back button pressed during the level: counted.
    void BackButtonClicked() { ++backButtonClicks; }

    float accuracy = 0.0f;   // what GetAccuracy answers
    int backButtonClicks = 0;
};

}  // namespace Game
