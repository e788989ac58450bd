#pragma once

#include "framework/pools/Collector.h"

namespace Lanmere::Tandrel::Pool {

// The spawning half of a pool: Pool<TItem, TPoolModel> spawns without a model, Pool<TItem, TModel,
// TPoolModel> from a model (for object pools, the parent object). Spawn reuses the object that
// waited longest (reset for the model, told OnSpawn, not injected again) or, when none waits, makes
// a new one (remembered, injected, told OnSpawn). Prespawn makes waiting objects ahead of need
// (injected, deactivated, no OnSpawn).
template <class TItem, class... Rest>
class Pool;

template <class TItem, class TPoolModel>
class Pool<TItem, TPoolModel> : public Collector<TItem, TPoolModel> {
public:
    TItem* Spawn() {
        if (TItem* obj = this->TakeWaiting()) {
            ResetInternal(obj);
            this->ConfigureRespawn(obj);
            return obj;
        }
        TItem* obj = CreateInternal();
        this->ConfigureSpawn(obj);
        return obj;
    }

    void Prespawn(int count) {
        for (int i = 0; i < count; ++i) this->AddPrespawned(CreateInternal());
    }

protected:
    virtual TItem* CreateInternal() = 0;
    virtual void ResetInternal(TItem* obj) = 0;
};

template <class TItem, class TModel, class TPoolModel>
class Pool<TItem, TModel, TPoolModel> : public Collector<TItem, TPoolModel> {
public:
    TItem* Spawn(TModel model) {
        if (TItem* obj = this->TakeWaiting()) {
            ResetInternal(obj, model);
            this->ConfigureRespawn(obj);
            return obj;
        }
        TItem* obj = CreateInternal(model);
        this->ConfigureSpawn(obj);
        return obj;
    }

    void Prespawn(int count, TModel model) {
        for (int i = 0; i < count; ++i) this->AddPrespawned(CreateInternal(model));
    }

protected:
    virtual TItem* CreateInternal(TModel model) = 0;
    virtual void ResetInternal(TItem* item, TModel model) = 0;
};

}  // namespace Lanmere::Tandrel::Pool
