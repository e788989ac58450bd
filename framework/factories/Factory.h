#pragma once

#include <utility>

#include "framework/factories/Made.h"

namespace Lanmere::Tandrel {

class Context;

// Injects and initialises a created object of type T through the context (as in ServiceInstance.h;
// defined in ContextRegistration.h).
template <class T>
void FulfillThunk(Context& context, void* object);

}  // namespace Lanmere::Tandrel

namespace Lanmere::Tandrel::Factory {

// The factory family: Factory<TFactoryModel> keeps the owner context the model names;
// Factory<TItem, TFactoryModel> makes items without a model and Factory<TItem, TModel, TFactoryModel>
// from one (for object factories, the parent object). Spawn makes the item (CreateInternal) and
// injects it from the owner context (its marked fields, then Initialize()), through FulfillThunk: the
// unit that spawns includes framework/context/ContextRegistration.h, which defines it. A factory
// keeps nothing it made: destroying or dropping an item is the caller's business. Main thread only.
template <class... T>
class Factory;

template <class TFactoryModel>
class Factory<TFactoryModel> {
public:
    virtual ~Factory() = default;
    virtual void Build(const TFactoryModel& model) { ownerContext = model.OwnerContext; }
    Context* OwnerContext() const { return ownerContext; }

protected:
    Factory() = default;
    Factory(const Factory&) = delete;
    Factory& operator=(const Factory&) = delete;

    template <class TItem>
    void Inject(TItem* item) {
        if (ownerContext != nullptr && item != nullptr) FulfillThunk<TItem>(*ownerContext, item);
    }

    Context* ownerContext = nullptr;
};

template <class TItem, class TFactoryModel>
class Factory<TItem, TFactoryModel> : public Factory<TFactoryModel> {
public:
    virtual Made<TItem> Spawn() {
        Made<TItem> item = CreateInternal();
        this->Inject(detail::PointerOf<TItem>(item));
        return item;
    }

protected:
    virtual Made<TItem> CreateInternal() = 0;
};

template <class TItem, class TModel, class TFactoryModel>
class Factory<TItem, TModel, TFactoryModel> : public Factory<TFactoryModel> {
public:
    virtual Made<TItem> Spawn(TModel model) {
        Made<TItem> item = CreateInternal(model);
        this->Inject(detail::PointerOf<TItem>(item));
        return item;
    }

protected:
    virtual Made<TItem> CreateInternal(TModel model) = 0;
};

}  // namespace Lanmere::Tandrel::Factory
