// The effect shaders' looks drawn from their materials' values: the wheel glow, the ripple's ring,
// the trail's light, the portal's alpha and the reveal, probed on off-screen frames.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/tests/support/EngineFixture.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Platform::Engine {
namespace {

using Tests::RenderOffscreen;
using Tests::ScreenPixel;

// A 200 × 200 screen with one overlay canvas; the looked-at image is 100 × 100 in its middle, so a
// radius r of its unit square lies 100 · r pixels from the screen's centre (100, 100).
class MaterialLookTest : public Tests::EngineFixture {
protected:
    MaterialLookTest() {
        App().Start();
        Screen::SetResolution(200, 200);
        canvas_ = &GameObject::Create("Canvas");
        canvas_->AddComponent<Canvas>();
        Step();
    }

    Image& LookedAt(Color color, std::shared_ptr<Material> material) {
        Image& image = Tests::MakeImage(*canvas_, {50, 50, 100, 100}, color);
        image.SetSprite(Sprite::Create(Texture2D::Circle(64)));
        image.SetMaterial(std::move(material));
        return image;
    }

    // The pixel at `radius` (of the image's unit square) right of the middle.
    static Color32 AtRadius(const Texture2D& frame, float radius) {
        return ScreenPixel(frame, 100 + static_cast<int>(std::lround(radius * 100)), 100);
    }

