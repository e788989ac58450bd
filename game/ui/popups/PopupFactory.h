#pragma once

#include <type_traits>

#include "framework/factories/ObjectFactory.h"
#include "framework/views/IViewSource.h"
#include "platform/engine/GameObject.h"

namespace Game {

// The view source of a popup, overlay or ribbon controller: Spawn copies the registered view
// template under the parent (local placement) and lets the owning context inject the copy, which its
// controller sees as TInterface; Despawn destroys the view's object. Nothing is pooled: every opening
// gets a fresh view. It holds no state of its own; the scene installers bind one template to one
// controller through it. Each factory of the game is an alias of it (PopupFactories.h).
template <class TView, class TInterface = TView>
class PopupFactory final : public Lanmere::Tandrel::Factory::ObjectFactory<TView>,
                           public Lanmere::Tandrel::View::IViewSource<TInterface> {
    static_assert(std::is_base_of_v<TInterface, TView>, "a popup view implements the interface its controller sees");

public:
    TView* Spawn(Platform::Engine::GameObject* parent) override {
        return Lanmere::Tandrel::Factory::ObjectFactory<TView>::Spawn(parent);
    }
    void Despawn(TInterface* view) override {
        if (auto* own = dynamic_cast<TView*>(view)) Platform::Engine::GameObject::Destroy(own->GetGameObject());
    }
};

}  // namespace Game
