/*
 * Fills a context with an eager pool and an eager component that is looked up in the context's own
 * object tree.
 */
#include "framework/tests/support/examples/ExampleInstaller.h"

#include "framework/context/Context.h"
#include "framework/tests/support/examples/ExampleMonoInitializableClass.h"
#include "framework/tests/support/examples/ExamplePoolableClassPool.h"
#include "framework/pools/PoolRegistration.h"
#include "platform/engine/GameObject.h"

namespace Lanmere::Tandrel::Example {

void ExampleInstaller::Install(Context& context) {
    context.RegisterPool<ExamplePoolableClass, int, ExamplePoolableClassPool>(5).WithMinimumCount(10).NonLazy();
    Context* owner = &context;
    // The lookup is a callable that keeps a pointer to the context, so the context must still
    // exist whenever it runs.
    context.Register<ExampleMonoInitializableClass>()
        .FromInstance([owner]() -> ExampleMonoInitializableClass* {
            return owner->GetGameObject().GetComponentInChildren<ExampleMonoInitializableClass>(true);
        }, "GetComponentInChildren")
        .NonLazy();
}

}  // namespace Lanmere::Tandrel::Example
