#pragma once

#include <concepts>

#include "framework/pools/BaseObjectPool.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Lanmere::Tandrel::Pool {

// The concrete object pools: ObjectPool<> pools copies of a template scene object, ObjectPool<TItem>
// copies of the object of a template component TItem and hands out the copies' TItem. Concrete pool
// services derive from them (`class CellPool : public ObjectPool<Cell> {};`).
template <class... TItem>
class ObjectPool;

template <>
class ObjectPool<> : public BaseObjectPool<Platform::Engine::GameObject> {
protected:
    Platform::Engine::GameObject* GetSceneObject(Platform::Engine::GameObject* item) override { return item; }
};

template <class TItem>
class ObjectPool<TItem> : public BaseObjectPool<TItem> {
    static_assert(std::derived_from<TItem, Platform::Engine::Component>, "ObjectPool<TItem> pools components");

protected:
    Platform::Engine::GameObject* GetSceneObject(TItem* item) override { return &item->GetGameObject(); }
};

}  // namespace Lanmere::Tandrel::Pool
