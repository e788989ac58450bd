#pragma once

#include <string_view>

namespace Lanmere::Corvane::Core::Internal {

// One guarded step, for any floor above the listeners: runs the parameterless action and, when it
// throws, logs under "DATA", as an error, "<type>.<method> method is broken:\n" followed by the
// exception as the engine renders a caught one, reports the exception to crash reporting (through
// Reporting) and returns: nothing is rethrown. The start-up's Initializer::Try runs its steps here.
// Main thread.
class GuardedStep {
public:
    GuardedStep() = delete;

    // `declaringType` is the full name of the type that declares the action (may be empty).
    static void Run(std::string_view declaringType, std::string_view method, void (*action)());
};

}  // namespace Lanmere::Corvane::Core::Internal
