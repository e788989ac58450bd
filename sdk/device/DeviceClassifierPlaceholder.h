#pragma once

#include "sdk/device/BaseDeviceClassifier.h"

namespace Lanmere::Corvane::Tools {

// The classifier where the platform offers none: score -1 and class Unknown. Tests may set the
// class it answers.
class DeviceClassifierPlaceholder final : public BaseDeviceClassifier {
public:
    DeviceClass GetDeviceClass() override { return deviceClass_; }
    void SetDeviceClass(DeviceClass deviceClass) { deviceClass_ = deviceClass; }

    // The placeholder serving the DeviceClassifier facade, or nullptr when a platform service serves it.
    static DeviceClassifierPlaceholder* Current();

protected:
    double CalculateScoreInternal() override { return -1; }

private:
    DeviceClass deviceClass_ = DeviceClass::Unknown;
};

}  // namespace Lanmere::Corvane::Tools
