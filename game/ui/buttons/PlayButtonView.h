// Stand-in: draws the rounded play button, with its pressed looks, ripple and effects (comes with the UI kit)
#pragma once

#include <string>

#include "framework/ui/Button.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

// Stand-in of the UI kit's rounded play button view, as far as the end-of-level screen uses it: the
// button, its background image, text, canvas group and the pattern shown on the way to the arena.
// The parts are children of the view's object, set when its template is built (copies remap them).
// The kit's pressed looks, ripple and effects come with the UI kit.
class PlayButtonView final : public Platform::Engine::Cloneable<PlayButtonView> {
public:
    // Makes `object` (which has its rectangle) a play button: the view, its background image (which
    // catches touches), button and canvas group on the object, and under it the hidden arena
    // pattern over the whole button and the text inset from its edges. The child objects are made
    // by `create` (GameObject::Create for a live screen, CreateTemplate for a template).
    static PlayButtonView& Build(Platform::Engine::GameObject& object,
                                 Platform::Engine::GameObject& (*create)(std::string));

    void SetNirvanaPatternActive(bool active) {
        if (nirvanaPattern != nullptr) nirvanaPattern->GetGameObject().SetActive(active);
    }
    // The button stops taking clicks.
    void DisableButton() {
        if (button != nullptr) button->SetInteractable(false);
    }

    void RemapReferences(const Platform::Engine::CloneMap& map) override {
        Cloneable::RemapReferences(map);
        map.Remap(button);
        map.Remap(background);
        map.Remap(text);
        map.Remap(canvasGroup);
        map.Remap(nirvanaPattern);
    }

    Lanmere::Tandrel::View::Button* button = nullptr;
    Platform::Engine::Image* background = nullptr;
    Platform::Engine::Text* text = nullptr;
    Platform::Engine::CanvasGroup* canvasGroup = nullptr;
    Platform::Engine::Image* nirvanaPattern = nullptr;
};

}  // namespace Game
