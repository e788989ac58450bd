#pragma once

#include "framework/factories/ObjectFactory.h"
#include "framework/views/IViewSource.h"
#include "game/tutorial/MultipleHintTutorialView.h"
#include "platform/engine/GameObject.h"

namespace Game {

// Makes the view of the multiple-hint booster's tutorial from its template; a view taken back is destroyed.
class MultipleHintTutorialFactory final : public Lanmere::Tandrel::Factory::ObjectFactory<MultipleHintTutorialView>,
                             public Lanmere::Tandrel::View::IViewSource<MultipleHintTutorialView> {
public:
    MultipleHintTutorialView* Spawn(Platform::Engine::GameObject* parent) override {
        return Lanmere::Tandrel::Factory::ObjectFactory<MultipleHintTutorialView>::Spawn(parent);
    }
    void Despawn(MultipleHintTutorialView* view) override {
        if (view != nullptr) Platform::Engine::GameObject::Destroy(view->GetGameObject());
    }
};

}  // namespace Game
