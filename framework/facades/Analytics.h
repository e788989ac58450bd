#pragma once

#include <exception>

namespace Platform { class TypeRegistry; }

namespace Lanmere::Tandrel::Runtime::WrappedCorvane::GameData {

// The framework's way to the SDK's crash reporting of handled exceptions. Forwards to the bridge's
// "Lanmere.Tandrel.Corvane.AnalyticsWrapper" when registered, else to AnalyticsPlaceholder (nothing
// is reported). Binds at the first use, independently of the other facades.
class Analytics {
public:
    Analytics() = delete;

    static void LogException(const std::exception& exception);

    // Test fixtures: whether the facade is bound; bind it now from the given registry; forget the
    // binding so that the next use binds again.
    static bool IsBound();
    static void BindFrom(const Platform::TypeRegistry& registry);
    static void Unbind();
};

}  // namespace Lanmere::Tandrel::Runtime::WrappedCorvane::GameData
