#pragma once

#include "framework/factories/ObjectFactory.h"
#include "framework/views/IViewSource.h"
#include "game/ui/feedback/GameplayFeedbackMessageView.h"
#include "platform/engine/GameObject.h"

namespace Game {

// Makes the view of the praise message over the word preview from its template;
// a view taken back is destroyed.
class GameplayFeedbackMessageFactory final : public Lanmere::Tandrel::Factory::ObjectFactory<GameplayFeedbackMessageView>,
                             public Lanmere::Tandrel::View::IViewSource<GameplayFeedbackMessageView> {
public:
    GameplayFeedbackMessageView* Spawn(Platform::Engine::GameObject* parent) override {
        return Lanmere::Tandrel::Factory::ObjectFactory<GameplayFeedbackMessageView>::Spawn(parent);
    }
    void Despawn(GameplayFeedbackMessageView* view) override {
        if (view != nullptr) Platform::Engine::GameObject::Destroy(view->GetGameObject());
    }
};

}  // namespace Game
