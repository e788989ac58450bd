#pragma once

#include "framework/factories/ObjectFactory.h"
#include "framework/views/IViewSource.h"
#include "game/tutorial/HintTutorialView.h"
#include "platform/engine/GameObject.h"

namespace Game {

// Makes the view of the hint booster's tutorial from its template; a view taken back is destroyed.
class HintTutorialFactory final : public Lanmere::Tandrel::Factory::ObjectFactory<HintTutorialView>,
                             public Lanmere::Tandrel::View::IViewSource<HintTutorialView> {
public:
    HintTutorialView* Spawn(Platform::Engine::GameObject* parent) override {
        return Lanmere::Tandrel::Factory::ObjectFactory<HintTutorialView>::Spawn(parent);
    }
    void Despawn(HintTutorialView* view) override {
        if (view != nullptr) Platform::Engine::GameObject::Destroy(view->GetGameObject());
    }
};

}  // namespace Game
