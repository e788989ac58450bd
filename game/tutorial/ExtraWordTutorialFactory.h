#pragma once

#include "framework/factories/ObjectFactory.h"
#include "framework/views/IViewSource.h"
#include "game/tutorial/ExtraWordTutorialView.h"
#include "platform/engine/GameObject.h"

namespace Game {

// Makes the view of the extra-word tutorial from its template; a view taken back is destroyed.
class ExtraWordTutorialFactory final : public Lanmere::Tandrel::Factory::ObjectFactory<ExtraWordTutorialView>,
                             public Lanmere::Tandrel::View::IViewSource<ExtraWordTutorialView> {
public:
    ExtraWordTutorialView* Spawn(Platform::Engine::GameObject* parent) override {
        return Lanmere::Tandrel::Factory::ObjectFactory<ExtraWordTutorialView>::Spawn(parent);
    }
    void Despawn(ExtraWordTutorialView* view) override {
        if (view != nullptr) Platform::Engine::GameObject::Destroy(view->GetGameObject());
    }
};

}  // namespace Game
