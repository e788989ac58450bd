#pragma once

#include "framework/factories/Factory.h"
#include "framework/factories/IObjectFactory.h"
#include "framework/factories/ObjectFactoryModel.h"
#include "framework/pools/TemplateSource.h"
#include "platform/engine/GameObject.h"

namespace Lanmere::Tandrel::Factory {

// A factory of copies of a template: TItem is the template's object itself or a component on it,
// and the spawn model is the parent object the copy is placed under, keeping the template's local
// placement. The template is fetched once and again only after it has been destroyed.
template <class TItem>
class BaseObjectFactory : public Factory<TItem, Platform::Engine::GameObject*, Models::ObjectFactoryModel<TItem>>,
                          public IObjectFactory<TItem> {
    using Base = Factory<TItem, Platform::Engine::GameObject*, Models::ObjectFactoryModel<TItem>>;

public:
    void Build(const Models::ObjectFactoryModel<TItem>& model) override {
        Base::Build(model);
        _prefab = Pool::TemplateSource<TItem>(model.PrefabGetter);
    }
    TItem* Spawn(Platform::Engine::GameObject* parent) override { return Base::Spawn(parent); }

protected:
    TItem* CreateInternal(Platform::Engine::GameObject* parent) override { return &_prefab.CopyUnder(parent); }

    Pool::TemplateSource<TItem> _prefab;
};

}  // namespace Lanmere::Tandrel::Factory
