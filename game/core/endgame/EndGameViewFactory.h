#pragma once

#include "framework/factories/ObjectFactory.h"
#include "framework/views/IViewSource.h"
#include "game/core/endgame/EndGameView.h"
#include "platform/engine/GameObject.h"

namespace Game {

// The end-of-level view's factory and view source: copies the view template under the given
// parent (the controller's safe area) and injects it; a view given back has its object destroyed.
class EndGameViewFactory final : public Lanmere::Tandrel::Factory::ObjectFactory<EndGameView>,
                                 public Lanmere::Tandrel::View::IViewSource<EndGameView> {
public:
    EndGameView* Spawn(Platform::Engine::GameObject* parent) override {
        return Lanmere::Tandrel::Factory::ObjectFactory<EndGameView>::Spawn(parent);
    }
    void Despawn(EndGameView* view) override {
        if (view != nullptr) Platform::Engine::GameObject::Destroy(view->GetGameObject());
    }
};

}  // namespace Game
