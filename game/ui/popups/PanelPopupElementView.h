#pragma once

#include "platform/engine/Component.h"

namespace Platform::Engine {
class CloneMap;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

struct PanelPopupElementModel;

// One element of the information popup, stacked by BaseInfoPopupView: it takes its model (a model
// of another kind is ignored) and is as high as its element rectangle once initialised. The parts
// are set in the popup's template.
class PanelPopupElementView : public Platform::Engine::Component {
public:
    virtual void Initialize(const PanelPopupElementModel& model) = 0;
    // The component the popup's animations drive.
    virtual Platform::Engine::Component* GetElementComponent() const = 0;
    float GetElementHeight() const;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* elementRectTransform = nullptr;

protected:
    PanelPopupElementView() = default;
    PanelPopupElementView(const PanelPopupElementView& other) = default;
};

}  // namespace Game
