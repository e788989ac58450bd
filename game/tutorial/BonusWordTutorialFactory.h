#pragma once

#include "framework/factories/ObjectFactory.h"
#include "framework/views/IViewSource.h"
#include "game/tutorial/BonusWordTutorialView.h"
#include "platform/engine/GameObject.h"

namespace Game {

// Makes the bonus-word tutorial's view from its template under the given parent, and destroys a
// view's object when it is given back.
class BonusWordTutorialFactory final : public Lanmere::Tandrel::Factory::ObjectFactory<BonusWordTutorialView>,
                                       public Lanmere::Tandrel::View::IViewSource<IBonusWordTutorialView> {
public:
    BonusWordTutorialView* Spawn(Platform::Engine::GameObject* parent) override {
        return Lanmere::Tandrel::Factory::ObjectFactory<BonusWordTutorialView>::Spawn(parent);
    }
    void Despawn(IBonusWordTutorialView* view) override {
        if (auto* own = dynamic_cast<BonusWordTutorialView*>(view)) {
            Platform::Engine::GameObject::Destroy(own->GetGameObject());
        }
    }
};

}  // namespace Game
