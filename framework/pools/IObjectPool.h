#pragma once

namespace Platform::Engine { class GameObject; }

namespace Lanmere::Tandrel::Factory {

// A pool of copies of a template scene object: Spawn places one under the given parent object,
// Despawn takes it back.
template <class TItem>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    virtual TItem* Spawn(Platform::Engine::GameObject* parent) = 0;
    virtual void Despawn(TItem* item) = 0;
};

}  // namespace Lanmere::Tandrel::Factory
