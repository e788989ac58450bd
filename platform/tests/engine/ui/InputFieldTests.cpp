/*
 * Checks how an input field takes typed and assigned text and when it holds the focus. The fixture
 * builds a canvas with a field and its label below it and records the text of each change
 * notification. Typed text goes to the shared Input and reaches the field in the frame that
 * follows, so a test activates the field before it types.
 */
#include "platform/engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/TouchScreenKeyboard.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/EngineFixture.h"

namespace Platform::Engine {
namespace {

class InputFieldTest : public Tests::EngineFixture {
protected:
    InputFieldTest() {
        App().Start();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& object = GameObject::Create("Field");
        object.SetParent(&canvas);
        field_ = &object.AddComponent<InputField>();
        field_->textComponent = &object.AddComponent<Text>();
        subscription_ = field_->OnValueChanged([this](const std::string& text) { changes_.push_back(text); });
        Step();
    }
    void Type(std::string_view text) {
        Input::TypeText(text);
        Step();
    }

    InputField* field_ = nullptr;
    Subscription subscription_;
    std::vector<std::string> changes_;
};

TEST_F(InputFieldTest, TheLimitCountsUtf16UnitsAndCutsWholeCharacters) {
    field_->SetCharacterLimit(4);
    field_->ActivateInputField();
    ASSERT_TRUE(field_->IsFocused());
    Type("ab\xC3\xA9");             // "abé": 3 units
    EXPECT_EQ(field_->GetText(), "ab\xC3\xA9");
    Type("\xF0\x9F\x90\xBA");       // a wolf face, outside the basic plane: 2 more units do not fit
    EXPECT_EQ(field_->GetText(), "ab\xC3\xA9");
    Type("cd");
    // The c takes the fourth unit and the d is dropped. The literal is split because a hex escape
    // swallows all hex digits after it: \xA9c would be read as one escape.
    EXPECT_EQ(field_->GetText(), "ab\xC3\xA9" "c");
    // The caret is a byte offset, not a character count: 5 here, since the é takes two bytes.
    EXPECT_EQ(field_->CaretPosition(), field_->GetText().size());
    field_->SetText("123456");
    EXPECT_EQ(field_->GetText(), "1234");
    EXPECT_EQ(changes_.back(), "1234");
    // No frame passes after SetText, so the label has to be updated within that call.
    EXPECT_EQ(field_->textComponent->GetText(), "1234");
}

TEST_F(InputFieldTest, ActivatingFocusesOnlyAnInteractableFieldAndTellsTheKeyboardToHideItsLine) {
    field_->SetShouldHideMobileInput(true);
    field_->SetInteractable(false);
    field_->ActivateInputField();
    EXPECT_FALSE(field_->IsFocused());
    field_->SetInteractable(true);
    std::vector<std::string> selected;
    auto subscription = field_->OnSelectEvent([&selected](const std::string& text) { selected.push_back(text); });
    field_->ActivateInputField();
    // A second activation of a focused field must not raise the select event again.
    field_->ActivateInputField();
    EXPECT_TRUE(field_->IsFocused());
    EXPECT_EQ(selected.size(), 1u) << "focused once";
    EXPECT_TRUE(TouchScreenKeyboard::HideInput());
    field_->DeactivateInputField();
    EXPECT_FALSE(field_->IsFocused());
}

}  // namespace
}  // namespace Platform::Engine
