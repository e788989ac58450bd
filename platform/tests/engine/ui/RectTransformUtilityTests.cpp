#include "platform/engine/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/EngineFixture.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Platform::Engine {
namespace {

// On an overlay canvas world points are screen pixels: no camera. (World-space canvases are
// covered with the display, which draws them through the same projection.)
class RectTransformUtilityTest : public Tests::EngineFixture {
protected:
    RectTransformUtilityTest() {
        App().Start();
        Screen::SetResolution(200, 200);
        canvas_ = &GameObject::Create("Canvas").AddComponent<Canvas>();
        Step();
        rect_ = Tests::MakeUiObject(canvas_->GetGameObject(), {100, 100, 40, 20}).GetComponent<RectTransform>();
    }

    Canvas* canvas_ = nullptr;
    RectTransform* rect_ = nullptr;
};

TEST_F(RectTransformUtilityTest, ScreenPointsReachTheRectanglesOwnSpaceAsItIsTurnedAndScaled) {
    EXPECT_EQ(canvas_->EventCamera(), nullptr);
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(*canvas_, {12, 34, 5});
    EXPECT_FLOAT_EQ(screen.x, 12);
    EXPECT_FLOAT_EQ(screen.y, 34);

    rect_->SetLocalRotationZ(90);  // about the lower-left pivot: the rectangle now stands up and to the left
    rect_->SetLocalScale({2, 1, 1});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect_, {95, 140}, nullptr, local));
    EXPECT_NEAR(local.x, 20, 1e-4f);
    EXPECT_NEAR(local.y, 5, 1e-4f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rect_, {95, 140}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect_, {105, 140}, nullptr));

    rect_->SetLocalScale({0, 1, 1});  // no plane to meet
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect_, {95, 140}, *canvas_, local));
    EXPECT_EQ(local, (Vector2{0, 0}));
}

}  // namespace
}  // namespace Platform::Engine
