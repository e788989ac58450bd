/*
 * Checks where CameraMovementService leaves the camera, how it moves over stepped frames and when
 * its callback fires. The fixture registers a camera, a background and a config, so targets follow
 * from the picture's world units and the camera's base size. Tests start a move or jump, step some
 * frames, then look at position, size or callback count, in some cases after interrupting the move
 * with another call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundTemplates.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "game/shell/camera/CameraMovementService.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

using Platform::Engine::Vector3;

// The camera at (1, 2, -10) with size 5 over a 20 × 40 background picture; linear presets.
class CameraMovementServiceTest : public Tests::GameFixture {
protected:
    void InstallProject(Context& context) override {
        auto& object = Platform::Engine::GameObject::Create("Main Camera");
        object.SurviveSceneLoads();
        camera_ = &object.AddComponent<Platform::Engine::Camera>();
        // This size and the position below are set before the service is registered; the tests
        // expect resets to come back to exactly these.
        camera_->SetOrthographicSize(5);
        object.AddComponent<Platform::Engine::RectTransform>().SetLocalPosition({1, 2, -10});
        auto& holder = Platform::Engine::GameObject::Create("BackgroundHolder");
        holder.SurviveSceneLoads();
        background_ = &BackgroundTemplates::MakeViewHandler<BackgroundViewHandler>(holder, "BackgroundViewHandler", true);
        // A 20 × 40 picture: one pixel per world unit.
        background_->SetBackground(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Solid(20, 40), {0, 0, 20, 40},
                                                                    {0.5f, 0.5f}, 1.0f));
        config_.cameraOwlFocusOutPreset = {nullptr, nullptr, 0.5f, 0.5f};
        config_.instantCameraMovementPreset = {nullptr, nullptr, 0.0f, 0.0f};
        context.Register<Platform::Engine::Camera>().FromInstance(camera_);
        context.Register<BackgroundViewHandler>().FromInstance(background_);
        context.Register<AnimationConfig>().FromInstance(&config_);
        context.Register<CameraMovementService>().FromNew().NonLazy();
    }

    CameraMovementService& Service() { return Resolve<CameraMovementService>(); }
    Vector3 Position() const { return camera_->GetGameObject().GetComponent<Platform::Engine::RectTransform>()->LocalPosition(); }
    float Size() const { return camera_->OrthographicSize(); }

    Platform::Engine::Camera* camera_ = nullptr;
    BackgroundViewHandler* background_ = nullptr;
    AnimationConfig config_;
    const CameraMovementPreset oneSecond_{nullptr, nullptr, 1.0f, 1.0f};
};

TEST_F(CameraMovementServiceTest, TheCallbackRunsAtThirtyFivePercentOfTheMove) {
    int called = 0;
    // Zoom 2 gives size 5 / 2 = 2.5. The fraction 0.5 maps to x = (0.5 - 0.5) × 20 = 0, and z
    // keeps its -10.
    Service().AnimateCameraZoom(0.5f, 0.75f, 2.0f, oneSecond_, [&] { ++called; });
    StepFrames(20, 0.015);  // 0.30 s
    EXPECT_EQ(called, 0);
    StepFrames(4, 0.015);   // 0.36 s
    EXPECT_EQ(called, 1);
    EXPECT_LT(Position().y, 10.0f);  // still moving
    StepFrames(50, 0.015);
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(Size(), 2.5f);
    EXPECT_FLOAT_EQ(Position().x, 0.0f);
    EXPECT_FLOAT_EQ(Position().y, 10.0f);  // (0.75 - 0.5) × 40
    EXPECT_FLOAT_EQ(Position().z, -10.0f);
}

TEST_F(CameraMovementServiceTest, ANewMovementStopsTheOneInProgressAndStartsFromWhereItIs) {
    int first = 0;
    int second = 0;
    Service().AnimateCamera(3.0f, {11, 2, -10}, oneSecond_, [&] { ++first; });
    // On a linear path from 1 to 11, x is near 3 here. The first callback is due at 0.35 s, so it
    // has not run yet and must stay silent once the move is replaced.
    StepFrames(10, 0.02);  // 0.2 s
    const Vector3 reached = Position();
    EXPECT_GT(reached.x, 1.0f);
    EXPECT_LT(reached.x, 11.0f);
    Service().AnimateCameraReset([&] { ++second; });
    // A frame of zero length gives the new movement a chance to write its start value without
    // advancing, which would expose a jump.
    Step(0.0);
    EXPECT_FLOAT_EQ(Position().x, reached.x);
    StepFrames(60, 0.02);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(Position().x, 1.0f);
    EXPECT_FLOAT_EQ(Size(), 5.0f);
}

TEST_F(CameraMovementServiceTest, AnInstantResetStopsTheMovementAndItsCallback) {
    int called = 0;
    // Heads for size 5 / 1.25 = 4, x = (0.2 - 0.5) × 20 = -6 and y = -12, all different from the
    // start, so a move that survived the reset would show.
    Service().AnimateCameraZoom(0.2f, 0.2f, 1.25f, oneSecond_, [&] { ++called; });
    StepFrames(5, 0.02);
    Service().ResetCameraInstant();
    // Read with no frame in between, so the reset must take effect within the call. The 1.2 s
    // stepped below would be enough to finish the old move.
    EXPECT_FLOAT_EQ(Size(), 5.0f);
    EXPECT_FLOAT_EQ(Position().x, 1.0f);
    StepFrames(60, 0.02);
    EXPECT_EQ(called, 0);
    EXPECT_FLOAT_EQ(Position().y, 2.0f);
}

TEST_F(CameraMovementServiceTest, TheCentreAtZoomOneIsTheOriginWithTheBaseSize) {
    // Not the same as a reset: the centre at zoom one is x 0, y 0, while a reset returns to x 1, y
    // 2.
    Service().CameraZoomInstant(0.5f, 0.5f, 1.0f);
    StepFrames(2);
    EXPECT_FLOAT_EQ(Position().x, 0.0f);
    EXPECT_FLOAT_EQ(Position().y, 0.0f);
    EXPECT_FLOAT_EQ(Position().z, -10.0f);
    EXPECT_FLOAT_EQ(Size(), 5.0f);
}

}  // namespace
}  // namespace Game
