#pragma once

#include <unordered_map>

#include "framework/pools/IObjectPool.h"
#include "framework/pools/ObjectPoolModel.h"
#include "framework/pools/Pool.h"
#include "framework/pools/TemplateSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Lanmere::Tandrel::Pool {

// A pool of copies of a template: TItem is the template's object itself or a component on it, and
// the spawn model is the parent object the copy is placed under. A new copy keeps the template's
// local placement and active flag; a reused one moves under the new parent and takes the template's
// active flag again; a waiting one is inactive under the pool's inactive parent (the registration's
// parent, by default the registering context's object). Building the pool prespawns the minimum
// count under that parent. Despawning an object the pool did not make destroys it. The scene owns
// the copies; the pool forgets copies destroyed by anyone else instead of reusing them.
template <class TItem>
class BaseObjectPool : public Pool<TItem, Platform::Engine::GameObject*, Models::ObjectPoolModel<TItem>>,
                       public Factory::IObjectPool<TItem> {
    using Base = Pool<TItem, Platform::Engine::GameObject*, Models::ObjectPoolModel<TItem>>;

public:
    void Build(const Models::ObjectPoolModel<TItem>& model) override {
        Collector<TItem, Models::ObjectPoolModel<TItem>>::Build(model);
        _prefab = TemplateSource<TItem>(model.PrefabGetter);
        _inactiveParent = model.ParentTransform;
        this->Prespawn(this->minimumCount, model.ParentTransform);
    }

    TItem* Spawn(Platform::Engine::GameObject* parent) override { return Base::Spawn(parent); }
    void Despawn(TItem* item) override { Base::Despawn(item); }

    Platform::Engine::GameObject* InactiveParent() const { return _inactiveParent.Get(); }

protected:
    TItem* CreateInternal(Platform::Engine::GameObject* parent) override {
        TItem& copy = _prefab.CopyUnder(parent);
        live_[&copy] = Platform::Engine::ObjectRef<TItem>(copy);
        return &copy;
    }
    void ResetInternal(TItem* item, Platform::Engine::GameObject* parent) override {
        Platform::Engine::GameObject& object = *GetSceneObject(item);
        object.SetParent(parent);
        const TItem* prefab = _prefab.Get();
        if (prefab == nullptr) throw std::invalid_argument("The Object you want to instantiate is null.");
        object.SetActive(SceneObjectOf(*prefab).ActiveSelf());
    }
    void Deactivate(TItem* item) override {
        Platform::Engine::GameObject& object = *GetSceneObject(item);
        object.SetActive(false);
        object.SetParent(_inactiveParent.Get());
    }
    void Dispose(TItem* item) override { Platform::Engine::GameObject::Destroy(*GetSceneObject(item)); }
    bool IsUsable(TItem* item) const override {
        const auto found = live_.find(item);
        return found == live_.end() || found->second.Get() == item;
    }

    // The scene object of an item.
    virtual Platform::Engine::GameObject* GetSceneObject(TItem* item) = 0;

private:
    static const Platform::Engine::GameObject& SceneObjectOf(const TItem& item) {
        if constexpr (std::is_same_v<TItem, Platform::Engine::GameObject>) {
            return item;
        } else {
            return item.GetGameObject();
        }
    }

    Platform::Engine::ObjectRef<Platform::Engine::GameObject> _inactiveParent;
    TemplateSource<TItem> _prefab;
    std::unordered_map<const TItem*, Platform::Engine::ObjectRef<TItem>> live_;  // every copy made, by address
};

}  // namespace Lanmere::Tandrel::Pool
