/*
 * Sets a series of screen resolutions and checks how each is classified and what scale the
 * component gives its object. The static queries and the component both depend on the current
 * resolution, so it is set before either is used.
 */
#include "game/ui/layout/StandardNarrowScreenScript.h"

#include <gtest/gtest.h>

#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

class StandardNarrowScreenScriptTest : public Tests::GameFixture {};

TEST_F(StandardNarrowScreenScriptTest, TheRatioToNineBySixteenNamesTheScreenAndScalesBelowOne) {
    struct Case {
        int width;
        int height;
        ScreenType type;
        bool narrow;
        float scale;
    };
    // The ratio is width over height, divided by 9/16. For 1080 x 2400 that is 0.45 / 0.5625 =
    // 0.8, which is narrow and also the scale. For 1536 x 2048 it is 1.33, which is wide, and the
    // scale stays at 1.
    const Case cases[] = {
        {1080, 1920, ScreenType::Standard, false, 1.0f},
        {1080, 2400, ScreenType::Narrow, true, 0.8f},
        {1536, 2048, ScreenType::Wide, false, 1.0f},
        {1791, 3200, ScreenType::Standard, false, 0.995f},   // ratio 0.995: Standard, still scaled
    };
    for (const Case& c : cases) {
        Platform::Engine::Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(StandardNarrowScreenScript::GetScreenType(), c.type) << c.width << "x" << c.height;
        EXPECT_EQ(StandardNarrowScreenScript::IsNarrowScreen(), c.narrow) << c.width << "x" << c.height;
        EXPECT_EQ(StandardNarrowScreenScript::IsWideScreen(), c.type == ScreenType::Wide);
        // A new object for each case keeps the scale set under one resolution out of the next
        // check.
        auto& object = Platform::Engine::GameObject::Create("Scaled");
        auto& rect = object.AddComponent<Platform::Engine::RectTransform>();
        object.AddComponent<StandardNarrowScreenScript>();
        Step();
        // The tolerance of 0.001 is tight enough to tell 0.995 from an unscaled 1.
        EXPECT_NEAR(rect.LocalScale().x, c.scale, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(rect.LocalScale().z, c.scale, 1e-3f);
    }
    Platform::Engine::Screen::SetResolution(1080, 1920);
    EXPECT_FLOAT_EQ(StandardNarrowScreenScript::GetRatio(), 1.0f);
}

}  // namespace
}  // namespace Game
