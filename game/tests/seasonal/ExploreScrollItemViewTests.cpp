#include "game/seasonal/ExploreScrollItemView.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;

// A portal item on a canvas, its parts under its first child as the gallery's template lays them.
class ExploreScrollItemViewTest : public Tests::GameFixture {
protected:
    ExploreScrollItemView& Portal() {
        Platform::Engine::Screen::SetResolution(390, 844);
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>().SetSizeDelta({390, 844});
        canvas.AddComponent<Platform::Engine::Canvas>();
        GameObject& object = GameObject::Create("Portal");
        object.SetParent(&canvas, false);
        object.AddComponent<RectTransform>().SetSizeDelta({200, 300});
        auto& portal = object.AddComponent<ExploreScrollItemView>();
        GameObject& target = GameObject::Create("Target");
        target.SetParent(&object, false);
        target.AddComponent<RectTransform>().SetSizeDelta({200, 300});
        const auto part = [&target](const char* name, Platform::Engine::Color color) -> Image& {
            GameObject& child = GameObject::Create(name);
            child.SetParent(&target, false);
            child.AddComponent<RectTransform>();
            Image& image = child.AddComponent<Image>();
            image.SetColor(color);
            return image;
        };
        portal.bgImage = &part("Picture", {1, 1, 1, 1});
        portal.borderImage = &part("Border", {0.2f, 0.4f, 0.6f, 0.25f});
        portal.innerGlowImage = &part("InnerGlow", {0.9f, 0.5f, 0.1f, 0.25f});
        portal.portalIdleMaterial = std::make_shared<Platform::Engine::Material>("PortalIdle");
        portal.portalIdleMaterial->SetFloat(ExploreScrollItemView::PORTAL_ALPHA, 1.0f);
        portal.particleMaterial = std::make_shared<Platform::Engine::Material>("Particles");
        portal.portalMeshRenderer = &target.AddComponent<Platform::Engine::MeshRenderer>();
        Step();
        return portal;
    }
};

// Set up at its start: the scaled part is its first child; the mesh draws with a copy of the idle
// material whose "_portalAlpha" is 0 (the shared material keeps its own), the particles' copy is
// clear white, the glow keeps its colour at alpha 0 and the border is clear white.
TEST_F(ExploreScrollItemViewTest, TheItemTakesItsOwnClearMaterialsAndClearsItsFrame) {
    ExploreScrollItemView& portal = Portal();
    ASSERT_NE(portal.Target(), nullptr);
    EXPECT_EQ(&portal.Target()->GetGameObject(), portal.GetGameObject().Children().front());
    ASSERT_NE(portal.portalMaterialInstance, nullptr);
    EXPECT_NE(portal.portalMaterialInstance, portal.portalIdleMaterial);
    EXPECT_EQ(portal.portalMaterialInstance->GetFloat(ExploreScrollItemView::PORTAL_ALPHA), 0.0f);
    EXPECT_EQ(portal.portalIdleMaterial->GetFloat(ExploreScrollItemView::PORTAL_ALPHA), 1.0f);
    EXPECT_EQ(portal.portalMeshRenderer->SharedMaterial(), portal.portalMaterialInstance);
    ASSERT_NE(portal.particleMaterialInstance, nullptr);
    EXPECT_NE(portal.particleMaterialInstance, portal.particleMaterial);
    EXPECT_EQ(portal.particleMaterialInstance->MainColor(), (Platform::Engine::Color{1, 1, 1, 0}));
    EXPECT_EQ(portal.innerGlowImage->GetColor(), (Platform::Engine::Color{0.9f, 0.5f, 0.1f, 0}));
    EXPECT_EQ(portal.borderImage->GetColor(), (Platform::Engine::Color{1, 1, 1, 0}));
}

// The goal by the distance from the middle: 1 inside the band of ±0.3, 0.8 two units beyond it,
// linear between; each frame closes the share frame time x 5 (at most all) of the gap.
TEST_F(ExploreScrollItemViewTest, TheScaleEasesTowardsItsGoalByTheDistanceFromTheMiddle) {
    ExploreScrollItemView& portal = Portal();
    struct Case {
        float x, goal;
    };
    for (const Case& c : {Case{0, 1}, Case{0.3f, 1}, Case{-0.3f, 1}, Case{1.3f, 0.9f}, Case{-1.3f, 0.9f}, Case{2.3f, 0.8f},
                          Case{-7, 0.8f}}) {
        EXPECT_NEAR(portal.GoalScale(c.x), c.goal, 1e-5f) << c.x;
    }
    struct Frame {
        float scale, goal, seconds, after;
    };
    for (const Frame& s : {Frame{0.8f, 1, 0.1f, 0.9f}, Frame{0.8f, 1, 0.3f, 1}, Frame{1, 0.8f, 0.02f, 0.98f}, Frame{0.9f, 1, 0, 0.9f}}) {
        EXPECT_NEAR(portal.EaseScale(s.scale, s.goal, s.seconds), s.after, 1e-5f) << s.scale << " " << s.seconds;
    }
    // In the scene's units: a portal 2.3 units right of the middle (84.4 pixels a unit) shrinks
    // towards 0.8, its own object's scale untouched.
    portal.GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition({2.3f * 84.4f, 0});
    EXPECT_NEAR(portal.TargetX(), 2.3f, 0.01f);
    for (int i = 0; i < 200; ++i) Step(0.02);
    EXPECT_NEAR(portal.Target()->LocalScale().x, 0.8f, 0.005f);
    EXPECT_FLOAT_EQ(portal.Target()->LocalScale().y, portal.Target()->LocalScale().x);
    EXPECT_FLOAT_EQ(portal.GetGameObject().LocalScale().x, 1.0f);
}

TEST_F(ExploreScrollItemViewTest, ASecondLoadedPictureLeavesTheFirst) {
    ExploreScrollItemView& portal = Portal();
    auto first = Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Solid(4, 4));
    auto second = Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Solid(4, 4));
    portal.OnSpriteLoaded(first);
    portal.OnSpriteLoaded(second);
    EXPECT_TRUE(portal.IsBgLoaded);
    EXPECT_EQ(portal.bgImage->GetSprite(), first);
}

}  // namespace
}  // namespace Game
