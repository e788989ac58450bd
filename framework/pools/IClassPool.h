#pragma once

namespace Lanmere::Tandrel::Pool {

// A pool of plain objects: IClassPool<TItem> spawns without a model, IClassPool<TItem, TModel> from
// one. The pool keeps what it hands out; give it back with the pool's Despawn.
template <class TItem, class... TModel>
class IClassPool;

template <class TItem>
class IClassPool<TItem> {
public:
    virtual ~IClassPool() = default;
    virtual TItem* Spawn() = 0;
};

template <class TItem, class TModel>
class IClassPool<TItem, TModel> {
public:
    virtual ~IClassPool() = default;
    virtual TItem* Spawn(TModel model) = 0;
};

}  // namespace Lanmere::Tandrel::Pool
