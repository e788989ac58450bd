#pragma once

#include "framework/tests/support/examples/ExampleView.h"
#include "framework/factories/ObjectFactory.h"
#include "framework/views/IViewSource.h"
#include "platform/engine/GameObject.h"

// The view example's factory and view source: copies the view template under the given parent, and
// destroys a view's object when it is given back.
class ExampleViewFactory final : public Lanmere::Tandrel::Factory::ObjectFactory<ExampleView>,
                                 public Lanmere::Tandrel::View::IViewSource<ExampleView> {
public:
    ExampleView* Spawn(Platform::Engine::GameObject* parent) override {
        return Lanmere::Tandrel::Factory::ObjectFactory<ExampleView>::Spawn(parent);
    }
    void Despawn(ExampleView* view) override {
        if (view != nullptr) Platform::Engine::GameObject::Destroy(view->GetGameObject());
    }
};
