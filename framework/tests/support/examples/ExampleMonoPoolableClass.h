#pragma once

#include "framework/context/Hooks.h"
#include "framework/pools/IDespawnable.h"
#include "framework/pools/ISpawnable.h"
#include "platform/engine/Component.h"

namespace Lanmere::Tandrel::Example {

// A pooled scene component that tells of its creation, spawns and despawns.
class ExampleMonoPoolableClass final : public Platform::Engine::Cloneable<ExampleMonoPoolableClass>,
                                       public IInitializable,
                                       public Pool::ISpawnable,
                                       public Pool::IDespawnable {
public:
    void Initialize() override;
    void OnSpawn() override;
    void OnDespawn() override;
};

}  // namespace Lanmere::Tandrel::Example
