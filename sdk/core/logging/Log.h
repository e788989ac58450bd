#pragma once

#include <exception>
#include <string_view>

#include "sdk/core/logging/BaseLog.h"
#include "sdk/core/logging/LogLevel.h"
#include "sdk/core/logging/LogMessage.h"

namespace Lanmere::Corvane::Core {

// The SDK log: every SDK service, and through the framework's facade every framework and game
// service, writes its diagnostics here. Forwards to one logger, created through the service locator
// on first use (any call below) and kept for the process; its level is fixed by the logger's rule at
// that moment and changes only through SetLogRate. A message may be any value (see ToLogText); it is
// turned into text only when a line is written, so a filtered call costs a level test.
// Release builds write no level-tested line unless admin mode is on; Any, Severe and CriticalError
// write at every level. No locks beyond the logger's creation; the level is a plain field.
class Log {
public:
    Log() = delete;

    static Internal::BaseLog& Instance();
    static LogLevel Level();
    // True when the logger's level is at least `level`.
    static bool CompareLevel(LogLevel level);
    static void SetLogRate(LogLevel level);

    template <class M>
    static void Any(std::string_view tag, const M& message) { Instance().Any(tag, message); }
    template <class M>
    static void Verbose(std::string_view tag, const M& message) { Instance().Verbose(tag, message); }
    template <class M>
    static void Info(std::string_view tag, const M& message) { Instance().Info(tag, message); }
    template <class M>
    static void Warning(std::string_view tag, const M& message) { Instance().Warning(tag, message); }
    template <class M>
    static void Error(std::string_view tag, const M& message) { Instance().Error(tag, message); }

    template <class M>
    static void AnySilent(std::string_view tag, const M& message) { Instance().AnySilent(tag, message); }
    template <class M>
    static void VerboseSilent(std::string_view tag, const M& message) { Instance().VerboseSilent(tag, message); }
    template <class M>
    static void InfoSilent(std::string_view tag, const M& message) { Instance().InfoSilent(tag, message); }
    template <class M>
    static void WarningSilent(std::string_view tag, const M& message) { Instance().WarningSilent(tag, message); }
    template <class M>
    static void ErrorSilent(std::string_view tag, const M& message) { Instance().ErrorSilent(tag, message); }

    // An error that means the player cannot play or that data is lost (an unreadable level, a save
    // that failed): an error line at every level, so that it reaches stderr and the log file in
    // release builds too. Every other error goes through the level-tested Error.
    template <class M>
    static void Severe(std::string_view tag, const M& message) { Instance().ErrorLog(tag, message); }

    // Repeats its line every 0.1 s of real time (main thread).
    template <class M>
    static void CriticalError(std::string_view tag, const M& message) { Instance().CriticalError(tag, message); }

    static void Exception(std::string_view tag, const std::exception& exception);
    // The same for a caught exception of any kind; a non-standard one is written as "Unknown exception".
    static void Exception(std::string_view tag, std::exception_ptr exception);

    // Test fixtures: forgets the logger, so that the next call creates it again by the level rule.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Core
