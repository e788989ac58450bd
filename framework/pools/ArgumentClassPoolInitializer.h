#pragma once

#include <memory>
#include <utility>

#include "framework/context/ServiceInitializer.h"
#include "framework/context/ServiceInstance.h"
#include "framework/context/TypedServiceInitializer.h"
#include "framework/pools/ArgumentClassPoolModel.h"

namespace Lanmere::Tandrel {

// The registration of a pool of plain objects made from a model (Context::RegisterPool<TItem,
// TModel, TPool>(defaultModel)): as ClassPoolInitializer, with the default model the pool's
// prespawned objects are made from.
template <class TItem, class TModel, class TPool>
class ArgumentClassPoolInitializer final
    : public ServiceInitializer,
      public TypedServiceInitializer<ArgumentClassPoolInitializer<TItem, TModel, TPool>, TPool> {
public:
    explicit ArgumentClassPoolInitializer(TModel defaultModel) : defaultModel_(std::move(defaultModel)) {}

    ArgumentClassPoolInitializer& WithMinimumCount(int count) {
        _minimumCount = count;
        return *this;
    }
    ArgumentClassPoolInitializer& WithShrinkPeriod(int period) {
        _autoShrinkPeriod = period;
        return *this;
    }

    ServiceInstance CreateInstance() override {
        auto pool = std::make_shared<TPool>();
        Models::ArgumentClassPoolModel<TModel> model;
        model.MinimumCount = _minimumCount;
        model.AutoShrinkPeriod = _autoShrinkPeriod;
        model.OwnerContext = this->ownerContext;
        model.DefaultModel = defaultModel_;
        pool->Build(model);
        TPool* raw = pool.get();
        return MakeServiceInstance<TPool>(std::move(pool), raw);
    }

private:
    TModel defaultModel_;
    int _minimumCount = 0;
    int _autoShrinkPeriod = 60;
};

}  // namespace Lanmere::Tandrel