    GameObject* canvas_ = nullptr;
};

// The combo's material values as the wheel's stages leave them.
struct WheelValues {
    const char* name;
    float softness, outlineWidth, outlineAlpha, innerWidth, glowPower, innerAlpha, emission;
};

std::shared_ptr<Material> WheelMaterial(const WheelValues& v) {
    auto material = std::make_shared<Material>("WheelCombo");
    material->SetBlend(BlendMode::Additive);
    material->SetFloat("_WheelRadius", 0.435f);
    material->SetFloat("_WheelSoftness", v.softness);
    material->SetFloat("_WheelOutlineWidth", v.outlineWidth);
    material->SetFloat("_WheelOutlineAlpha", v.outlineAlpha);
    material->SetFloat("_WheelInnerWidth", v.innerWidth);
    material->SetFloat("_GlowPowerModifier", v.glowPower);
    material->SetFloat("_WheelInnerAlpha", v.innerAlpha);
    material->SetFloat("_EmissionMultiplier", v.emission);
    material->SetFloat("_BreathingPower", 0);
    material->SetFloat("_BreathingFrequency", 0);
    material->SetColor("_WheelColor", {0, 1, 0, 1});
    material->SetColor("_WheelOutlineColor", {1, 0, 0, 1});
    return material;
}

// The initial values and a lost combo (the emission kept) show nothing; a stage shows its red
// outline at the rim, its green inner glow inside it and its halo, in the image's white, beyond it;
// the middle of the wheel and the space past the halo stay as they were.
TEST_F(MaterialLookTest, TheWheelGlowShowsItsStageAndNothingAtRestOrAfterALoss) {
    const WheelValues rest{"rest", 1, 0, 0, 0, 1, 0, 0};
    const WheelValues lost{"lost", 1, 0, 0, 0, 1, 0, 2.5f};
    const WheelValues stage{"stage", 21, 0.117f, 0.5f, 15, 0.6f, 0.6f, 2.5f};
    for (const WheelValues& values : {rest, lost}) {
        LookedAt({1, 1, 1, 0.35f}, WheelMaterial(values));
        auto frame = RenderOffscreen();
        for (float radius : {0.0f, 0.3f, 0.41f, 0.45f, 0.55f}) {
            const Color32 pixel = AtRadius(*frame, radius);
            EXPECT_EQ(pixel.r + pixel.g + pixel.b, 0) << values.name << " at " << radius;
        }
        GameObject::DestroyImmediate(*canvas_->Children().back());
    }
    LookedAt({1, 1, 1, 0.35f}, WheelMaterial(stage));
    auto frame = RenderOffscreen();
    const Color32 outline = AtRadius(*frame, 0.42f);   // the outline: 0.0585 inside the rim at 0.435
    EXPECT_NEAR(outline.r, 255 * 0.5f * 0.35f, 3);      // its alpha times the image's
    const Color32 inner = AtRadius(*frame, 0.34f);     // the inner glow: 0.15 inside the rim, no outline
    EXPECT_EQ(inner.r, 0);
    EXPECT_GT(inner.g, 20);
    EXPECT_LT(inner.g, AtRadius(*frame, 0.4f).g) << "brighter towards the rim";
    const Color32 halo = AtRadius(*frame, 0.45f);      // the halo: 0.1667 beyond the rim
    EXPECT_GT(halo.b, 60);
    EXPECT_EQ(halo.r, halo.b);
    EXPECT_GT(halo.b, AtRadius(*frame, 0.58f).b) << "fainter outwards";
    EXPECT_EQ(AtRadius(*frame, 0.62f).b, 0);
    EXPECT_EQ(AtRadius(*frame, 0.1f).g, 0);
}

// The breathing scales the rim: a quarter period in, the outline lies 1 + power further out.
TEST_F(MaterialLookTest, TheWheelBreathesWithItsPowerAndFrequency) {
    auto material = WheelMaterial({"outline", 1, 0.1f, 1, 0, 1, 0, 1});
    material->SetFloat("_BreathingPower", 0.1f);
    material->SetFloat("_BreathingFrequency", 0.25f);
    LookedAt({1, 1, 1, 1}, material);
    const float outlineAt = 0.41f;   // the outline: 0.05 inside the rim at 0.435
    EXPECT_GT(AtRadius(*RenderOffscreen(), outlineAt).r, 200) << "at rest";
    Step(1.0);   // sin(2π · 0.25 · 1) = 1
    auto frame = RenderOffscreen();
    EXPECT_EQ(AtRadius(*frame, outlineAt).r, 0);
    EXPECT_GT(AtRadius(*frame, outlineAt * 1.1f).r, 200);
}

// The ripple's border width: the whole disc at 1, a ring of that share of the radius below, nothing
// at 0.
TEST_F(MaterialLookTest, TheRipplesBorderWidthThinsItsDiscToARing) {
    auto material = std::make_shared<Material>("Ripple");
    LookedAt({1, 1, 1, 1}, material);
    struct Case {
        float border;
        bool middle, halfway, nearRim;
    };
    for (const Case& c : {Case{1, true, true, true}, Case{0.4f, false, false, true}, Case{0.7f, false, true, true},
                          Case{0, false, false, false}}) {
        material->SetFloat("_BorderWidth", c.border);
        auto frame = RenderOffscreen();
        EXPECT_EQ(AtRadius(*frame, 0).r > 200, c.middle) << c.border;
        EXPECT_EQ(AtRadius(*frame, 0.25f).r > 200, c.halfway) << c.border;
        EXPECT_EQ(AtRadius(*frame, 0.45f).r > 200, c.nearRim) << c.border;
        EXPECT_EQ(AtRadius(*frame, 0.55f).r, 0) << c.border;
    }
}

// A trail whose own colour is clear black shows only through "_AnimColor": not at 0, its material's
// colour at 1, brightest at its head and fading to its tail.
TEST_F(MaterialLookTest, AnAnimatedTrailLightsFromItsHead) {
    GameObject& object = GameObject::Create("Trail");
    object.SetParent(canvas_);
    auto& line = object.AddComponent<LineRenderer>();
    std::vector<Vector3> points;   // the head on the right
    for (int x = 180; x >= 20; x -= 10) points.push_back({static_cast<float>(x), 100, 0});
    line.SetPositions(points);
    line.startWidth = line.endWidth = 10;
    line.startColor = line.endColor = {0, 0, 0, 0};
    auto material = std::make_shared<Material>("Trail");
    material->SetBlend(BlendMode::Additive);
    material->SetMainColor({0, 0, 1, 1});
    material->SetFloat("_AnimColor", 0);
    line.SetSharedMaterial(material);
    auto dark = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*dark, 170, 100).b, 0);
    material->SetFloat("_AnimColor", 1);
    auto lit = RenderOffscreen();
    const int head = ScreenPixel(*lit, 170, 100).b, middle = ScreenPixel(*lit, 100, 100).b, tail = ScreenPixel(*lit, 30, 100).b;
    EXPECT_GT(head, 200);
    EXPECT_GT(head, middle + 60);
    EXPECT_GT(middle, tail + 60);
    EXPECT_EQ(ScreenPixel(*lit, 170, 100).r, 0);
    material->SetFloat("_AnimColor", 0.5f);
    EXPECT_NEAR(ScreenPixel(*RenderOffscreen(), 170, 100).b, head / 2, 12);
}

