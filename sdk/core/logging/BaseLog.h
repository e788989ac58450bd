#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "sdk/core/logging/LogLevel.h"
#include "sdk/core/logging/LogMessage.h"

namespace Lanmere::Corvane::Core::Internal {

// The SDK's logger: decides by the level of the one shared logger (Log::CompareLevel) whether a
// line is written, and writes it to the engine's log console as "CORVANE/" + tag + ": " + message,
// passed through MessageWithTime, as an information, warning or error entry. The message is turned
// into text only after the level test has passed. Created by the Log facade through the service
// locator (LogPlaceholder on every platform) and kept for the process.
class BaseLog {
public:
    static constexpr std::string_view DOMAIN_NAME = "CORVANE/";
    static constexpr std::string_view SEPARATOR = ": ";

    virtual ~BaseLog() = default;

    // The current level; the facade's SetLogRate changes it.
    LogLevel Level = LogLevel::Suppress;

    // Adds what the platform's logger adds to a finished line (LogPlaceholder: the local time).
    virtual std::string MessageWithTime(std::string message) = 0;

    // The overridable twins of the level-tested operations; here each behaves as its plain form.
    virtual void AnySilent(std::string_view tag, const LogMessage& message);
    virtual void VerboseSilent(std::string_view tag, const LogMessage& message);
    virtual void InfoSilent(std::string_view tag, const LogMessage& message);
    virtual void WarningSilent(std::string_view tag, const LogMessage& message);
    virtual void ErrorSilent(std::string_view tag, const LogMessage& message);
    // Writes the error line now and again every 0.1 s of real time, at every level, for as long as
    // the SDK's routine host lives. Main thread.
    virtual void CriticalError(std::string_view tag, const LogMessage& message);
    // At Error or above: the error line "Exception occurred:", then the exception as an exception
    // entry of the engine's console (its type and message). Below Error nothing.
    virtual void Exception(std::string_view tag, const std::exception& exception);

    // Information line at every level.
    void Any(std::string_view tag, const LogMessage& message);
    // Level-tested lines: Verbose (4) and Info (3) as information, Warning (2), Error (1).
    void Verbose(std::string_view tag, const LogMessage& message);
    void Info(std::string_view tag, const LogMessage& message);
    void Warning(std::string_view tag, const LogMessage& message);
    void Error(std::string_view tag, const LogMessage& message);

    // Writers that test no level.
    void InfoLog(std::string_view tag, const LogMessage& message);
    void WarningLog(std::string_view tag, const LogMessage& message);
    void ErrorLog(std::string_view tag, const LogMessage& message);

    // The finished text of a line: "CORVANE/" + tag + ": " + message, through MessageWithTime.
    std::string FormatLine(std::string_view tag, const LogMessage& message);

protected:
    BaseLog() = default;
};

}  // namespace Lanmere::Corvane::Core::Internal
