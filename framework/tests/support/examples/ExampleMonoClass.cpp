/*
 * Turns key releases into events, pool spawns and log calls. Inject supplies the pool and the lazy
 * handle that Update uses without a check, so it has to run first.
 */
#include "framework/tests/support/examples/ExampleMonoClass.h"

#include "framework/context/ContextExtensions.h"
#include "framework/tests/support/examples/ExampleFirstEventClass.h"
#include "framework/tests/support/examples/ExampleInitializableClass.h"
#include "framework/tests/support/examples/ExampleMonoInitializableClass.h"
#include "framework/tests/support/examples/ExampleMonoPoolableClassPool.h"
#include "framework/tests/support/examples/IExampleInterface.h"
#include "framework/tools/ArrayExtensions.h"
#include "platform/engine/Input.h"

namespace Lanmere::Tandrel::Example {

using Platform::Engine::Input;
using Platform::Engine::KeyCode;

void ExampleMonoClass::Inject(Injector& in) {
    in(_monoPoolableClassPool);
    in(_monoInitializableClass);
    in.Lazy(_lazyInitializableClass);
}

// The result is dropped; only the lookup itself matters here.
void ExampleMonoClass::Initialize() { (void)Resolve<IExampleInterface>(this); }

void ExampleMonoClass::Update() {
    if (Input::GetKeyUp(KeyCode::Escape)) SendEvent(this, ExampleFirstEventClass{});
    if (Input::GetKeyUp(KeyCode::S)) {
        // Spawned objects are remembered here, since D picks from this list alone.
        _poolInstances.push_back(_monoPoolableClassPool->Spawn(&GetGameObject()));
        _lazyInitializableClass->Log("lazy");
    }
    // The empty check keeps PopRandom from drawing from nothing. S is handled first, so if both
    // keys are released in one frame, D can take the object just spawned.
    if (Input::GetKeyUp(KeyCode::D) && !_poolInstances.empty()) {
        _monoPoolableClassPool->Despawn(Tools::ArrayExtensions::PopRandom(_poolInstances));
    }
}

}  // namespace Lanmere::Tandrel::Example
