/*
 * Simulates Escape key presses frame by frame and checks who hears them. BackButtonHelper holds
 * one listener at a time and looks at the key once per frame, so PressBack needs a step for the
 * press and one for the release. The listener and the frame check are static, and Clear ends the
 * listening.
 */
#include "sdk/core/ui/BackButtonHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/engine/Input.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/logging/Log.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace {

using Lanmere::Corvane::Listener;
using Platform::Engine::Input;
using Platform::Engine::KeyCode;

class BackButtonHelperTest : public Lanmere::Corvane::Tests::CorvaneFixture {
protected:
    BackButtonHelperTest() { Step(); }

    // Without the step after the release the key would not be seen as up, and the next call might
    // not count as a new press.
    void PressBack() {
        Input::PressKey(KeyCode::Escape);
        Step();
        Input::ReleaseKey(KeyCode::Escape);
        Step();
    }
};

TEST_F(BackButtonHelperTest, TheLastListenerHearsEachPressOnce) {
    int first = 0;
    int second = 0;
    BackButtonHelper::SetBackButtonListener(Listener<void()>::FromCallable([&first] { ++first; }));
    BackButtonHelper::SetBackButtonListener(Listener<void()>::FromCallable([&second] { ++second; }));
    PressBack();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1) << "one per-frame check, however often the listener was set";
    // A further frame without a press must not repeat the call.
    Step();
    EXPECT_EQ(second, 1);

    BackButtonHelper::Clear();
    EXPECT_FALSE(BackButtonHelper::IsListening());
    PressBack();
    EXPECT_EQ(second, 1);
}

TEST_F(BackButtonHelperTest, AFailingListenerIsHandledAndKeepsListening) {
    Lanmere::Corvane::Core::Log::SetLogRate(Lanmere::Corvane::Core::LogLevel::Verbose);
    BackButtonHelper::SetBackButtonListener(
        Listener<void()>::FromCallable([] { throw std::runtime_error("back failed"); }, "OnBack"));
    PressBack();
    PressBack();
    EXPECT_TRUE(BackButtonHelper::IsListening());
    const auto errors = SdkLines(Platform::Engine::LogType::Error);
    // Two presses give two error lines, so the exception of the first call neither reaches the
    // frame loop nor removes the listener. The name given to FromCallable is what the line shows.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "CORVANE/EXEC: OnBack method is broken."), 2);
}

TEST_F(BackButtonHelperTest, AppStoreBuildsHaveNoBackButton) {
    auto settings = std::make_unique<Lanmere::Corvane::Core::ResourceData>();
    settings->BuildStore = Lanmere::Corvane::Core::Store::AppStore;
    // The store is set before the listener, since the listener is refused at the moment it is set.
    Lanmere::Corvane::Core::ResourceData::SetInstanceForTests(std::move(settings));
    int pressed = 0;
    BackButtonHelper::SetBackButtonListener(Listener<void()>::FromCallable([&pressed] { ++pressed; }));
    EXPECT_FALSE(BackButtonHelper::IsListening());
    PressBack();
    EXPECT_EQ(pressed, 0);
}

}  // namespace
