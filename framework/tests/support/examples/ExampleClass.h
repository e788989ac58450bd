#pragma once

#include "framework/context/Hooks.h"
#include "framework/tests/support/examples/ExampleFirstEventClass.h"
#include "framework/tests/support/examples/ExampleSecondEventClass.h"
#include "framework/tests/support/examples/ExampleThirdEventClass.h"

namespace Lanmere::Tandrel::Example {

// The event example: a plain service that follows the three example events, each first handler
// sending the next event, so one ExampleFirstEventClass runs all five handlers.
class ExampleClass final : public IInitializable {
public:
    ExampleClass();
    void Initialize() override;

private:
    void OnFirst(const ExampleFirstEventClass& event);
    void OnFirstDeadEnd(const ExampleFirstEventClass& event);
    void OnSecond(const ExampleSecondEventClass& event);
    void OnSecondDeadEnd(const ExampleSecondEventClass& event);
    void OnThirdDeadEnd(const ExampleThirdEventClass& event);
};

}  // namespace Lanmere::Tandrel::Example
