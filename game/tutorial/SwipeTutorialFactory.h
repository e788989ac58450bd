#pragma once

#include "framework/factories/ObjectFactory.h"
#include "framework/views/IViewSource.h"
#include "game/tutorial/SwipeTutorialView.h"
#include "platform/engine/GameObject.h"

namespace Game {

// Makes the view of the swipe tutorial of the tutorial level from its template;
// a view taken back is destroyed.
class SwipeTutorialFactory final : public Lanmere::Tandrel::Factory::ObjectFactory<SwipeTutorialView>,
                             public Lanmere::Tandrel::View::IViewSource<SwipeTutorialView> {
public:
    SwipeTutorialView* Spawn(Platform::Engine::GameObject* parent) override {
        return Lanmere::Tandrel::Factory::ObjectFactory<SwipeTutorialView>::Spawn(parent);
    }
    void Despawn(SwipeTutorialView* view) override {
        if (view != nullptr) Platform::Engine::GameObject::Destroy(view->GetGameObject());
    }
};

}  // namespace Game
