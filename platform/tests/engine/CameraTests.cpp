/*
 * Checks the orthographic camera's conversions between world, screen and viewport points, on the
 * screen and on a target texture. The scale is the view's pixel height divided by twice the
 * orthographic size, and the camera's position maps to the middle of the view.
 */
#include "platform/engine/Camera.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"
#include "platform/tests/support/EngineFixture.h"

namespace Platform::Engine {
namespace {

class CameraTest : public Tests::EngineFixture {
protected:
    CameraTest() {
        App().Start();
        Screen::SetResolution(400, 200);
        GameObject& object = GameObject::Create("Camera");
        object.SetPosition({3, -2, -10});
        camera_ = &object.AddComponent<Camera>();
        camera_->SetOrthographicSize(4);  // 25 pixels a unit on 200 pixels
    }

    // Not owned here: the component belongs to its game object.
    Camera* camera_ = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(CameraTest, WorldAndScreenPointsMapBothWays) {
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // For {7, 2, 0} the offset from the camera is 4 units each way: 200 + 4 × 25 = 300 and 100 + 4
    // × 25 = 200. Screen z is the distance from the camera's plane, 0 - (-10) = 10, and the way
    // back needs it to recover the world z.
    const Case cases[] = {
        {{3, -2, 0}, {200, 100, 10}},   // the view's centre at the screen's centre
        {{7, 2, 0}, {300, 200, 10}},    // four units up is the top edge
        {{-5, -6, -10}, {0, 0, 0}},     // the lower-left corner, in the camera's plane
        {{3.4f, -2.2f, 5}, {210, 95, 15}},
    };
    for (const Case& c : cases) {
        ExpectNear(camera_->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera_->ScreenToWorldPoint(c.screen), c.world);
    }
    ExpectNear(camera_->WorldToViewportPoint({7, 2, 0}), {0.75f, 1, 10});
    ExpectNear(camera_->ViewportToWorldPoint({0.5f, 0.5f, 10}), {3, -2, 0});
    ExpectNear(camera_->ScreenToViewportPoint({100, 50, 1}), {0.25f, 0.25f, 1});
    ExpectNear(camera_->ViewportToScreenPoint({0.25f, 0.25f, 1}), {100, 50, 1});
    EXPECT_FLOAT_EQ(camera_->Aspect(), 2);
}

TEST_F(CameraTest, ATargetTextureIsTheViewAndChangesFollow) {
    camera_->SetTargetTexture(std::make_shared<RenderTexture>(80, 40));
    EXPECT_EQ(camera_->PixelWidth(), 80);
    EXPECT_EQ(camera_->PixelHeight(), 40);
    ExpectNear(camera_->WorldToScreenPoint({7, 2, 0}), {60, 40, 10});  // 5 pixels a unit

    // Clearing the target returns the view to the 400 × 200 screen. Size 2 then gives 50 pixels a
    // unit, so {1, 1} lands 50 pixels from the centre.
    camera_->SetTargetTexture(nullptr);
    camera_->SetOrthographicSize(2);
    camera_->GetGameObject().SetPosition({0, 0, -10});
    ExpectNear(camera_->WorldToScreenPoint({1, 1, 0}), {250, 150, 10});
    EXPECT_EQ(camera_->PixelWidth(), 400);

    // A size of zero shows one unit a pixel rather than dividing by it.
    camera_->SetOrthographicSize(0);
    ExpectNear(camera_->WorldToScreenPoint({1, 1, 0}), {201, 101, 10});
}

}  // namespace
}  // namespace Platform::Engine
