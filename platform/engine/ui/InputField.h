#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/detail/CallbackList.h"
#include "platform/engine/ui/Selectable.h"

namespace Platform::Engine {

class CloneMap;
class GameObject;
class Text;

// A one-line text entry: a selectable control whose text shows in its text label, with a
// placeholder object shown by its owner while it is empty. Selecting it (a press or code) focuses
// it; while focused, each frame's typed text (Input::InputString, "\b" deleting the last character)
// is added to its text. Every change of the text through typing or SetText raises the
// value-changed event with the new text; SetTextWithoutNotify changes it silently. The caret is a
// byte index into the text, at the end after typing. Selecting and deselecting raise their events
// with the current text. ShouldHideMobileInput is asked of the on-screen keyboard of phones. A
// character limit above 0 caps the text at that many UTF-16 units (a character outside the basic
// plane counts 2), typed or set, cutting whole characters only. ActivateInputField focuses the field
// as a press would (while interactable), for the phone to raise its keyboard. Main thread only.
class InputField final : public Cloneable<InputField, Selectable> {
public:
    using TextListener = std::function<void(const std::string&)>;

    InputField() = default;
    InputField(const InputField& other);

    const std::string& GetText() const { return text_; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    std::size_t CaretPosition() const { return caret_; }
    void MoveTextEnd() { caret_ = text_.size(); }
    bool IsFocused() const { return focused_; }
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    void ActivateInputField();
    void DeactivateInputField();

    bool ShouldHideMobileInput() const { return hideMobileInput_; }
    void SetShouldHideMobileInput(bool hide) { hideMobileInput_ = hide; }

    Subscription OnValueChanged(TextListener listener) { return valueChanged_.Add(std::move(listener)); }
    Subscription OnSelectEvent(TextListener listener) { return selected_.Add(std::move(listener)); }
    Subscription OnDeselectEvent(TextListener listener) { return deselected_.Add(std::move(listener)); }

    void OnSelect() override;
    void OnDeselect() override;
    void RemapReferences(const CloneMap& map) override;

    Text* textComponent = nullptr;   // shows the text
    GameObject* placeholder = nullptr;

protected:
    void Update() override;

private:
    void Show();

    std::string text_;
    std::size_t caret_ = 0;
    bool focused_ = false;
    bool hideMobileInput_ = false;
    int characterLimit_ = 0;
    detail::CallbackList<std::string> valueChanged_;
    detail::CallbackList<std::string> selected_;
    detail::CallbackList<std::string> deselected_;
};

}  // namespace Platform::Engine
