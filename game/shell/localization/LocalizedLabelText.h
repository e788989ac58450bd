#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "sdk/core/localization/BaseLocalizedText.h"

namespace Platform::Engine { class Text; }

namespace Game {

// The localised text of a rich text element (a label). SetNewKey replaces the key only: the text on
// show and the language-change subscription, made for the key the component woke with, stay as
// they were, so a later language change still shows that first key's text. The element is not
// owned; it sits on the same view.
class LocalizedLabelText final
    : public Platform::Engine::Cloneable<LocalizedLabelText,
                                         Lanmere::Corvane::Tools::BaseLocalizedText<Platform::Engine::Text>> {
public:
    LocalizedLabelText(std::string textKey, Platform::Engine::Text* element);

    void SetText(const std::string& value) override;
    std::string GetText() const override;

    void SetNewKey(std::string newKey) { key = std::move(newKey); }
};

}  // namespace Game
