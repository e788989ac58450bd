#pragma once

#include "framework/factories/ObjectFactory.h"
#include "framework/views/IViewSource.h"
#include "game/tutorial/BonusWordTutorialView.h"
#include "platform/engine/GameObject.h"

namespace Game {

// Makes the bonus-word tutorial's view from its template under the given parent, and destroys a
// view's object when it is given back.
class BonusWordTutorialFactory final : public Lanmere::Tandrel::Factory::ObjectFactory<BonusWordTutorialView>,
                                       public Lanmere::Tandrel::View::IViewSource<BonusWordTutorialView> {
public:
    BonusWordTutorialView* Spawn(Platform::Engine::GameObject* parent) override {
        return Lanmere::Tandrel::Factory::ObjectFactory<BonusWordTutorialView>::Spawn(parent);
    }
    void Despawn(BonusWordTutorialView* view) override {
        if (view != nullptr) Platform::Engine::GameObject::Destroy(view->GetGameObject());
    }
};

}  // namespace Game
