#pragma once

#include <optional>

#include "sdk/device/DeviceClass.h"

namespace Lanmere::Corvane::Tools {

// Grades the device's performance: a score, computed once and kept, and a class. The platform's
// implementation, or DeviceClassifierPlaceholder where there is none. Main thread.
class BaseDeviceClassifier {
public:
    virtual ~BaseDeviceClassifier() = default;

    double Score();
    virtual DeviceClass GetDeviceClass() = 0;

protected:
    virtual double CalculateScoreInternal() = 0;

private:
    std::optional<double> score_;
};

}  // namespace Lanmere::Corvane::Tools
