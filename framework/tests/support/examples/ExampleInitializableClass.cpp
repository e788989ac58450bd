/*
 * Holds two constructor arguments and, once initialised, a component and a float taken from the
 * context, which Log adds to its text.
 */
#include "framework/tests/support/examples/ExampleInitializableClass.h"

#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/tests/support/examples/ExampleMonoClass.h"
#include "platform/engine/LogConsole.h"
#include "platform/runtime/NumberText.h"

namespace Lanmere::Tandrel::Example {

ExampleInitializableClass::ExampleInitializableClass(std::string a, int b) : a_(std::move(a)), b_(b) {
    // Reads the member a_, because the parameter a has already been moved from.
    Platform::Engine::LogConsole::Info("new class initialized with arguments: " + a_ + " " + std::to_string(b_));
}

void ExampleInitializableClass::Initialize() {
    _monoClass = Resolve<ExampleMonoClass>(this);
    // Copies the number, so Log prints 0 if it runs before this.
    _value = *Resolve<float>(this);
}

void ExampleInitializableClass::Log(const std::string& additional) {
    Platform::Engine::LogConsole::Info("example log: " + Platform::NumberText::ToString(_value) + "  " + additional);
}

}  // namespace Lanmere::Tandrel::Example
