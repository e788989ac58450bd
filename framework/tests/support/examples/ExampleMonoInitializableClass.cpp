/*
 * Drives a pool of plain objects and the example events from the keyboard. Inject fills the
 * interface and the pool before Update may use them, and the list of spawned objects links the
 * spawning key to the despawning one.
 */
#include "framework/tests/support/examples/ExampleMonoInitializableClass.h"

#include <exception>
#include <limits>
#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/tests/support/examples/ExampleFirstEventClass.h"
#include "framework/tests/support/examples/ExampleInitializableClass.h"
#include "framework/tests/support/examples/ExamplePoolableClassPool.h"
#include "framework/tests/support/examples/IExampleInterface.h"
#include "framework/tools/ArrayExtensions.h"
#include "platform/engine/Input.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/Random.h"

namespace Lanmere::Tandrel::Example {

using Platform::Engine::Input;
using Platform::Engine::KeyCode;

void ExampleMonoInitializableClass::Inject(Injector& in) {
    // ExampleInstaller registers the pool but not this interface, which ExampleMonoInstaller
    // registers in the context that creates the child.
    in(_interface);
    in(_poolableClassPool);
}

void ExampleMonoInitializableClass::Initialize() {
    // A failed lookup is logged and initialisation goes on; exceptions not derived from
    // std::exception still pass through.
    try {
        (void)Resolve<ExampleInitializableClass>(this);
    } catch (const std::exception& error) {
        Platform::Engine::LogConsole::Info(std::string("Failed to resolve: ") + error.what());
    }
}

void ExampleMonoInitializableClass::Update() {
    if (Input::GetKeyUp(KeyCode::Return)) {
        SendEvent(this, ExampleFirstEventClass{});
        _interface->Log("by mono initializable");
    }
    if (Input::GetKeyUp(KeyCode::X)) {
        const int model = Platform::Engine::Random::Range(0, std::numeric_limits<std::int32_t>::max());
        _poolInstances.push_back(_poolableClassPool->Spawn(model));
    }
    if (Input::GetKeyUp(KeyCode::C) && !_poolInstances.empty()) {
        // PopRandom takes the object out of the list, so it is not handed back to the pool twice.
        _poolableClassPool->Despawn(Tools::ArrayExtensions::PopRandom(_poolInstances));
    }
}

}  // namespace Lanmere::Tandrel::Example
