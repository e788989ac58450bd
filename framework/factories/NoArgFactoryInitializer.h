#pragma once

#include <memory>

#include "framework/context/ServiceInitializer.h"
#include "framework/context/ServiceInstance.h"
#include "framework/context/TypedServiceInitializer.h"
#include "framework/factories/NoArgFactoryModel.h"

namespace Lanmere::Tandrel {

// The registration of a factory of plain objects or components (Context::RegisterFactory<TItem,
// TFactory>() and <TItem, TModel, TFactory>()): when the store needs the factory it constructs
// TFactory, builds it with the registering context, and hands it to the store to be injected.
template <class TFactory>
class NoArgFactoryInitializer final
    : public ServiceInitializer,
      public TypedServiceInitializer<NoArgFactoryInitializer<TFactory>, TFactory> {
public:
    ServiceInstance CreateInstance() override {
        auto factory = std::make_shared<TFactory>();
        Models::NoArgFactoryModel model;
        model.OwnerContext = this->ownerContext;
        factory->Build(model);
        TFactory* raw = factory.get();
        return MakeServiceInstance<TFactory>(std::move(factory), raw);
    }
};

}  // namespace Lanmere::Tandrel
