/*
 * Turns each frame's typed text into edits of a stored UTF-8 string and reports them to listeners.
 * Typing and code meet in SetText, which caps the text, drops changes that leave it equal and
 * raises the event once the label shows it. Focus decides whether Update reads input; OnSelect and
 * OnDeselect switch it.
 */
#include "platform/engine/ui/InputField.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/TouchScreenKeyboard.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/Utf.h"

namespace Platform::Engine {
namespace {

// The longest start of `text` of whole characters that takes at most `limit` UTF-16 units.
std::string Capped(const std::string& text, int limit) {
    if (limit <= 0) return text;
    std::size_t units = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t next = position;
        const char32_t c = Utf::DecodeNext(text, next);
        units += c > 0xFFFF ? 2 : 1;
        // With limit 3, "ab" and an emoji count 1, 2, then 4 units, so the cut falls after "ab".
        if (units > static_cast<std::size_t>(limit)) break;
        position = next;
    }
    return text.substr(0, position);
}

}  // namespace

// The focus and the listeners are left out, so a copy starts unfocused; its two pointers still
// name the source's objects until RemapReferences.
InputField::InputField(const InputField& other)
    : Cloneable(other),
      textComponent(other.textComponent),
      placeholder(other.placeholder),
      text_(other.text_),
      caret_(other.caret_),
      hideMobileInput_(other.hideMobileInput_),
      characterLimit_(other.characterLimit_) {}

void InputField::SetText(const std::string& text) {
    const std::string capped = Capped(text, characterLimit_);
    if (capped == text_) return;
    SetTextWithoutNotify(capped);
    valueChanged_.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    text_ = Capped(text, characterLimit_);
    if (caret_ > text_.size()) caret_ = text_.size();
    Show();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    focused_ = true;
    caret_ = text_.size();
    selected_.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    SetText(text_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || !IsActiveAndEnabled()) return;
    if (!focused_) OnSelect();
    // The phone shows its keyboard for the focused field and reports its height itself.
    TouchScreenKeyboard::SetHideInput(hideMobileInput_);
}

void InputField::DeactivateInputField() {
    if (focused_) OnDeselect();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    // Cleared before the event, so a listener calling DeactivateInputField does not deselect
    // again.
    focused_ = false;
    deselected_.Invoke(text_);
}

void InputField::Update() {
    if (!focused_ || !IsInteractable()) return;
    const std::string& typed = Input::InputString();
    if (typed.empty()) return;
    // Edits gather in a copy, so a frame's input is set once: "ab" with "c\bd" typed becomes
    // "abd".
    std::string next = text_;
    for (char c : typed) {
        if (c == '\b') {
            // Back to the start of the last UTF-8 character.
            while (!next.empty() && (static_cast<unsigned char>(next.back()) & 0xC0) == 0x80) next.pop_back();
            if (!next.empty()) next.pop_back();
        } else if (c != '\n' && c != '\r') {
            next.push_back(c);
        }
    }
    caret_ = next.size();
    SetText(next);
    // Needed when SetText returned early: at limit 3, typing "d" after "abc" left the caret at 4.
    caret_ = text_.size();
}

void InputField::Show() {
    if (textComponent != nullptr) textComponent->SetText(text_);
}

void InputField::RemapReferences(const CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(textComponent);
    map.Remap(placeholder);
}

}  // namespace Platform::Engine
