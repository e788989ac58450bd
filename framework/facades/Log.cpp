/*
 * Hands each log call, unchanged, to the wrapper held by one shared binding. The first call of any
 * level binds it, and the fixture methods work on the same binding.
 */
#include "framework/facades/Log.h"

#include "framework/facades/LogPlaceholder.h"
#include "framework/facades/detail/FacadeBinding.h"

namespace Lanmere::Tandrel::Corvane {
namespace {

// The static is built at the first call, not at program start, so code running during static
// initialization can log too. The binding keeps the name as a string_view, which is sound because
// a string literal lives as long as the process.
detail::FacadeBinding<ILogWrapper, LogPlaceholder>& LogBinding() {
    static detail::FacadeBinding<ILogWrapper, LogPlaceholder> binding("Lanmere.Tandrel.Corvane.LogWrapper");
    return binding;
}

}  // namespace

void Log::Any(std::string_view tag, std::string_view message) { LogBinding().Get().Any(tag, message); }
void Log::AnySilent(std::string_view tag, std::string_view message) { LogBinding().Get().AnySilent(tag, message); }
void Log::Info(std::string_view tag, std::string_view message) { LogBinding().Get().Info(tag, message); }
void Log::InfoSilent(std::string_view tag, std::string_view message) { LogBinding().Get().InfoSilent(tag, message); }
void Log::Warning(std::string_view tag, std::string_view message) { LogBinding().Get().Warning(tag, message); }
void Log::WarningSilent(std::string_view tag, std::string_view message) {
    LogBinding().Get().WarningSilent(tag, message);
}
void Log::Error(std::string_view tag, std::string_view message) { LogBinding().Get().Error(tag, message); }
void Log::ErrorSilent(std::string_view tag, std::string_view message) { LogBinding().Get().ErrorSilent(tag, message); }
// A wrapper that does not override Severe receives this line through its Error.
void Log::Severe(std::string_view tag, std::string_view message) { LogBinding().Get().Severe(tag, message); }

void Log::CriticalError(std::string_view tag, std::string_view message) {
    LogBinding().Get().CriticalError(tag, message);
}
void Log::Exception(std::string_view tag, const std::exception& exception) {
    LogBinding().Get().Exception(tag, exception);
}

bool Log::IsBound() { return LogBinding().IsBound(); }
// Returns without change when a wrapper is already bound, so Unbind has to come first to switch
// registries.
void Log::BindFrom(const Platform::TypeRegistry& registry) { LogBinding().BindFrom(registry); }
void Log::Unbind() { LogBinding().Unbind(); }

}  // namespace Lanmere::Tandrel::Corvane
