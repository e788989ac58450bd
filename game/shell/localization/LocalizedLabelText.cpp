/*
 * Passes label text straight to its element and back; with no element, writes are dropped and
 * reads are empty.
 */
#include "game/shell/localization/LocalizedLabelText.h"

#include <utility>

#include "platform/engine/ui/Text.h"

namespace Game {

LocalizedLabelText::LocalizedLabelText(std::string textKey, Platform::Engine::Text* element) : Cloneable(std::move(textKey)) {
    // An inherited member, so the initialiser list cannot set it.
    text = element;
}

void LocalizedLabelText::SetText(const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

std::string LocalizedLabelText::GetText() const { return text != nullptr ? text->GetText() : std::string(); }

}  // namespace Game
