#pragma once

#include "game/ui/popups/PanelPopupElementView.h"
#include "platform/engine/Component.h"

namespace Platform::Engine { class Text; }

namespace Game {

// A text element: shows the model's text in its colour and grows or shrinks its element to the
// text's preferred (wrapped) height, its width kept.
class TextPopupElementView final : public Platform::Engine::Cloneable<TextPopupElementView, PanelPopupElementView> {
public:
    void Initialize(const PanelPopupElementModel& model) override;
    Platform::Engine::Component* GetElementComponent() const override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* text = nullptr;
};

}  // namespace Game