// The portal's "_portalAlpha" multiplies the alpha as the other alpha multipliers do.
TEST_F(MaterialLookTest, ThePortalAlphaFadesWhatItsMaterialDraws) {
    auto material = std::make_shared<Material>("PortalIdle");
    material->SetFloat("_portalAlpha", 0.5f);
    Tests::MakeImage(*canvas_, {0, 0, 50, 50}, {1, 0, 0, 1}).SetMaterial(material);
    EXPECT_NEAR(ScreenPixel(*RenderOffscreen(), 25, 25).r, 128, 2);
    material->SetFloat("_portalAlpha", 0);
    EXPECT_EQ(ScreenPixel(*RenderOffscreen(), 25, 25).r, 0);
}

// "_RevealValue" shows the image from its bottom edge up to the threshold and fades it over the next
// half of its height: nothing at −0.5, the whole image at 1, a solid bottom, a faded middle and a
// clear top between. The image spans screen rows 50 to 149 counted up, its bottom edge at row 50.
TEST_F(MaterialLookTest, TheRevealShowsTheImageUpToItsThreshold) {
    auto material = std::make_shared<Material>("Reveal");
    Tests::MakeImage(*canvas_, {50, 50, 100, 100}, {1, 0, 0, 1}).SetMaterial(material);
    auto red = [](float height) {
        return ScreenPixel(*RenderOffscreen(), 100, 50 + static_cast<int>(std::lround(height * 100))).r;
    };
    struct Case {
        float value, height;
        int low, high;
    };
    for (const Case& c : {Case{-0.5f, 0.02f, 0, 0}, Case{-0.5f, 0.98f, 0, 0}, Case{0, 0.02f, 200, 255}, Case{0.2f, 0.1f, 255, 255},
                          Case{0.2f, 0.45f, 60, 200}, Case{0.2f, 0.75f, 0, 0}, Case{1, 0.02f, 255, 255}, Case{1, 0.98f, 255, 255}}) {
        material->SetFloat("_RevealValue", c.value);
        const int shown = red(c.height);
        EXPECT_GE(shown, c.low) << c.value << " at " << c.height;
        EXPECT_LE(shown, c.high) << c.value << " at " << c.height;
    }
    // The fade falls upwards through the edge.
    material->SetFloat("_RevealValue", 0.2f);
    EXPECT_GT(red(0.3f), red(0.6f));
}

// A growing plant stage: "_Progress" reveals from the bottom over a narrow edge (−0.15 shows nothing,
// 1 the whole image); "_Opacity" and "_FillAlpha" fade what the material draws, "_RevealColorLerp"
// pales it.
TEST_F(MaterialLookTest, TheGrowthProgressRevealsFromTheBottomAndTheOpacityAndRevealColourShowOnIt) {
    auto material = std::make_shared<Material>("Plant");
    Tests::MakeImage(*canvas_, {50, 50, 100, 100}, {0.5f, 0.25f, 0, 1}).SetMaterial(material);
    auto at = [](float height) { return ScreenPixel(*RenderOffscreen(), 100, 50 + static_cast<int>(std::lround(height * 100))); };
    struct Case {
        float progress, height;
        int low, high;
    };
    for (const Case& c : {Case{-0.15f, 0.02f, 0, 0}, Case{-0.15f, 0.5f, 0, 0}, Case{0.5f, 0.3f, 120, 135}, Case{0.5f, 0.8f, 0, 0},
                          Case{1, 0.98f, 120, 135}}) {
        material->SetFloat("_Progress", c.progress);
        const int shown = at(c.height).r;
        EXPECT_GE(shown, c.low) << c.progress << " at " << c.height;
        EXPECT_LE(shown, c.high) << c.progress << " at " << c.height;
    }
    material->SetFloat("_Progress", 1);
    material->SetFloat("_RevealColorLerp", 1);
    EXPECT_GT(at(0.5f).r, 200) << "pale before its colours come";
    material->SetFloat("_RevealColorLerp", 0);
    for (const char* fade : {"_Opacity", "_FillAlpha"}) {
        material->SetFloat(fade, 0);
        EXPECT_EQ(at(0.5f).r, 0) << fade;
        material->SetFloat(fade, 1);
    }
    EXPECT_GE(at(0.5f).r, 120);
}

}  // namespace
}  // namespace Platform::Engine
