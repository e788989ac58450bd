/*
 * Checks three progress bars built by hand from engine objects: one that fills an image, one that
 * resizes a rectangle, and one that adds a glow strip and a material to the rectangle. Each test
 * wires up the parts, gives the bar its colours, starts an animation and then steps time in small
 * fixed slices to compare sizes, colours and callbacks at chosen moments. Callbacks add their
 * names to a shared list, so the tests can tell whether and in what order they ran.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/tests/support/GameFixture.h"
#include "game/ui/progress/GlowRectProgressBarView.h"
#include "game/ui/progress/ProgressBarView.h"
#include "game/ui/progress/RectProgressBarView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Listener = Lanmere::Tandrel::Listener<void()>;

class ProgressBarViewsTest : public Tests::GameFixture {
protected:
    // Wires the parts a prefab would supply. The fill starts at 0, so any later amount comes from
    // the bar's own animation.
    ProgressBarView& MakeFilled() {
        auto& object = GameObject::Create("Bar");
        object.AddComponent<RectTransform>();
        auto& bar = object.AddComponent<ProgressBarView>();
        bar.progressBarBGImage = &object.AddComponent<Image>();
        auto& fill = GameObject::Create("Fill");
        fill.AddComponent<RectTransform>().SetParent(&object);
        bar.progressBarImage = &fill.AddComponent<Image>();
        bar.progressBarImage->SetFillAmount(0);
        return bar;
    }
    RectProgressBarView& MakeRect() {
        auto& object = GameObject::Create("RectBar");
        object.AddComponent<RectTransform>();
        auto& bar = object.AddComponent<RectProgressBarView>();
        bar.progressBarBGImage = &object.AddComponent<Image>();
        auto& fill = GameObject::Create("Fill");
        bar.progressBarRt = &fill.AddComponent<RectTransform>();
        bar.progressBarRt->SetParent(&object);
        // Sets the full width before Initialize(), which takes it as the bar's 100 percent; all
        // later widths are shares of these 200.
        bar.progressBarRt->SetSizeDelta({200, 12});
        bar.progressBarImage = &fill.AddComponent<Image>();
        return bar;
    }
    // Captures the name by value, because the callback may run many frames after the caller's
    // string is gone.
    Listener Record(std::string name) {
        return Listener::FromCallable([this, name] { calls_.push_back(name); });
    }

    static constexpr ProgressBarColorData COLORS{{0.1f, 0.2f, 0.3f, 1}, {0, 0.5f, 0, 1}};
    std::vector<std::string> calls_;
};

TEST_F(ProgressBarViewsTest, AFullScaleFillWaitsASecondFlashesWhiteAndCallsBackAfterTheFlash) {
    auto& bar = MakeFilled();
    bar.SetColors(COLORS);
    // The image bar shows its background at alpha 0.5 although COLORS gives 1; the rectangle bars
    // keep the alpha they are given.
    EXPECT_EQ(bar.progressBarBGImage->GetColor(), (Color{0.1f, 0.2f, 0.3f, 0.5f}));
    EXPECT_EQ(bar.progressBarImage->GetColor(), COLORS.FillColor);

    bar.SetProgress(1.5f, 1, Record("done"));
    StepFrames(19, 0.05);   // 0.95 s: waiting
    EXPECT_FLOAT_EQ(bar.progressBarImage->FillAmount(), 0);
    StepFrames(9, 0.05);    // 1.4 s: filling, the flash done
    EXPECT_GT(bar.progressBarImage->FillAmount(), 0.1f);
    EXPECT_LT(bar.progressBarImage->FillAmount(), 1);
    // The fill stays white while it grows; its own colour returns only after the callback.
    EXPECT_EQ(bar.progressBarImage->GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_TRUE(calls_.empty());
    StepFrames(5, 0.05);    // 1.65 s: filled, called back, tinting back
    EXPECT_FLOAT_EQ(bar.progressBarImage->FillAmount(), 1);   // clamped
    EXPECT_EQ(calls_, (std::vector<std::string>{"done"}));
    // Half a second more for the tint to settle, hence the small tolerance on the colour.
    StepFrames(10, 0.05);
    const Color settled = bar.progressBarImage->GetColor();
    EXPECT_NEAR(settled.r, 0, 1e-4f);
    EXPECT_NEAR(settled.g, 0.5f, 1e-4f);
}

TEST_F(ProgressBarViewsTest, OtherScalesStretchTheFillWithoutAFlashAndNoColoursMeansNoAnimation) {
    auto& bare = MakeFilled();
    // Without SetColors() the callback runs inside this very call and the fill never moves, so a
    // caller waiting on it isn't left hanging.
    bare.SetProgress(0.5f, 1, Record("at once"));
    EXPECT_EQ(calls_, (std::vector<std::string>{"at once"}));
    StepFrames(40, 0.05);
    EXPECT_FLOAT_EQ(bare.progressBarImage->FillAmount(), 0);

    auto& bar = MakeFilled();
    bar.SetColors(COLORS);
    bar.SetProgress(0.5f, 2, Record("half"));
    StepFrames(30, 0.05);   // 1.5 s: 0.5 s into a 1.2 s fill
    EXPECT_GT(bar.progressBarImage->FillAmount(), 0.05f);
    EXPECT_LT(bar.progressBarImage->FillAmount(), 0.45f);
    const Color mid = bar.progressBarImage->GetColor();
    EXPECT_NEAR(mid.r, 0, 1e-4f);   // no white
    // One second of waiting and 1.2 s of filling end at 2.2 s, just before this point.
    StepFrames(15, 0.05);   // 2.25 s
    EXPECT_FLOAT_EQ(bar.progressBarImage->FillAmount(), 0.5f);
    EXPECT_EQ(calls_.size(), 2u);

    // A new animation completes the running one at once.
    bar.SetProgress(0.9f, 1, Record("first"));
    // Starting the second animation jumps the fill to the first one's target, 0.9, and runs its
    // callback before the new one begins its wait. No callback is lost when animations overlap.
    bar.SetProgress(0.2f, 1, Record("second"));
    EXPECT_FLOAT_EQ(bar.progressBarImage->FillAmount(), 0.9f);
    EXPECT_EQ(calls_.back(), "first");
    StepFrames(40, 0.05);
    EXPECT_FLOAT_EQ(bar.progressBarImage->FillAmount(), 0.2f);
    EXPECT_EQ(calls_.back(), "second");
}

TEST_F(ProgressBarViewsTest, TheRectBarClampsAnimatedProgressButNotOverrides) {
    auto& bar = MakeRect();
    // 0.25 of the full 200 gives 50, set at once without an animation.
    bar.Initialize({COLORS, 0.25f});
    EXPECT_FLOAT_EQ(bar.ProgressBarWidth(), 200);
    EXPECT_FLOAT_EQ(bar.progressBarRt->SizeDelta().x, 50);
    EXPECT_EQ(bar.ProgressBarBGImage()->GetColor(), COLORS.BackgroundColor);
    EXPECT_EQ(bar.ProgressBarImage()->GetColor(), COLORS.FillColor);

    // Below zero counts as zero. The 12 slices make 0.6 s, past the 0.5 s duration; the height
    // must stay at 12, as only the width carries progress.
    bar.SetProgress(-0.2f, 0.5f, Record("empty"));
    StepFrames(12, 0.05);
    EXPECT_FLOAT_EQ(bar.progressBarRt->SizeDelta().x, 0);
    EXPECT_FLOAT_EQ(bar.progressBarRt->SizeDelta().y, 12);
    EXPECT_EQ(calls_, (std::vector<std::string>{"empty"}));

    // An override applies at once and isn't clamped: 1.2 x 200 = 240, wider than the full bar.
    bar.OverrideProgress(1.2f);
    EXPECT_FLOAT_EQ(bar.progressBarRt->SizeDelta().x, 240);

    // Both ends are clamped: the start of -1 shows as 0 straight away, and the target of 3 stops
    // at the full 200.
    bar.SetProgressFrom(-1, 3, 0.5f);
    EXPECT_FLOAT_EQ(bar.progressBarRt->SizeDelta().x, 0);
    StepFrames(12, 0.05);
    EXPECT_FLOAT_EQ(bar.progressBarRt->SizeDelta().x, 200);

    // The three-argument form is not supported by the plain rectangle bar and throws instead of
    // being ignored.
    EXPECT_THROW(bar.OverrideProgress(0.5f, 100, 0), std::logic_error);
}

// The glow bar: its strip is the bar's width times the progress plus 9 on each side; coloured, it
// draws with its own instance of the template material; the edge ("_MaxX") moves with the fill
// only where the material has it, the rest of the animation runs all the same.
TEST_F(ProgressBarViewsTest, TheGlowBarsStripAndEdgeFollowTheFillWhereItsMaterialHasAnEdge) {
    for (const bool edge : {true, false}) {
        auto& object = GameObject::Create("GlowBar");
        object.AddComponent<RectTransform>();
        auto& bar = object.AddComponent<GlowRectProgressBarView>();
        bar.progressBarBGImage = &object.AddComponent<Image>();
        auto& fill = GameObject::Create("Fill");
        bar.progressBarRt = &fill.AddComponent<RectTransform>();
        bar.progressBarRt->SetParent(&object);
        bar.progressBarRt->SetSizeDelta({200, 12});
        bar.progressBarImage = &fill.AddComponent<Image>();
        auto& glow = GameObject::Create("Glow");
        bar.glowRectTransform = &glow.AddComponent<RectTransform>();
        bar.glowRectTransform->SetParent(&object);
        bar.glowRectTransform->SetSizeDelta({10, 30});
        bar.glowImage = &glow.AddComponent<Image>();
        bar.glowImage->SetColor({1, 1, 1, 0});
        auto material = std::make_shared<Platform::Engine::Material>("GradientBar");
        // Setting the value is what gives the material its edge property; the second round leaves
        // it out.
        if (edge) material->SetFloat("_MaxX", 0);
        bar.gradientProgressBarMaterial = material;
        bar.Initialize({COLORS, 0.5f});
        // 0.5 x 200 + 2 x 9 = 118. The strip's height stays as it was set.
        EXPECT_FLOAT_EQ(bar.glowRectTransform->SizeDelta().x, 118);
        EXPECT_FLOAT_EQ(bar.glowRectTransform->SizeDelta().y, 30);
        ASSERT_NE(bar.ProgressBarGlowMaterial(), nullptr);
        // Colouring the shared template itself would change every bar that uses it.
        EXPECT_NE(bar.ProgressBarGlowMaterial().get(), material.get());   // its own instance
        EXPECT_EQ(bar.ProgressBarGlowMaterial()->GetColor("_Color1"), COLORS.FillColor);
        EXPECT_EQ(bar.progressBarBGImage->GetColor(), COLORS.BackgroundColor);   // alpha as given

        auto& tip = GameObject::Create("Tip");
        tip.SetActive(false);
        // Both rounds run in one fixture, so the first round's callback must be cleared away.
        calls_.clear();
        // The last two numbers scale and shift the edge: 0.75 x 300 + 50 = 275. The tip is
        // switched on when the animation starts and off again at its end.
        bar.AnimateGlowProgressBar(0.75f, &tip, Record("Done"), 300, 50);
        Step(0.01);
        EXPECT_TRUE(tip.ActiveSelf());
        StepFrames(50, 0.01);
        EXPECT_GT(bar.glowImage->GetColor().a, 0.99f);   // glowing from 0.25 s
        StepFrames(50, 0.01);
        // About 1 s in, the fill has arrived: 0.75 x 200 = 150, and the strip is 150 + 18 = 168.
        EXPECT_FLOAT_EQ(bar.progressBarRt->SizeDelta().x, 150);
        EXPECT_FLOAT_EQ(bar.glowRectTransform->SizeDelta().x, 168);
        EXPECT_EQ(bar.ProgressBarGlowMaterial()->HasFloat("_MaxX"), edge);
        if (edge) {
            EXPECT_FLOAT_EQ(bar.ProgressBarGlowMaterial()->GetFloat("_MaxX"), 0.75f * 300 + 50);
        }
        // Reaching the target is not the end: the callback waits until the glow has faded out and
        // the tip is hidden.
        EXPECT_TRUE(calls_.empty());
        StepFrames(80, 0.01);
        EXPECT_FLOAT_EQ(bar.glowImage->GetColor().a, 0);
        EXPECT_FALSE(tip.ActiveSelf());
        EXPECT_EQ(calls_, (std::vector<std::string>{"Done"}));
    }
}

}  // namespace
}  // namespace Game
