#pragma once

#include <deque>
#include <type_traits>
#include <unordered_set>

#include "framework/pools/IDespawnable.h"
#include "framework/pools/ISpawnable.h"

namespace Lanmere::Tandrel {

class Context;

// Injects and initialises a created object of type T through the context (as in ServiceInstance.h;
// defined in ContextRegistration.h).
template <class T>
void FulfillThunk(Context& context, void* object);

}  // namespace Lanmere::Tandrel

namespace Lanmere::Tandrel::Pool {

// The base of every pool: the objects it made (allObjects, never forgotten) and those waiting for
// reuse (inactiveItems, first in first out), the owner context that injects new objects, and the
// minimum count (made when the pool is built, kept by Clear(false)) and shrink period (recorded;
// no pool shrinks by itself). Concrete pools say how an object is made, reset, deactivated and
// disposed of. A pool grows without bound and does not track the objects in use.
//
// Despawning an object that is already waiting changes nothing: queuing it a second time would let
// two later spawns hand out the same object. New objects are injected through FulfillThunk: the unit
// that spawns includes framework/context/ContextRegistration.h, which defines it. Main thread only.
template <class TItem, class TCollectorModel>
class Collector {
public:
    virtual ~Collector() = default;

    // Takes the model's minimum count, shrink period and owner context, and starts empty.
    virtual void Build(const TCollectorModel& model) {
        minimumCount = model.MinimumCount;
        _autoShrinkPeriod = model.AutoShrinkPeriod;
        ownerContext = model.OwnerContext;
        allObjects.clear();
        inactiveItems.clear();
        waiting_.clear();
    }

    // Gives an object back: it waits for reuse, deactivated, and hears OnDespawn. An object this
    // pool did not make is disposed of instead; null and an object already waiting change nothing.
    void Despawn(TItem* obj) {
        if (obj == nullptr) return;
        if (!allObjects.contains(obj)) {
            Dispose(obj);
            return;
        }
        if (waiting_.contains(obj) || !IsUsable(obj)) return;
        AddWaiting(obj);
        Deactivate(obj);
        if constexpr (std::is_convertible_v<TItem*, IDespawnable*>) {
            obj->OnDespawn();
        } else if constexpr (std::is_polymorphic_v<TItem>) {
            if (auto* despawnable = dynamic_cast<IDespawnable*>(obj)) despawnable->OnDespawn();
        }
    }

    // Disposes of the waiting objects, the longest waiting first: all of them, or (with
    // ignoreMinimumCount false) all but the minimum count. Disposed objects stay in AllObjects.
    void Clear(bool ignoreMinimumCount = true) {
        long long count = static_cast<long long>(inactiveItems.size());
        if (!ignoreMinimumCount) count -= minimumCount;
        for (long long i = 0; i < count; ++i) {
            TItem* obj = TakeWaiting();
            if (obj == nullptr) break;
            Dispose(obj);
        }
    }

    int AutoShrinkPeriod() const { return _autoShrinkPeriod; }
    void SetAutoShrinkPeriod(int period) { _autoShrinkPeriod = period; }
    int MinimumCount() const { return minimumCount; }
    void SetMinimumCount(int count) { minimumCount = count; }
    const std::unordered_set<TItem*>& AllObjects() const { return allObjects; }
    const std::deque<TItem*>& InactiveItems() const { return inactiveItems; }
    Context* OwnerContext() const { return ownerContext; }
    void SetOwnerContext(Context* context) { ownerContext = context; }

protected:
    Collector() = default;
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    virtual void Deactivate(TItem* obj) = 0;
    virtual void Dispose(TItem* obj) = 0;
    // False for an object that can no longer be used (a scene object destroyed meanwhile).
    virtual bool IsUsable(TItem*) const { return true; }

    // A new object: remembered, injected from the owner context, told OnSpawn.
    void ConfigureSpawn(TItem* obj) {
        allObjects.insert(obj);
        Inject(obj);
        ConfigureRespawn(obj);
    }
    // A reused object: told OnSpawn only.
    void ConfigureRespawn(TItem* obj) {
        if constexpr (std::is_convertible_v<TItem*, ISpawnable*>) {
            obj->OnSpawn();
        } else if constexpr (std::is_polymorphic_v<TItem>) {
            if (auto* spawnable = dynamic_cast<ISpawnable*>(obj)) spawnable->OnSpawn();
        }
    }
    // A prespawned object: made, deactivated, waiting, remembered, injected; no OnSpawn.
    void AddPrespawned(TItem* obj) {
        Deactivate(obj);
        AddWaiting(obj);
        allObjects.insert(obj);
        Inject(obj);
    }
    void Inject(TItem* obj) {
        if (ownerContext != nullptr) FulfillThunk<TItem>(*ownerContext, obj);
    }

    // The next object to reuse, or null when none is waiting (unusable ones are dropped).
    TItem* TakeWaiting() {
        while (!inactiveItems.empty()) {
            TItem* obj = inactiveItems.front();
            inactiveItems.pop_front();
            waiting_.erase(obj);
            if (IsUsable(obj)) return obj;
        }
        return nullptr;
    }
    void AddWaiting(TItem* obj) {
        inactiveItems.push_back(obj);
        waiting_.insert(obj);
    }

    int _autoShrinkPeriod = 60;
    int minimumCount = 0;
    std::unordered_set<TItem*> allObjects;
    std::deque<TItem*> inactiveItems;
    Context* ownerContext = nullptr;

private:
    std::unordered_set<TItem*> waiting_;  // the members of inactiveItems
};

}  // namespace Lanmere::Tandrel::Pool
