/*
 * Makes a new object from its int model, or gives a used object a new model and logs the change.
 */
#include "framework/tests/support/examples/ExamplePoolableClassPool.h"

#include <string>

#include "platform/engine/LogConsole.h"

namespace Lanmere::Tandrel::Example {

std::unique_ptr<ExamplePoolableClass> ExamplePoolableClassPool::CreateInstance(int model) {
    return std::make_unique<ExamplePoolableClass>(model);
}

// Writes value directly instead of constructing again, so a reused object logs this line and not
// the constructor's.
void ExamplePoolableClassPool::ResetInstance(ExamplePoolableClass* item, int model) {
    item->value = model;
    Platform::Engine::LogConsole::Info("changed poolable object model value to: " + std::to_string(model));
}

}  // namespace Lanmere::Tandrel::Example
