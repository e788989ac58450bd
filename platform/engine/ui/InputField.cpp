#include "platform/engine/ui/InputField.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/Text.h"

namespace Platform::Engine {

InputField::InputField(const InputField& other)
    : Cloneable(other),
      textComponent(other.textComponent),
      placeholder(other.placeholder),
      text_(other.text_),
      caret_(other.caret_),
      hideMobileInput_(other.hideMobileInput_) {}

void InputField::SetText(const std::string& text) {
    if (text == text_) return;
    SetTextWithoutNotify(text);
    valueChanged_.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    text_ = text;
    if (caret_ > text_.size()) caret_ = text_.size();
    Show();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    focused_ = true;
    caret_ = text_.size();
    selected_.Invoke(text_);
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    focused_ = false;
    deselected_.Invoke(text_);
}

void InputField::Update() {
    if (!focused_ || !IsInteractable()) return;
    const std::string& typed = Input::InputString();
    if (typed.empty()) return;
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
