/*
 * Thin forwarding to the log and to crash reporting: the methods keep no state and fix the tag to
 * DATA, so a caller chooses only the level, and Report adds no log line here.
 */
#include "sdk/core/data/detail/DataDiagnostics.h"

#include "sdk/core/base/Reporting.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"

namespace Lanmere::Corvane::Core::detail {

void DataDiagnostics::Error(const std::string& message) { Log::Error(Internal::Tag::DATA, message); }

void DataDiagnostics::Severe(const std::string& message) { Log::Severe(Internal::Tag::DATA, message); }

void DataDiagnostics::Note(const std::string& message) { Log::Any(Internal::Tag::DATA, message); }

void DataDiagnostics::Report(std::exception_ptr exception) { Internal::Reporting::LogException(exception); }

}  // namespace Lanmere::Corvane::Core::detail
