#pragma once

#include <exception>

namespace Lanmere::Tandrel::Corvane {

// What the framework's Analytics facade forwards to: the SDK's crash reporting or the placeholder.
class IAnalyticsWrapper {
public:
    virtual ~IAnalyticsWrapper() = default;

    // Reports a handled exception.
    virtual void LogException(const std::exception& exception) = 0;
};

}  // namespace Lanmere::Tandrel::Corvane
