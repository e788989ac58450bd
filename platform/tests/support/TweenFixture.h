#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/tween/TweenManager.h"

namespace Platform::Tests {

// A tween manager of the test's own with its log captured, stepped frame by frame.
class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() {
        manager.SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    }

    // One frame of `seconds` on both clocks (or a separate unscaled time).
    void Step(float seconds) { manager.Update(seconds, seconds); }
    void Step(float seconds, float unscaled) { manager.Update(seconds, unscaled); }
    // A linear float tween of `value` to `to` over `seconds`.
    Tween::Tweener Linear(float& value, float to, float seconds) {
        return manager.To<float>([&value] { return value; }, [&value](float v) { value = v; }, to, seconds)
            .SetEase(Tween::Ease::Linear);
    }

    Tween::TweenManager manager;
    std::vector<std::string> log;
};

}  // namespace Platform::Tests
