/*
 * Logs a console line at each stage of the object's pooled life; the spawn and despawn hooks leave
 * value as it was.
 */
#include "framework/tests/support/examples/ExamplePoolableClass.h"

#include <string>

#include "platform/engine/LogConsole.h"

namespace Lanmere::Tandrel::Example {

using Platform::Engine::LogConsole;

ExamplePoolableClass::ExamplePoolableClass(int v) : value(v) {
    LogConsole::Info("poolable object value set to " + std::to_string(value));
}

// The constructor has already logged the value by the time this can run, so the value line
// precedes the creation line.
void ExamplePoolableClass::Initialize() { LogConsole::Info("created poolable object"); }
void ExamplePoolableClass::OnSpawn() { LogConsole::Info("spawned poolable object"); }
void ExamplePoolableClass::OnDespawn() { LogConsole::Info("despawned poolable object"); }

}  // namespace Lanmere::Tandrel::Example
