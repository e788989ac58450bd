/*
 * Maps each log level of the framework's facade to the SDK log function of the same name, adding
 * no prefix, filter or formatting on the way. Tag and message travel as string views and are not
 * copied here, so the caller's text has to live until the call returns.
 */
#include "bridge/LogWrapper.h"

#include "sdk/core/logging/Log.h"

namespace Lanmere::Tandrel::Corvane {

using SdkLog = Lanmere::Corvane::Core::Log;

void LogWrapper::Any(std::string_view tag, std::string_view message) { SdkLog::Any(tag, message); }
// The silent variants are separate SDK functions, not a flag; each one must stay paired with its
// own namesake.
void LogWrapper::AnySilent(std::string_view tag, std::string_view message) { SdkLog::AnySilent(tag, message); }
void LogWrapper::Info(std::string_view tag, std::string_view message) { SdkLog::Info(tag, message); }
void LogWrapper::InfoSilent(std::string_view tag, std::string_view message) { SdkLog::InfoSilent(tag, message); }
void LogWrapper::Warning(std::string_view tag, std::string_view message) { SdkLog::Warning(tag, message); }
void LogWrapper::WarningSilent(std::string_view tag, std::string_view message) { SdkLog::WarningSilent(tag, message); }
void LogWrapper::Error(std::string_view tag, std::string_view message) { SdkLog::Error(tag, message); }
void LogWrapper::ErrorSilent(std::string_view tag, std::string_view message) { SdkLog::ErrorSilent(tag, message); }
void LogWrapper::CriticalError(std::string_view tag, std::string_view message) { SdkLog::CriticalError(tag, message); }

void LogWrapper::Severe(std::string_view tag, std::string_view message) { SdkLog::Severe(tag, message); }
// The exception goes on by reference to its base class, so what() still gives the derived class's
// text.
void LogWrapper::Exception(std::string_view tag, const std::exception& exception) { SdkLog::Exception(tag, exception); }

}  // namespace Lanmere::Tandrel::Corvane
