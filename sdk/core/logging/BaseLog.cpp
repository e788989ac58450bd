/*
 * Carries a message from the level-tested calls through the untested writers and FormatLine to the
 * engine console. The level asked is that of the process's shared logger, reached through Log, and
 * not the Level of the object the call is made on. That lookup creates the logger when there is
 * none, so a logger's constructor must not use the level-tested calls: it would re-enter the
 * creation that is running it.
 */
#include "sdk/core/logging/BaseLog.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/engine/LogConsole.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/LogHooks.h"

namespace Lanmere::Corvane::Core::Internal {
namespace {

using Platform::Engine::LogConsole;
using Platform::Engine::LogType;

// "Full.Type.Name: what()", as the engine's console renders a caught exception.
std::string DescribeException(const std::exception& exception) {
    // typeid on a reference to a polymorphic class gives the thrown object's own type, so a
    // runtime_error is not reported as std::exception.
    const char* mangled = typeid(exception).name();
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. On failure the
    // mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    const std::string cppName = status == 0 && demangled ? demangled.get() : mangled;
    return Platform::TypeInfo::DottedName(cppName) + ": " + exception.what();
}

// Writes the line now and every 0.1 s of real time after, through the process's logger.
Platform::Engine::Routine RepeatCriticalError(std::string tag, std::string text) {
    // Tag and text are owned strings because the coroutine outlives its caller; a string_view
    // would dangle after the first wait. The logger is fetched anew each round, so none is held
    // across a wait.
    for (;;) {
        Log::Instance().ErrorLog(tag, text);
        co_await Platform::Engine::WaitSecondsRealtime{0.1};
    }
}

}  // namespace

// Tag "Save" and message "done" give "CORVANE/Save: done" before MessageWithTime adds its part.
std::string BaseLog::FormatLine(std::string_view tag, const LogMessage& message) {
    std::string text(DOMAIN_NAME);
    text += tag;
    text += SEPARATOR;
    text += message.Text();
    return MessageWithTime(std::move(text));
}

void BaseLog::InfoLog(std::string_view tag, const LogMessage& message) {
    LogConsole::Write(LogType::Info, FormatLine(tag, message));
}

void BaseLog::WarningLog(std::string_view tag, const LogMessage& message) {
    LogConsole::Write(LogType::Warning, FormatLine(tag, message));
}

void BaseLog::ErrorLog(std::string_view tag, const LogMessage& message) {
    LogConsole::Write(LogType::Error, FormatLine(tag, message));
}

void BaseLog::Any(std::string_view tag, const LogMessage& message) { InfoLog(tag, message); }

void BaseLog::Verbose(std::string_view tag, const LogMessage& message) {
    if (Log::CompareLevel(LogLevel::Verbose)) InfoLog(tag, message);
}

void BaseLog::Info(std::string_view tag, const LogMessage& message) {
    if (Log::CompareLevel(LogLevel::Info)) InfoLog(tag, message);
}

void BaseLog::Warning(std::string_view tag, const LogMessage& message) {
    if (Log::CompareLevel(LogLevel::Warning)) WarningLog(tag, message);
}

void BaseLog::Error(std::string_view tag, const LogMessage& message) {
    if (Log::CompareLevel(LogLevel::Error)) ErrorLog(tag, message);
}

// Only these twins are virtual, so an override changes the Silent calls and leaves Any, Info and
// the rest as they are.
void BaseLog::AnySilent(std::string_view tag, const LogMessage& message) { Any(tag, message); }
void BaseLog::VerboseSilent(std::string_view tag, const LogMessage& message) { Verbose(tag, message); }
void BaseLog::InfoSilent(std::string_view tag, const LogMessage& message) { Info(tag, message); }
void BaseLog::WarningSilent(std::string_view tag, const LogMessage& message) { Warning(tag, message); }
void BaseLog::ErrorSilent(std::string_view tag, const LogMessage& message) { Error(tag, message); }

// The message becomes text here, before the routine starts. With no StartRoutine hook set, nothing
// is written, not even once.
void BaseLog::CriticalError(std::string_view tag, const LogMessage& message) {
    if (LogHooks::StartRoutine != nullptr) LogHooks::StartRoutine(RepeatCriticalError(std::string(tag), message.Text()));
}

void BaseLog::Exception(std::string_view tag, const std::exception& exception) {
    if (!Log::CompareLevel(LogLevel::Error)) return;
    ErrorLog(tag, "Exception occurred:");
    // Bypasses FormatLine, so this entry has no tag; the line before it carries the tag.
    LogConsole::Write(LogType::Exception, DescribeException(exception));
}

}  // namespace Lanmere::Corvane::Core::Internal
