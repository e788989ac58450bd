/*
 * Shows the text unchanged on a plain element.
 */
#include "game/shell/localization/LocalizedText.h"

#include <utility>

#include "platform/engine/ui/Text.h"

namespace Game {

LocalizedText::LocalizedText(std::string textKey, Platform::Engine::Text* element) : Cloneable(std::move(textKey)) {
    text = element;
}

// With a null element the value is dropped, and GetText then returns an empty string.
void LocalizedText::SetText(const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

std::string LocalizedText::GetText() const { return text != nullptr ? text->GetText() : std::string(); }

}  // namespace Game
