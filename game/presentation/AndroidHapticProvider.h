// Stand-in: plays haptics through the Android device's vibration service (comes with the presentation)
#pragma once

#include "game/presentation/BasePlatformHapticProvider.h"

namespace Game {

// The haptic provider of Android devices, resolvable only as BasePlatformHapticProvider. Stand-in:
// it records the presets like its base; the device's vibration service comes with the presentation
// layer.
class AndroidHapticProvider final : public BasePlatformHapticProvider {};

}  // namespace Game
