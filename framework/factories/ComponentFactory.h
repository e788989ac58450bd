#pragma once

#include <concepts>

#include "framework/factories/ClassFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Lanmere::Tandrel::Factory {

// Adds a new TComponent to the given scene object and injects it. Without an owner (null or
// destroyed) the component goes on a new scene object named "TComponent".
template <class TComponent>
    requires std::derived_from<TComponent, Platform::Engine::Component>
class ComponentFactory : public ClassFactory<TComponent, Platform::Engine::GameObject*> {
protected:
    TComponent* CreateInstance(Platform::Engine::GameObject* owner) override {
        if (owner == nullptr || owner->IsDestroyed()) owner = &Platform::Engine::GameObject::Create("TComponent");
        return &owner->template AddComponent<TComponent>();
    }
};

}  // namespace Lanmere::Tandrel::Factory
