#pragma once

#include "sdk/device/BaseDeviceClassifier.h"
#include "sdk/device/DeviceClass.h"

namespace Lanmere::Corvane::Tools {

// The device classifier's static facade over one BaseDeviceClassifier, created on first use and kept
// for the process. Main thread.
class DeviceClassifier {
public:
    DeviceClassifier() = delete;

    static BaseDeviceClassifier& Instance();

    static double Score() { return Instance().Score(); }
    static DeviceClass GetDeviceType() { return Instance().GetDeviceClass(); }

    // Test fixtures: drops the service object, so that the next use creates a fresh one.
    static void ResetInstance();
};

}  // namespace Lanmere::Corvane::Tools
