#include "framework/context/ContextInitializer.h"

#include <algorithm>

#include "framework/context/ContextRegistration.h"
#include "framework/exceptions/IncompleteContextDefinitionException.h"
#include "platform/engine/GameObject.h"

namespace Lanmere::Tandrel {

ContextInitializer& ContextInitializer::Replace(ContextInitializer& self, std::unique_ptr<ContextInitializer> next) {
    List* list = self.initializersRef;
    next->initializersRef = list;
    ContextInitializer& result = *next;
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& entry) { return entry.get() == &self; });
    std::unique_ptr<ContextInitializer> old;
    if (it != list->end()) {
        old = std::move(*it);
        list->erase(it);
    }
    list->push_back(std::move(next));
    return result;
}

Context* IncompleteContextInitializer::CreateInstance() {
    throw IncompleteContextDefinitionException::Create();
}

InstancedObjectContextInitializer& IncompleteContextInitializer::FromInstance(Context& instance) {
    return static_cast<InstancedObjectContextInitializer&>(
        Replace(*this, std::make_unique<InstancedObjectContextInitializer>(instance)));
}

PrefabObjectContextInitializer& IncompleteContextInitializer::FromPrefab(const Context& prefab) {
    return static_cast<PrefabObjectContextInitializer&>(
        Replace(*this, std::make_unique<PrefabObjectContextInitializer>(prefab)));
}

Context* PrefabObjectContextInitializer::CreateInstance() {
    Context& copy = Platform::Engine::GameObject::Instantiate(*prefab_, parent_.Get());
    if (position_ && rotation_) copy.GetGameObject().SetPositionAndRotation(*position_, *rotation_);
    return &copy;
}

PrefabObjectContextInitializer& PrefabObjectContextInitializer::WithPositionAndRotation(
    Platform::Engine::Vector3 position, Platform::Engine::Quaternion rotation) {
    position_ = position;
    rotation_ = rotation;
    return *this;
}

PrefabObjectContextInitializer& PrefabObjectContextInitializer::WithParent(Platform::Engine::GameObject* parent) {
    parent_ = parent;
    return *this;
}

}  // namespace Lanmere::Tandrel
