#pragma once

#include "game/presentation/BasePlatformHapticProvider.h"

namespace Game::Tests {

// A haptic provider for fixtures without a device: it only keeps the kinds and transients asked
// for (the base's `played` and `transients`). Register it as BasePlatformHapticProvider.
class RecordingHapticProvider final : public BasePlatformHapticProvider {
public:
    // Needs no settings service: it plays nothing.
    void Inject(Lanmere::Tandrel::Injector& /*in*/) {}
    void Initialize() override {}
    void PlayHaptic(VibrationType type) override { played.push_back(type); }
};

}  // namespace Game::Tests
