#pragma once

#include "sdk/core/location/BaseAutoRotationDetector.h"

namespace Lanmere::Corvane::Core::Internal {

// A device without a rotation lock: auto-rotation is always allowed.
class AutoRotationDetectorPlaceholder final : public BaseAutoRotationDetector {
public:
    bool AutoRotationEnabled() const override { return true; }
};

}  // namespace Lanmere::Corvane::Core::Internal
