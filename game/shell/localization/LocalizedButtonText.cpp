/*
 * Writes bracketed text to the button's element; without one, writes are dropped.
 */
#include "game/shell/localization/LocalizedButtonText.h"

#include <utility>

#include "platform/engine/ui/Text.h"

namespace Game {

LocalizedButtonText::LocalizedButtonText(std::string textKey, Platform::Engine::Text* element)
    : Cloneable(std::move(textKey)) {
    text = element;
}

void LocalizedButtonText::SetText(const std::string& value) {
    if (text != nullptr) text->SetText("<< " + value + " >>");
}

// Passing this result back to SetText would add a second pair of brackets.
std::string LocalizedButtonText::GetText() const { return text != nullptr ? text->GetText() : std::string(); }

}  // namespace Game
