#pragma once

#include "framework/facades/IAnalyticsWrapper.h"

namespace Lanmere::Tandrel::Corvane {

// Crash reporting without the SDK: nothing is reported.
class AnalyticsPlaceholder final : public IAnalyticsWrapper {
public:
    void LogException(const std::exception&) override {}
};

}  // namespace Lanmere::Tandrel::Corvane
