#include "game/presentation/BaseBackgroundViewHandler.h"

#include <gtest/gtest.h>

#include "game/presentation/BackgroundTemplates.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/BirdAnimationController.h"
#include "game/presentation/FogAnimationController.h"
#include "game/shell/events/EarlyTutorialIntroAnimationFinishedEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Random.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;

// A main background handler on a kept object, prepared without services, and an end screen's
// portal mask (a UI image) handed to it.
class BaseBackgroundViewHandlerTest : public Tests::GameFixture {
protected:
    BaseBackgroundViewHandlerTest() {
        Step();
        auto& holder = GameObject::Create("Backgrounds");
        handler_ = &BackgroundTemplates::MakeViewHandler<BackgroundViewHandler>(holder, "BackgroundViewHandler", true);
        handler_->InitializeViewHandler(nullptr, nullptr, nullptr, nullptr);
        auto& maskObject = GameObject::Create("Mask");
        maskObject.AddComponent<Platform::Engine::RectTransform>();
        mask_ = &maskObject.AddComponent<Platform::Engine::Image>();
        handler_->SetPortalMaskReferenceSpriteRenderer(mask_);
    }

    void StepFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.02) Step(0.02);
    }
    GameObject& Idle() { return *handler_->PortalIdleVFXObject(); }

    BackgroundViewHandler* handler_ = nullptr;
    Platform::Engine::Image* mask_ = nullptr;
};

TEST_F(BaseBackgroundViewHandlerTest, APictureShowsOnBothRenderersOnTheBackgroundLayer) {
    auto picture = Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Solid(20, 40));
    handler_->SetBackground(picture);
    EXPECT_EQ(handler_->BackgroundSpriteRenderer()->GetSprite(), picture);
    EXPECT_EQ(handler_->backgroundSpriteRendererClone->GetSprite(), picture);
    EXPECT_EQ(handler_->BackgroundSpriteRenderer()->SortingLayerName(), "Background");
    EXPECT_EQ(handler_->backgroundSpriteRendererClone->SortingLayerName(), "Background");
    // The idle effect starts hidden with its own material copy at alpha 0.
    EXPECT_FALSE(Idle().ActiveSelf());
    ASSERT_NE(handler_->PortalIdleMaterialInstance(), nullptr);
    EXPECT_NE(handler_->PortalIdleMaterialInstance(), handler_->portalIdleVFXMaterial);
    EXPECT_EQ(handler_->PortalIdleMaterialInstance()->GetFloat("_portalAlpha"), 0.0f);
}

TEST_F(BaseBackgroundViewHandlerTest, AfterTheLastLevelTheIdleFadeAlsoHidesTheMaskWithinAFifthOfASecond) {
    handler_->PortalIdleFadeInAnimation();
    StepFor(0.6);
    EXPECT_TRUE(Idle().ActiveSelf());
    handler_->PortalIdleFadeAnimation(0.0f, true, false);
    StepFor(0.22);
    EXPECT_FLOAT_EQ(mask_->GetColor().a, 0.0f);
    StepFor(0.4);
    EXPECT_FALSE(Idle().ActiveSelf());   // faded to 0: hidden at the end
    EXPECT_FLOAT_EQ(handler_->PortalIdleMaterialInstance()->GetFloat("_portalAlpha"), 0.0f);

    // Not after the last level: the mask stays.
    mask_->SetColor({1, 1, 1, 1});
    handler_->PortalIdleFadeAnimation(0.5f, false, false);
    StepFor(0.6);
    EXPECT_FLOAT_EQ(mask_->GetColor().a, 1.0f);
    EXPECT_TRUE(Idle().ActiveSelf());
}

TEST_F(BaseBackgroundViewHandlerTest, AnInstantIdleFadeKeepsTheIdleObjectsVisibility) {
    handler_->PortalIdleFadeAnimation(0.0f, false, true);
    StepFor(0.1);
    EXPECT_FALSE(Idle().ActiveSelf());
    handler_->PortalIdleFadeInAnimation();
    handler_->PortalIdleFadeAnimation(0.0f, false, true);
    StepFor(0.6);
    EXPECT_TRUE(Idle().ActiveSelf());
    handler_->ForcePortalIdleVFXClose();
    EXPECT_FALSE(Idle().ActiveSelf());
}

