/*
 * Holds the template getter from registration until CreateInstance puts it, with the inherited
 * owner context, into the model the factory is built from. CreateInstance copies the getter
 * without calling it, so the record keeps its own and the template is not fetched by this code.
 */
#pragma once

#include <memory>
#include <utility>

#include "framework/context/ServiceInitializer.h"
#include "framework/context/ServiceInstance.h"
#include "framework/context/TypedServiceInitializer.h"
#include "framework/factories/ObjectFactoryModel.h"

namespace Lanmere::Tandrel {

// The registration of a factory of template copies (Context::RegisterFactory<TFactory>(prefab) and
// <TItem, TFactory>(prefab)): as NoArgFactoryInitializer, with the template's getter.
template <class TItem, class TFactory>
class ObjectFactoryInitializer final
    : public ServiceInitializer,
      public TypedServiceInitializer<ObjectFactoryInitializer<TItem, TFactory>, TFactory> {
public:
    explicit ObjectFactoryInitializer(Listener<const TItem*()> prefabGetter) : prefabGetter_(std::move(prefabGetter)) {}

    ServiceInstance CreateInstance() override {
        auto factory = std::make_shared<TFactory>();
        Models::ObjectFactoryModel<TItem> model;
        model.OwnerContext = this->ownerContext;
        model.PrefabGetter = prefabGetter_;
        factory->Build(model);
        // Taken while factory still owns the object; after the move below it would be null.
        TFactory* raw = factory.get();
        return MakeServiceInstance<TFactory>(std::move(factory), raw);
    }

private:
    Listener<const TItem*()> prefabGetter_;
};

}  // namespace Lanmere::Tandrel
