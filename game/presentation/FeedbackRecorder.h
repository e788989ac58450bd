#pragma once

#include <string_view>

#include "game/presentation/VibrationType.h"

namespace Game {

// The test seam of the sound manager and the haptic providers: while a recorder is set (a test's,
// game/tests/support/PlayedFeedback.h), they tell it every sound effect operation and haptic asked
// for, in call order, whether it sounded or vibrated or not. The game sets none, so that a long
// session keeps nothing of what it played. Process-wide; main thread only.
class FeedbackRecorder {
public:
    virtual void SoundPlayed(std::string_view operation) = 0;
    virtual void HapticPlayed(VibrationType type) = 0;
    virtual void TransientPlayed() = 0;

    // The recorder set, else null; Set(nullptr) takes it away.
    static FeedbackRecorder* Current();
    static void Set(FeedbackRecorder* recorder);

    // What the sound manager and the providers call: told to the recorder set, if any.
    static void RecordSound(std::string_view operation);
    static void RecordHaptic(VibrationType type);
    static void RecordTransient();

protected:
    ~FeedbackRecorder() = default;
};

}  // namespace Game
