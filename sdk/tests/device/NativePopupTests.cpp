/*
 * Checks that a prompt is kept as an open dialog while calls are recorded and only counted while
 * they are not, and that the user's ID is made once and stored in the preferences. PressButton
 * takes the open dialogs in the order they were prompted and answers false when none is left,
 * while PromptCount goes on counting those already closed.
 */
#include "sdk/device/NativePopup.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/CallRecording.h"
#include "platform/runtime/Guid.h"
#include "sdk/device/UserIdentification.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Tools {
namespace {

class NativePopupTest : public Tests::CorvaneFixture {};

TEST_F(NativePopupTest, ADialogStaysUntilItsButtonIsPressedAndThenRunsItsAction) {
    int pressed = 0;
    NativePopup::Prompt("Title", "Text", NativeButton{"OK", Listener<void()>::FromCallable([&] { ++pressed; })});
    NativePopup::Prompt("Second", "More", "Read", "https://lanmere.example/terms", NativeButton{"Close", {}});
    ASSERT_EQ(NativePopup::Shown().size(), 2u);
    EXPECT_EQ(NativePopup::Shown()[0].Button.Label, "OK");
    EXPECT_EQ(NativePopup::Shown()[1].LinkURL, "https://lanmere.example/terms");

    // The first dialog goes first: its action raises pressed to 1, and the second press meets the
    // "Close" button.
    EXPECT_TRUE(NativePopup::PressButton());
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(NativePopup::PressButton());  // an empty action is fine
    EXPECT_FALSE(NativePopup::PressButton());
    EXPECT_EQ(NativePopup::PromptCount(), 2u);
}

// The game does not record (this test program does, from its start): there a prompt is counted and
// nothing is kept, since nothing would ever press it.
TEST_F(NativePopupTest, OutsideRecordingAPromptIsCountedAndNotKept) {
    Platform::CallRecording::End();
    NativePopup::Prompt("Title", "Text", NativeButton{"OK", {}});
    // Recording is switched for the whole program, so it is back on before anything is checked; a
    // failed check cannot leave it off for later tests.
    Platform::CallRecording::Begin();
    EXPECT_EQ(NativePopup::PromptCount(), 1u);
    EXPECT_TRUE(NativePopup::Shown().empty());
    EXPECT_FALSE(NativePopup::PressButton());
}

TEST_F(NativePopupTest, TheUserIdIsALowerCaseGuidMadeOnceAndKept) {
    // The leading :: picks the class of the global namespace, even if an enclosing namespace has
    // one of the same name.
    const std::string id = ::UserIdentification::GetID();
    ASSERT_TRUE(Platform::Guid::TryParse(id).has_value());
    // Parsing and writing the ID again gives its normal form, so equality shows it was stored in
    // that form already.
    EXPECT_EQ(id, Platform::Guid::TryParse(id)->ToString());
    EXPECT_EQ(::UserIdentification::GetID(), id);
    EXPECT_EQ(Platform::Engine::Prefs().GetString(::UserIdentification::ID_KEY), id);
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
