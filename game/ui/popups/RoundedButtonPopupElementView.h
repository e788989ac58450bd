#pragma once

#include "game/ui/popups/PanelPopupElementView.h"
#include "platform/engine/Component.h"

namespace Game {

class RoundedButtonView;

// A rounded-button element: initialises its button with the model and colours it with the model's
// colour record.
class RoundedButtonPopupElementView final
    : public Platform::Engine::Cloneable<RoundedButtonPopupElementView, PanelPopupElementView> {
public:
    void Initialize(const PanelPopupElementModel& model) override;
    Platform::Engine::Component* GetElementComponent() const override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    RoundedButtonView* roundedButtonView = nullptr;
};

}  // namespace Game
