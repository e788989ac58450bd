#pragma once

#include <map>

#include "game/presentation/BasePlatformHapticProvider.h"
#include "platform/services/HapticsLibrary.h"

namespace Game {

// The haptic provider of iOS devices: each kind plays the platform haptics library's preset of the
// same name (Rigid and Soft its rigid and soft impacts), a kind not in the map plays nothing, and
// PlayTransient plays the library's emphasis haptic.
class IOSHapticProvider final : public BasePlatformHapticProvider {
public:
    IOSHapticProvider();

    void Initialize() override {}
    void PlayHaptic(VibrationType type) override;
    void PlayTransient(float amplitude, float frequency) override;

private:
    std::map<VibrationType, Platform::Services::HapticsLibrary::Preset> _hapticDictionary;
};

}  // namespace Game
