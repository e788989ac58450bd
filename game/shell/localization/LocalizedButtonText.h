#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "sdk/core/localization/BaseLocalizedText.h"

namespace Platform::Engine { class Text; }

namespace Game {

// The localised text of a button's rich text element: shows the text between "<< " and " >>", and
// reads it back with the brackets. The element is not owned; it sits on the same button.
class LocalizedButtonText final
    : public Platform::Engine::Cloneable<LocalizedButtonText,
                                         Lanmere::Corvane::Tools::BaseLocalizedText<Platform::Engine::Text>> {
public:
    LocalizedButtonText(std::string textKey, Platform::Engine::Text* element);

    void SetText(const std::string& value) override;
    std::string GetText() const override;
};

}  // namespace Game
