#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/localization/BaseLocalizedText.h"

namespace Game {

// The localised text of a button's rich text element: shows the text between "<< " and " >>", and
// reads it back with the brackets. The element is not owned; it sits on the same button.
class LocalizedButtonText final
    : public Platform::Engine::Cloneable<LocalizedButtonText,
                                         Lanmere::Corvane::Tools::BaseLocalizedText<Platform::Engine::Text>> {
public:
    LocalizedButtonText(std::string textKey, Platform::Engine::Text* element) : Cloneable(std::move(textKey)) {
        text = element;
    }

    void SetText(const std::string& value) override {
        if (text != nullptr) text->SetText("<< " + value + " >>");
    }
    std::string GetText() const override { return text != nullptr ? text->GetText() : std::string(); }
};

}  // namespace Game
