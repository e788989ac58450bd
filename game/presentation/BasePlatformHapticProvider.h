// Stand-in: plays preset and transient haptics on the device, under the settings switch (comes with the presentation)
#pragma once

#include <vector>

#include "game/presentation/VibrationType.h"

namespace Game {

// Stand-in of the platform's haptic provider (resolved as this base): preset and transient haptics.
// Nothing vibrates here; each preset asked for is recorded in call order. The device's vibration
// service and the settings switch come with the presentation layer.
class BasePlatformHapticProvider {
public:
    virtual ~BasePlatformHapticProvider() = default;

    virtual void PlayHaptic(VibrationType type) { played.push_back(type); }
    virtual void PlayTransient(float /*amplitude*/, float /*frequency*/) { ++transients; }

    std::vector<VibrationType> played;
    int transients = 0;
};

}  // namespace Game
