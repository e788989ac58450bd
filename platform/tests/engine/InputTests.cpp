/*
 * Steps through frames one at a time to check when a key press and release become visible: the
 * held state changes at once, while the down and up signals appear after the next Step and last
 * one frame.
 */
#include "platform/engine/Input.h"

#include <gtest/gtest.h>

#include "platform/tests/support/EngineFixture.h"

namespace Platform::Engine {
namespace {

class InputTest : public Tests::EngineFixture {};

TEST_F(InputTest, PressShowsAsDownForTheNextFrameOnly) {
    Step();
    Input::PressKey(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // the frame that is over does not see it
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    // Without this rule a repeated press of a held key would signal down again.
    Input::PressKey(KeyCode::Escape);  // still held: no second press
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    Input::ReleaseKey(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

}  // namespace
}  // namespace Platform::Engine
