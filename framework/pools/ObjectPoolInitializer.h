#pragma once

#include <memory>
#include <utility>

#include "framework/context/ServiceInitializer.h"
#include "framework/context/ServiceInstance.h"
#include "framework/context/TypedServiceInitializer.h"
#include "framework/pools/ObjectPoolModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Lanmere::Tandrel {

// The registration of a pool of template copies (Context::RegisterPool<TPool>(prefab) and
// RegisterPool<TItem, TPool>(prefab)): as ClassPoolInitializer, with the template's getter and the
// parent object of the waiting copies, which is the registering context's own object unless
// WithParent names another.
template <class TItem, class TPool>
class ObjectPoolInitializer final
    : public ServiceInitializer,
      public TypedServiceInitializer<ObjectPoolInitializer<TItem, TPool>, TPool> {
public:
    ObjectPoolInitializer(Listener<const TItem*()> prefabGetter, Platform::Engine::GameObject* parentTransform)
        : prefabGetter_(std::move(prefabGetter)), parentTransform_(parentTransform) {}

    ObjectPoolInitializer& WithParent(Platform::Engine::GameObject* parent) {
        parentTransform_ = parent;
        return *this;
    }
    ObjectPoolInitializer& WithMinimumCount(int count) {
        _minimumCount = count;
        return *this;
    }
    ObjectPoolInitializer& WithShrinkPeriod(int period) {
        _autoShrinkPeriod = period;
        return *this;
    }

    ServiceInstance CreateInstance() override {
        auto pool = std::make_shared<TPool>();
        Models::ObjectPoolModel<TItem> model;
        model.MinimumCount = _minimumCount;
        model.AutoShrinkPeriod = _autoShrinkPeriod;
        model.OwnerContext = this->ownerContext;
        model.PrefabGetter = prefabGetter_;
        model.ParentTransform = parentTransform_.Get();
        pool->Build(model);
        TPool* raw = pool.get();
        return MakeServiceInstance<TPool>(std::move(pool), raw);
    }

private:
    Listener<const TItem*()> prefabGetter_;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> parentTransform_;
    int _minimumCount = 0;
    int _autoShrinkPeriod = 60;
};

}  // namespace Lanmere::Tandrel
