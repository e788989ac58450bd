#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/localization/BaseLocalizedText.h"

namespace Game {

// The localised text of a plain text element: shows the text of its key as it is. Give it the
// element when it is added (it shows its text as it wakes). The element is not owned; it sits on
// the same view.
class LocalizedText final
    : public Platform::Engine::Cloneable<LocalizedText, Lanmere::Corvane::Tools::BaseLocalizedText<Platform::Engine::Text>> {
public:
    LocalizedText(std::string textKey, Platform::Engine::Text* element) : Cloneable(std::move(textKey)) {
        text = element;
    }

    void SetText(const std::string& value) override {
        if (text != nullptr) text->SetText(value);
    }
    std::string GetText() const override { return text != nullptr ? text->GetText() : std::string(); }
};

}  // namespace Game
