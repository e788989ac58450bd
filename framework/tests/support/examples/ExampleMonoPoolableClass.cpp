/*
 * Logs a line at each stage of a pooled component's life and keeps no state, so a reused object
 * behaves like a new one.
 */
#include "framework/tests/support/examples/ExampleMonoPoolableClass.h"

#include "platform/engine/LogConsole.h"

namespace Lanmere::Tandrel::Example {

void ExampleMonoPoolableClass::Initialize() { Platform::Engine::LogConsole::Info("created poolable mono object"); }
void ExampleMonoPoolableClass::OnSpawn() { Platform::Engine::LogConsole::Info("spawned poolable mono object"); }
void ExampleMonoPoolableClass::OnDespawn() { Platform::Engine::LogConsole::Info("despawned poolable mono object"); }

}  // namespace Lanmere::Tandrel::Example
