#pragma once

#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/FeedbackRecorder.h"

namespace Game::Tests {

// A haptic provider for fixtures without a device: it vibrates nothing and only tells the kinds and
// transients asked for to the feedback recorder (PlayedFeedback). Register it as
// BasePlatformHapticProvider.
class RecordingHapticProvider final : public BasePlatformHapticProvider {
public:
    // Needs no settings service: it plays nothing.
    void Inject(Lanmere::Tandrel::Injector& /*in*/) {}
    void Initialize() override {}
    void PlayHaptic(VibrationType type) override { FeedbackRecorder::RecordHaptic(type); }
};

}  // namespace Game::Tests
