#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "sdk/core/localization/BaseLocalizedText.h"

namespace Platform::Engine { class Text; }

namespace Game {

// The localised text of a plain text element: shows the text of its key as it is. Give it the
// element when it is added (it shows its text as it wakes). The element is not owned; it sits on
// the same view.
class LocalizedText final
    : public Platform::Engine::Cloneable<LocalizedText, Lanmere::Corvane::Tools::BaseLocalizedText<Platform::Engine::Text>> {
public:
    LocalizedText(std::string textKey, Platform::Engine::Text* element);

    void SetText(const std::string& value) override;
    std::string GetText() const override;
};

}  // namespace Game
