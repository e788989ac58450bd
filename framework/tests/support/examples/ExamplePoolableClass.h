#pragma once

#include "framework/context/Hooks.h"
#include "framework/pools/IDespawnable.h"
#include "framework/pools/ISpawnable.h"

namespace Lanmere::Tandrel::Example {

// A pooled plain object made from an int model, which tells of its creation, spawns and despawns.
class ExamplePoolableClass final : public IInitializable, public Pool::ISpawnable, public Pool::IDespawnable {
public:
    explicit ExamplePoolableClass(int value);
    void Initialize() override;
    void OnSpawn() override;
    void OnDespawn() override;

    int value = 0;
};

}  // namespace Lanmere::Tandrel::Example
