#pragma once

#include <exception>
#include <utility>

namespace Lanmere::Corvane::Core::Internal {

// Where the lower floors of the SDK send what crash reporting must see (a caught exception), without
// knowing the analytics that does the reporting: analytics fills in the receiver, once, when the SDK's
// types are registered (Lanmere::Corvane::RegisterTypes). Until a receiver is filled in a report goes
// nowhere. Process-wide, main thread.
class Reporting {
public:
    // The receiver's two entries, for an exception object and for a captured one.
    struct Receiver {
        void (*Exception)(const std::exception& exception);
        void (*CapturedException)(std::exception_ptr exception);
    };

    Reporting() = delete;

    static void Fill(Receiver receiver) { receiver_ = receiver; }

    static void LogException(const std::exception& exception) {
        if (receiver_.Exception != nullptr) receiver_.Exception(exception);
    }
    static void LogException(std::exception_ptr exception) {
        if (receiver_.CapturedException != nullptr) receiver_.CapturedException(std::move(exception));
    }

private:
    static inline Receiver receiver_{};
};

}  // namespace Lanmere::Corvane::Core::Internal
