/*
 * Checks the panels lent to views for fading: where a panel is placed, which alpha it starts from,
 * how its fades run, how the pools lend and take back, and how the canvas order is set and
 * reverted. A test that looks at colours sets the panel colour first, asks the provider for a
 * fade, then steps frames and reads the colour off the panel's image. The provider, both pools and
 * the colour source are resolved from the one scene built in the fixture's constructor, so they
 * share their state within a test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/tests/support/PopupFixture.h"
#include "game/ui/fade/FadeProvider.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/fade/FadeViewController.h"

namespace Game::Tests {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;

// A fade provider in a scene with its pools; requests are made for views under one parent.
class FadeProviderTest : public PopupFixture {
protected:
    FadeProviderTest() {
        // The installer stays empty because the provider, the pools and the colour source already
        // come with the fixture.
        PopupScene([](Context&) {});
        parent_ = &GameObject::Create("Parent");
        parent_->AddComponent<Platform::Engine::RectTransform>();
    }

    Platform::Engine::Component& NewView(const char* name = "View") {
        GameObject& view = GameObject::Create(name);
        view.SetParent(parent_);
        return view.AddComponent<Platform::Engine::RectTransform>();
    }
    // With the default initial alpha of 0 a panel starts invisible, unless its colour's own alpha
    // lies within the tolerance of 0.
    FadeViewController* Request(Platform::Engine::Component& view, float initialAlpha = 0.0f) {
        return Resolve<FadeProvider>().RequestFade(view, this, initialAlpha, ColorType::FadePanel);
    }
    void FadeColor(Color color) { Resolve<Tests::FixedColorSource>().Set(ColorType::FadePanel, color); }
    static Color Shown(FadeViewController* fade) { return fade->FadeView()->FadeImage()->GetColor(); }

    GameObject* parent_ = nullptr;
};

TEST_F(FadeProviderTest, APanelLiesJustBeforeItsViewAndFadesInFromZeroToTheSetsAlpha) {
    FadeColor({0.2f, 0.3f, 0.4f, 0.6f});
    NewView("Before");
    auto& view = NewView();
    NewView("After");
    FadeViewController* fade = Request(view);

    GameObject& panel = fade->FadeView()->GetGameObject();
    EXPECT_EQ(panel.Parent(), parent_);
    // Before, View and After had the indices 0, 1 and 2. The panel goes in at 1 and pushes the
    // view to 2.
    EXPECT_EQ(panel.SiblingIndex() + 1, view.GetGameObject().SiblingIndex());
    EXPECT_EQ(parent_->Children().at(0)->Name(), "Before");
    EXPECT_TRUE(panel.ActiveInHierarchy());
    EXPECT_EQ(Shown(fade), (Color{0.2f, 0.3f, 0.4f, 0.0f}));
    // The image is at 0 while the controller already holds 0.6, the alpha at which the fade in
    // ends.
    EXPECT_FLOAT_EQ(fade->PrimaryAlpha(), 0.6f);

    fade->AnimatePanelFadeIn(0.3f, Platform::Tween::Ease::Linear);
    // 30 frames are 0.5 s, enough for the 0.3 s tween, which needs 18.
    StepFrames(30);
    EXPECT_EQ(Shown(fade), (Color{0.2f, 0.3f, 0.4f, 0.6f}));
    fade->AnimatePanelFadeOut(0.3f, Platform::Tween::Ease::Linear);
    StepFrames(30);
    EXPECT_FLOAT_EQ(Shown(fade).a, 0.0f);
    // Already at 0: the fade out changes nothing.
    fade->AnimatePanelFadeOut(0.3f, Platform::Tween::Ease::Linear);
    StepFrames(10);
    EXPECT_FLOAT_EQ(Shown(fade).a, 0.0f);
}

struct InitialCase {
    float colourAlpha;
    float initialAlpha;
    float startsAt;
};
class FadeInitialAlphaTest : public FadeProviderTest, public testing::WithParamInterface<InitialCase> {};

// The requested alpha is taken unless it lies more than the tolerance (0.005) away from the initial.
TEST_P(FadeInitialAlphaTest, ThePanelStartsAtTheInitialAlphaUnlessWithinTheTolerance) {
    FadeColor({0, 0, 0, GetParam().colourAlpha});
    FadeViewController* fade = Request(NewView(), GetParam().initialAlpha);
    EXPECT_FLOAT_EQ(Shown(fade).a, GetParam().startsAt);
}
// 0.004 is within 0.005 of 0, so the panel starts at 0.004, while 0.006 is too far and it starts
// at 0. Likewise 0.5 lies 0.003 from 0.497 and is kept, but against 1 the initial alpha wins.
INSTANTIATE_TEST_SUITE_P(Alphas, FadeInitialAlphaTest,
                         testing::Values(InitialCase{0.6f, 0.0f, 0.0f}, InitialCase{0.004f, 0.0f, 0.004f},
                                         InitialCase{0.006f, 0.0f, 0.0f}, InitialCase{0.5f, 0.497f, 0.5f},
                                         InitialCase{0.5f, 1.0f, 1.0f}));

TEST_F(FadeProviderTest, TheScenesPoolsKeepThreeAndAFourthRequestMakesAFourthPanel) {
    auto& panels = Resolve<FadeViewPool>();
    auto& controllers = Resolve<FadePool>();
    EXPECT_EQ(panels.AllObjects().size(), 3u);
    EXPECT_EQ(controllers.AllObjects().size(), 3u);

    std::vector<FadeViewController*> lent;
    // Three requests use up what the pools hold at the start, and the fourth makes both of them
    // grow.
    for (int i = 0; i < 4; ++i) lent.push_back(Request(NewView()));
    EXPECT_EQ(panels.AllObjects().size(), 4u);
    EXPECT_EQ(controllers.AllObjects().size(), 4u);
    EXPECT_TRUE(panels.InactiveItems().empty());
    // Each pair is compared once, since two views sharing a panel would fade each other.
    for (std::size_t i = 0; i < lent.size(); ++i) {
        for (std::size_t j = i + 1; j < lent.size(); ++j) EXPECT_NE(lent[i]->FadeView(), lent[j]->FadeView());
    }

    for (FadeViewController* fade : lent) Resolve<FadeProvider>().DismissFade(fade);
    EXPECT_EQ(panels.InactiveItems().size(), 4u);
    EXPECT_EQ(controllers.InactiveItems().size(), 4u);
    // A dismissed controller still knows its panel, which is switched off and not destroyed.
    EXPECT_FALSE(lent[0]->FadeView()->GetGameObject().ActiveSelf());
    // A dismissal made twice by mistake does not queue the panel twice.
    Resolve<FadeProvider>().DismissFade(lent[0]);
    // A second entry would give 5 here, and the same panel could then be lent to two views.
    EXPECT_EQ(panels.InactiveItems().size(), 4u);
    EXPECT_EQ(controllers.InactiveItems().size(), 4u);
}

TEST_F(FadeProviderTest, TheCanvasTakesTheOrderWhileLentAndGoesBackToZero) {
    FadeViewController* fade = Request(NewView());
    fade->ActivateCanvas(100, "Popup");
    auto* canvas = fade->FadeView()->FadeCanvas();
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 100);
    fade->RevertFadeSortingOrder();
    EXPECT_EQ(canvas->SortingOrder(), FadeViewController::DEFAULT_SORTING_ORDER);

    fade->AnimatePanelFadeCustom(0.2f, Color{1, 0, 0, 0.5f});
    StepFrames(20);
    EXPECT_EQ(Shown(fade), (Color{1, 0, 0, 0.5f}));
    // The action does the painting itself: it gets the image and the model's alpha, here 0.25, and
    // picks the colour.
    PopupFadeAnimationModel model{0.25f, [](Platform::Engine::Image* image, float alpha) {
                                      image->SetColor({0, 1, 0, alpha});
                                  }};
    fade->SetFadeImageAlpha(model);
    EXPECT_EQ(Shown(fade), (Color{0, 1, 0, 0.25f}));
    fade->SetFadeImageAlpha(PopupFadeAnimationModel{0.9f, {}});   // no action: nothing changes
    EXPECT_EQ(Shown(fade), (Color{0, 1, 0, 0.25f}));
}

}  // namespace
}  // namespace Game::Tests
