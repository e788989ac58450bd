#pragma once

#include <vector>

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "framework/injection/Lazy.h"
#include "platform/engine/Component.h"

namespace Lanmere::Tandrel::Example {

class ExampleInitializableClass;
class ExampleMonoInitializableClass;
class ExampleMonoPoolableClass;
class ExampleMonoPoolableClassPool;

// A scene component made from a template as a service. Keys, as they are released: Escape sends
// ExampleFirstEventClass; S spawns a pooled object under it and logs through the lazily resolved
// ExampleInitializableClass; D despawns one of its pooled objects at random.
class ExampleMonoClass final : public Platform::Engine::Cloneable<ExampleMonoClass>, public IInitializable {
public:
    void Inject(Injector& in);
    void Initialize() override;

    const std::vector<ExampleMonoPoolableClass*>& PoolInstances() const { return _poolInstances; }

protected:
    void Update() override;

private:
    ExampleMonoPoolableClassPool* _monoPoolableClassPool = nullptr;
    std::vector<ExampleMonoPoolableClass*> _poolInstances;
    ExampleMonoInitializableClass* _monoInitializableClass = nullptr;
    Lazy<ExampleInitializableClass> _lazyInitializableClass;
};

}  // namespace Lanmere::Tandrel::Example
