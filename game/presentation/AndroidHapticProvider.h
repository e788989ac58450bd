#pragma once

#include <map>

#include "game/haptics/VibrationType.h"
#include "game/presentation/BasePlatformHapticProvider.h"

namespace Game {

// The haptic provider of Android devices, resolvable only as BasePlatformHapticProvider: every kind
// plays the plug-in's LightImpact (20 ms at amplitude 40) through the vibration bridge, whose queue
// merges requests that arrive before the queued waveform plays; a kind missing from its map plays
// LightImpact too and logs "Haptic type not found!". PlayTransient never vibrates.
class AndroidHapticProvider final : public BasePlatformHapticProvider {
public:
    AndroidHapticProvider();

    void Initialize() override;
    void PlayHaptic(VibrationType type) override;

private:
    std::map<VibrationType, const Lanmere::Thrumlet::VibrationType*> _hapticDictionary;
};

}  // namespace Game
