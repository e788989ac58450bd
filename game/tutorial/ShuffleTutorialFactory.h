#pragma once

#include "framework/factories/ObjectFactory.h"
#include "framework/views/IViewSource.h"
#include "game/tutorial/ShuffleTutorialView.h"
#include "platform/engine/GameObject.h"

namespace Game {

// Makes the view of the shuffle tutorial from its template;
// a view taken back is destroyed.
class ShuffleTutorialFactory final : public Lanmere::Tandrel::Factory::ObjectFactory<ShuffleTutorialView>,
                             public Lanmere::Tandrel::View::IViewSource<ShuffleTutorialView> {
public:
    ShuffleTutorialView* Spawn(Platform::Engine::GameObject* parent) override {
        return Lanmere::Tandrel::Factory::ObjectFactory<ShuffleTutorialView>::Spawn(parent);
    }
    void Despawn(ShuffleTutorialView* view) override {
        if (view != nullptr) Platform::Engine::GameObject::Destroy(view->GetGameObject());
    }
};

}  // namespace Game
