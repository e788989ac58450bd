#pragma once

#include "framework/factories/Made.h"

namespace Lanmere::Tandrel::Factory {

// A factory of plain objects: IClassFactory<TItem> makes them without a model,
// IClassFactory<TItem, TModel> from one.
template <class TItem, class... TModel>
class IClassFactory;

template <class TItem>
class IClassFactory<TItem> {
public:
    virtual ~IClassFactory() = default;
    virtual Made<TItem> Spawn() = 0;
};

template <class TItem, class TModel>
class IClassFactory<TItem, TModel> {
public:
    virtual ~IClassFactory() = default;
    virtual Made<TItem> Spawn(TModel model) = 0;
};

}  // namespace Lanmere::Tandrel::Factory
