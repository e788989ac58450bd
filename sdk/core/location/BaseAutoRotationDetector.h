#pragma once

namespace Lanmere::Corvane::Core::Internal {

// Whether the device lets the screen follow its rotation; the orientation manager asks it. Created
// through the service locator.
class BaseAutoRotationDetector {
public:
    virtual ~BaseAutoRotationDetector() = default;
    virtual bool AutoRotationEnabled() const = 0;
};

}  // namespace Lanmere::Corvane::Core::Internal
