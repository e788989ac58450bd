/*
 * Runs a chain of events through one object and logs each step. Initialize subscribes five
 * handlers; the first handler of the first and second events sends the next event, while the
 * dead-end handlers only log. Nothing here sends the first event, so the chain starts from outside
 * and stops after the third.
 */
#include "framework/tests/support/examples/ExampleClass.h"

#include "framework/context/ContextExtensions.h"
#include "platform/engine/LogConsole.h"

namespace Lanmere::Tandrel::Example {

using Platform::Engine::LogConsole;

ExampleClass::ExampleClass() { LogConsole::Info("new class initialized"); }

void ExampleClass::Initialize() {
    FollowEvent<ExampleFirstEventClass>(this, TANDREL_LISTENER(this, &ExampleClass::OnFirst), 0);
    FollowEvent<ExampleFirstEventClass>(this, TANDREL_LISTENER(this, &ExampleClass::OnFirstDeadEnd), 0);
    FollowEvent<ExampleSecondEventClass>(this, TANDREL_LISTENER(this, &ExampleClass::OnSecond), 0);
    FollowEvent<ExampleSecondEventClass>(this, TANDREL_LISTENER(this, &ExampleClass::OnSecondDeadEnd), 0);
    FollowEvent<ExampleThirdEventClass>(this, TANDREL_LISTENER(this, &ExampleClass::OnThirdDeadEnd), 0);
}

void ExampleClass::OnFirst(const ExampleFirstEventClass&) {
    // The send comes before this handler's own log line, so the order of the lines in the console
    // depends on when the bus delivers an event sent from inside a handler.
    SendEvent(this, ExampleSecondEventClass{});
    LogConsole::Info("event received first");
}

void ExampleClass::OnFirstDeadEnd(const ExampleFirstEventClass&) { LogConsole::Info("event received first dead end"); }

void ExampleClass::OnSecond(const ExampleSecondEventClass&) {
    SendEvent(this, ExampleThirdEventClass{});
    LogConsole::Info("event received second");
}

void ExampleClass::OnSecondDeadEnd(const ExampleSecondEventClass&) { LogConsole::Info("event received second dead end"); }

void ExampleClass::OnThirdDeadEnd(const ExampleThirdEventClass&) { LogConsole::Info("event received third dead end"); }

}  // namespace Lanmere::Tandrel::Example
