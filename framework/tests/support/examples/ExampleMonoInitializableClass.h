#pragma once

#include <vector>

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "platform/engine/Component.h"

namespace Lanmere::Tandrel::Example {

class ExamplePoolableClass;
class ExamplePoolableClassPool;
class IExampleInterface;

// A scene component of the child context, exposed to its parent. Keys, as they are released:
// Return sends ExampleFirstEventClass and logs through IExampleInterface; X spawns a plain pooled
// object with a random model; C despawns one of them at random.
class ExampleMonoInitializableClass final : public Platform::Engine::Cloneable<ExampleMonoInitializableClass>,
                                            public IInitializable {
public:
    void Inject(Injector& in);
    void Initialize() override;

    const std::vector<ExamplePoolableClass*>& PoolInstances() const { return _poolInstances; }

protected:
    void Update() override;

private:
    IExampleInterface* _interface = nullptr;
    ExamplePoolableClassPool* _poolableClassPool = nullptr;
    std::vector<ExamplePoolableClass*> _poolInstances;
};

}  // namespace Lanmere::Tandrel::Example
