#pragma once

#include "framework/facades/IAnalyticsWrapper.h"

namespace Lanmere::Tandrel::Corvane {

// The framework's Analytics facade bound to the SDK's crash reporting (Lanmere::Corvane::GameData::Analytics).
// Stateless; every call goes to the SDK unchanged and its result or failure comes back unchanged.
// Main thread, like the facade.
class AnalyticsWrapper final : public IAnalyticsWrapper {
public:
    void LogException(const std::exception& exception) override;
};

}  // namespace Lanmere::Tandrel::Corvane
