/*
 * Opens the example view from a delayed routine, which runs on an injected component.
 */
#include "framework/tests/support/examples/ExampleViewController.h"

#include "framework/tests/support/examples/ExampleMonoInitializableClass.h"
#include "platform/engine/LogConsole.h"

void ExampleViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_exampleMonoInitializableClass);
    ViewController<ExampleView>::Inject(in);
}

// Dereferences the component that Inject fills in, so injection has to come first; until then the
// pointer is null.
void ExampleViewController::Initialize() { _exampleMonoInitializableClass->StartRoutine(OpenLater()); }

Platform::Engine::Routine ExampleViewController::OpenLater() {
    co_await Platform::Engine::WaitSeconds{10};
    Platform::Engine::LogConsole::Info("Open example view");
    Open(false, 0);
}
