#pragma once

#include "sdk/device/BaseDeviceClassifier.h"

namespace Lanmere::Corvane::Tools {

// The classifier where the platform offers none: score -1 and class Unknown. Tests may set the
// class it answers, and the score before it is first read (the score is kept once computed).
class DeviceClassifierPlaceholder final : public BaseDeviceClassifier {
public:
    DeviceClass GetDeviceClass() override { return deviceClass_; }
    void SetDeviceClass(DeviceClass deviceClass) { deviceClass_ = deviceClass; }
    void SetScore(double score) { score_ = score; }

    // The placeholder serving the DeviceClassifier facade, or nullptr when a platform service serves it.
    static DeviceClassifierPlaceholder* Current();

protected:
    double CalculateScoreInternal() override { return score_; }

private:
    DeviceClass deviceClass_ = DeviceClass::Unknown;
    double score_ = -1;
};

}  // namespace Lanmere::Corvane::Tools