// The portal change runs through the portal background animation: the set-up lays a shown copy of
// the picture (kept in bgPool) over the picture, which shrinks to 0.43, and gives the end screen's
// mask the mask material and its fade to 0.003 after 3 s; the opening grows the picture to 0.47 by
// 0.5 s and back to 1 by 0.92 s while the mask and the copy grow to 4.2 from 0.5 s to 2.7 s, and
// its end removes the copy.
TEST_F(BaseBackgroundViewHandlerTest, APortalChangeRunsThroughThePortalBackgroundAnimation) {
    handler_->SetBackground(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Solid(20, 40)));
    GameObject& picture = handler_->BackgroundSpriteRenderer()->GetGameObject();
    handler_->InitializeBackgroundChange();
    ASSERT_EQ(handler_->bgPool.size(), 1u);
    GameObject& copy = *handler_->bgPool.back();
    const Platform::Engine::ObjectRef<GameObject> copyRef(copy);
    auto* copyRenderer = copy.GetComponent<Platform::Engine::SpriteRenderer>();
    ASSERT_NE(copyRenderer, nullptr);
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_EQ(copy.Parent(), handler_->GetGameObject().Parent());
    EXPECT_GT(copyRenderer->SortingOrder(), handler_->BackgroundSpriteRenderer()->SortingOrder());
    EXPECT_FLOAT_EQ(picture.LocalScale().x, 0.43f);
    EXPECT_EQ(mask_->GetMaterial(), handler_->portalMaskMaterial);
    StepFor(3.2);
    EXPECT_NEAR(mask_->GetColor().a, 0.003f, 1e-4);
    // A picture arriving meanwhile keeps the change's scale.
    handler_->SetBackground(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Solid(20, 40)));
    EXPECT_FLOAT_EQ(picture.LocalScale().x, 0.43f);

    Platform::Tween::Sequence opening = handler_->OpenBackgroundChangeAnimation();
    EXPECT_FLOAT_EQ(opening.Duration(), BaseBackgroundViewHandler::PORTAL_OPENING_DURATION);
    StepFor(0.5);
    EXPECT_NEAR(picture.LocalScale().x, 0.47f, 0.005f);
    EXPECT_FLOAT_EQ(mask_->GetGameObject().LocalScale().x, 1.0f);
    StepFor(0.44);
    EXPECT_FLOAT_EQ(picture.LocalScale().x, 1.0f);
    EXPECT_GT(copy.LocalScale().x, 1.0f);
    EXPECT_LT(copy.LocalScale().x, 4.2f);
    ASSERT_EQ(handler_->bgPool.size(), 1u);
    StepFor(1.8);
    EXPECT_FLOAT_EQ(mask_->GetGameObject().LocalScale().x, 4.2f);
    EXPECT_TRUE(handler_->bgPool.empty());
    EXPECT_EQ(copyRef, nullptr);
}

// A bird flies from its authored x times 4.8 to the mirror point for 4.8 times its duration, and
// the same again after it was disabled and enabled.
TEST_F(BaseBackgroundViewHandlerTest, ABirdEnabledAgainFliesTheSamePath) {
    Platform::Engine::Random::InitState(7);
    auto& object = GameObject::Create("Bird");
    object.SetActive(false);
    object.SetLocalPosition({1.0f, 2.0f, 0.0f});
    auto& bird = object.AddComponent<BirdAnimationController>();
    bird.duration = 2.0f;
    bird.minInterval = 1.0f;
    bird.maxInterval = 3.0f;
    object.SetActive(true);
    EXPECT_FLOAT_EQ(bird.StartPosition().x, 4.8f);
    EXPECT_FLOAT_EQ(bird.TargetPosition().x, -4.8f);
    EXPECT_FLOAT_EQ(bird.TargetPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(bird.FlightDuration(), 9.6f);
    EXPECT_GE(bird.Interval(), 1.0f);
    EXPECT_LE(bird.Interval(), 3.0f);
    StepFor(4.8);
    EXPECT_NEAR(object.LocalPosition().x, 0.0f, 0.15f);   // halfway, at constant speed
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FLOAT_EQ(bird.StartPosition().x, 4.8f);
    EXPECT_FLOAT_EQ(bird.FlightDuration(), 9.6f);
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 4.8f);
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

// Without a tier that has fog (no tier record: none has) the fog is hidden and never moves.
class FogAnimationControllerTest : public Tests::GameFixture {
protected:
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        context.Register<FidelityService>().FromNew();
    }
};

TEST_F(FogAnimationControllerTest, OnATierWithoutFogTheFogStaysHiddenAndStill) {
    auto& object = GameObject::Create("Fog");
    auto& layer = GameObject::Create("Fog1");
    layer.SetParent(&object, false);
    layer.SetLocalPosition({1.0f, 0.0f, 0.0f});
    auto& fog = object.AddComponent<FogAnimationController>();
    fog.fog1Rt = &layer;
    MakeScene([&](Context& context) {
        EventRegistration::Register(context, EventScope::TutorialLevel);
        context.Register<FogAnimationController>().FromInstance(&fog).NonLazy();
    });
    EXPECT_FALSE(object.ActiveSelf());
    Current().SendEvent(EarlyTutorialIntroAnimationFinishedEvent{}, nullptr);
    for (int i = 0; i < 100; ++i) Step(0.02);
    EXPECT_FLOAT_EQ(layer.LocalPosition().x, 1.0f);
}

}  // namespace
}  // namespace Game
