/*
 * Narrows Factory to one hook, CreateInstance, which a concrete factory overrides to make the
 * object. The primary template is only declared, so more than one model type does not compile.
 */
#pragma once

#include "framework/factories/Factory.h"
#include "framework/factories/IClassFactory.h"
#include "framework/factories/NoArgFactoryModel.h"

namespace Lanmere::Tandrel::Factory {

// A factory of plain objects made by the concrete factory's CreateInstance: ClassFactory<TItem>
// without a model, ClassFactory<TItem, TModel> from one.
template <class TItem, class... TModel>
class ClassFactory;

template <class TItem>
class ClassFactory<TItem> : public Factory<TItem, Models::NoArgFactoryModel>, public IClassFactory<TItem> {
public:
    // Overrides Spawn for the factory interface by running the base version. The qualified name
    // matters: a plain Spawn() would call itself forever.
    Made<TItem> Spawn() override { return Factory<TItem, Models::NoArgFactoryModel>::Spawn(); }

protected:
    Made<TItem> CreateInternal() override { return CreateInstance(); }
    virtual Made<TItem> CreateInstance() = 0;
};

template <class TItem, class TModel>
class ClassFactory<TItem, TModel> : public Factory<TItem, TModel, Models::NoArgFactoryModel>,
                                    public IClassFactory<TItem, TModel> {
public:
    Made<TItem> Spawn(TModel model) override { return Factory<TItem, TModel, Models::NoArgFactoryModel>::Spawn(model); }

protected:
    // The model is passed on as an lvalue, so a TModel held by value must be copyable.
    Made<TItem> CreateInternal(TModel model) override { return CreateInstance(model); }
    virtual Made<TItem> CreateInstance(TModel model) = 0;
};

}  // namespace Lanmere::Tandrel::Factory
