#pragma once

#include "framework/factories/Made.h"

namespace Platform::Engine { class GameObject; }

namespace Lanmere::Tandrel::Factory {

// A factory of template copies: Spawn places a new copy under the given parent object.
template <class TItem>
class IObjectFactory {
public:
    virtual ~IObjectFactory() = default;
    virtual Made<TItem> Spawn(Platform::Engine::GameObject* parent) = 0;
};

}  // namespace Lanmere::Tandrel::Factory
