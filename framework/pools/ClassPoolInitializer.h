#pragma once

#include <memory>

#include "framework/context/ServiceInitializer.h"
#include "framework/context/ServiceInstance.h"
#include "framework/context/TypedServiceInitializer.h"
#include "framework/pools/ClassPoolModel.h"

namespace Lanmere::Tandrel {

// The registration of a pool of plain objects without a model (Context::RegisterPool<TItem,
// TPool>()): when the store needs the pool it constructs TPool, builds it with the minimum count,
// the shrink period and the registering context, and hands it to the store to be injected.
template <class TItem, class TPool>
class ClassPoolInitializer final
    : public ServiceInitializer,
      public TypedServiceInitializer<ClassPoolInitializer<TItem, TPool>, TPool> {
public:
    ClassPoolInitializer& WithMinimumCount(int count) {
        _minimumCount = count;
        return *this;
    }
    ClassPoolInitializer& WithShrinkPeriod(int period) {
        _autoShrinkPeriod = period;
        return *this;
    }

    ServiceInstance CreateInstance() override {
        auto pool = std::make_shared<TPool>();
        Models::ClassPoolModel model;
        model.MinimumCount = _minimumCount;
        model.AutoShrinkPeriod = _autoShrinkPeriod;
        model.OwnerContext = this->ownerContext;
        pool->Build(model);
        TPool* raw = pool.get();
        return MakeServiceInstance<TPool>(std::move(pool), raw);
    }

private:
    int _minimumCount = 0;
    int _autoShrinkPeriod = 60;
};

}  // namespace Lanmere::Tandrel
