#pragma once

#include <exception>
#include <string_view>

namespace Platform { class TypeRegistry; }

namespace Lanmere::Tandrel::Corvane {

class ILogWrapper;

// The framework's way to the SDK log. Each operation forwards to the bound wrapper: the bridge's
// "Lanmere.Tandrel.Corvane.LogWrapper" when the bridge module registered it, else LogPlaceholder
// (lines vanish). Binding happens at the first use and holds for the process. Framework code logs with
// the tag "CTX": Error, and Severe for what release builds must keep.
class Log {
public:
    Log() = delete;

    static void Any(std::string_view tag, std::string_view message);
    static void AnySilent(std::string_view tag, std::string_view message);
    static void Info(std::string_view tag, std::string_view message);
    static void InfoSilent(std::string_view tag, std::string_view message);
    static void Warning(std::string_view tag, std::string_view message);
    static void WarningSilent(std::string_view tag, std::string_view message);
    static void Error(std::string_view tag, std::string_view message);
    static void ErrorSilent(std::string_view tag, std::string_view message);
    static void CriticalError(std::string_view tag, std::string_view message);
    // An error line that release builds keep too (a spoilt stored value, a lost change).
    static void Severe(std::string_view tag, std::string_view message);
    static void Exception(std::string_view tag, const std::exception& exception);

    // Test fixtures: whether the facade is bound; bind it now from the given registry; forget the
    // binding so that the next use binds again.
    static bool IsBound();
    static void BindFrom(const Platform::TypeRegistry& registry);
    static void Unbind();
};

}  // namespace Lanmere::Tandrel::Corvane
