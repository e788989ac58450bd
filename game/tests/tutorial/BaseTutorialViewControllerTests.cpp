/*
 * Opens a tutorial overlay with a fade button and checks how a tap on the fade ends the tutorial
 * and closes the overlay. Tutorial and overlay point at each other: the overlay is injected with
 * the tutorial and enters itself there in Initialize. A tap the fade accepts completes the
 * tutorial, whose completion step calls CloseTutorial on the overlay; that takes the view through
 * closing and gives the fade panel back to its pool. The fixture puts the sorting layers, the
 * inventory and the view template in place before it makes the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/views/ViewOperator.h"
#include "framework/views/ViewState.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/HintTutorialItem.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/tests/support/PopupFixture.h"
#include "game/tutorial/BaseTutorialController.h"
#include "game/tutorial/BaseTutorialView.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/fade/FadeViewController.h"
#include "game/ui/layout/TemplateLayout.h"
#include "game/tutorial/BaseTutorialViewController.h"

namespace Game::Tests {
namespace {

using Lanmere::Tandrel::View::ViewState;

// A tutorial overlay's view: a full-screen object that counts its own opening and closing.
class TestTutorialView final : public Platform::Engine::Cloneable<TestTutorialView, BaseTutorialView> {
public:
    static TestTutorialView& MakeTemplate() {
        auto& root = Platform::Engine::GameObject::CreateTemplate("TestTutorialView");
        TemplateLayout::Stretch(root.AddComponent<Platform::Engine::RectTransform>());
        return root.AddComponent<TestTutorialView>();
    }
    void AnimateOpening() override { ++openings; }
    void AnimateClosing() override { ++closings; }
    int openings = 0;
    int closings = 0;
};

// Declared ahead because the two classes point at each other; OnCompleteTutorial is defined after
// the overlay, where its members are known.
class TestTutorialOverlay;

// A tutorial that closes its overlay when it completes, as the tutorials do; it follows nothing.
class TestOverlayTutorial final : public BaseTutorialController {
public:
    const Platform::TypeInfo& tutorialItem() const override { return Platform::TypeOf<HintTutorialItem>(); }
    std::string tutorialReason() const override { return "HintTutorial"; }
    int canvasOrder() const override { return 1000; }

    TestTutorialOverlay* overlay = nullptr;

protected:
    void FollowEvents() override {}
    void UnfollowEvents() override {}
    void OnPlayTutorial() override {}
    void OnCompleteTutorial() override;
};

// An overlay with a fade button.
class TestTutorialOverlay final : public BaseTutorialViewController<TestTutorialView> {
public:
    void Inject(Lanmere::Tandrel::Injector& in) {
        // Filled before the base class injects, so TutorialController() already returns the
        // tutorial by then.
        in(tutorial);
        BaseTutorialViewController<TestTutorialView>::Inject(in);
    }
    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return true; }
    bool HasFadeButton() const override { return true; }
    // Has to run before the tutorial completes, since OnCompleteTutorial goes straight through
    // this pointer.
    void Initialize() override { tutorial->overlay = this; }
    void Dismiss() override {}

    TestOverlayTutorial* tutorial = nullptr;

protected:
    BaseTutorialController* TutorialController() const override { return tutorial; }
    void OnBuild() override {}
};

void TestOverlayTutorial::OnCompleteTutorial() { overlay->CloseTutorial(); }

class BaseTutorialViewControllerTest : public PopupFixture {
protected:
    BaseTutorialViewControllerTest() {
        CanvasOrderHelper::AddEngineSortingLayers();
        AddToProject([](Context& context) { context.Register<PlayerInventory>().FromNew(); });
        const TestTutorialView* view = &TestTutorialView::MakeTemplate();
        PopupScene([view](Context& context) {
            context.RegisterFactory<TestTutorialView, PopupFactory<TestTutorialView>>(view)
                .To<Lanmere::Tandrel::View::IViewSource<TestTutorialView>>()
                .ToSelf();
            context.Register<TestOverlayTutorial>().FromNew().NonLazy();
            context.Register<TestTutorialOverlay>().FromNew().NonLazy();
        });
    }
    TestTutorialOverlay& Overlay() { return Resolve<TestTutorialOverlay>(); }
};

TEST_F(BaseTutorialViewControllerTest, TheFadeTakesNoTapForThreeSecondsThenCompletesTheTutorial) {
    // Set before the view opens; the blue of 0.3 and the alpha of 0.8 are read back from the fade
    // below.
    Resolve<Tests::FixedColorSource>().Set(ColorType::TutorialFadePanel, {0.1f, 0.2f, 0.3f, 0.8f});
    // The tutorial has to be active first, otherwise a tap on the fade would have nothing to
    // complete.
    Overlay().tutorial->PlayTutorial();
    Overlay().OpenView(true, 0);
    FadeViewController* fade = Overlay().Fade();
    ASSERT_NE(fade, nullptr);
    const Platform::Engine::Color tint = fade->FadeView()->FadeImage()->GetColor();
    EXPECT_FLOAT_EQ(tint.b, 0.3f);
    EXPECT_FLOAT_EQ(fade->PrimaryAlpha(), 0.8f);
    EXPECT_EQ(fade->FadeView()->FadeCanvas()->SortingLayerName(), "Tutorial");
    EXPECT_EQ(Overlay().TutorialView()->openings, 1);

    // Taps at 0, 1, 2 and 2.9 s.
    for (int frames : {0, 60, 60, 54}) {
        // The frames add up to 0, 60, 120 and 174; at 60 frames a second the last tap falls at 174
        // / 60 = 2.9 s.
        StepFrames(frames);
        TapFade(fade);
    }
    EXPECT_TRUE(Overlay().tutorial->IsActive());
    EXPECT_EQ(Overlay().viewOperator()->State(), ViewState::Opening);

    // 174 + 8 = 182 frames, about 3.03 s.
    StepFrames(8);   // past 3 s
    ASSERT_EQ(Overlay().viewOperator()->State(), ViewState::Opened);
    // The panel is back in its pool when closing starts, before closing completes.
    auto& pool = Resolve<FadeViewPool>();
    // Both start values are the failing ones: if the listener is not called, 0 cannot equal
    // waitingBefore + 1, and true fails the EXPECT_FALSE.
    std::size_t waitingAtStart = 0;
    bool completedAtStart = true;
    Overlay().viewOperator()->OnStartedClosing += Lanmere::Tandrel::Listener<void()>::FromCallable([&] {
        // Read inside the listener, because the whole closing runs within TapFade and values read
        // after it could not tell its start from its end.
        waitingAtStart = pool.InactiveItems().size();
        completedAtStart = Overlay().viewOperator()->State() == ViewState::Closed;
    });
    const std::size_t waitingBefore = pool.InactiveItems().size();
    // Kept before the tap, because the overlay has no view operator afterwards and the closing
    // count is read through this pointer.
    TestTutorialView* view = Overlay().TutorialView();
    TapFade(fade);

    EXPECT_EQ(analytics_.tutorialEvents.back(), "tutorial_close screen=HintTutorial reason=FadeButton");
    EXPECT_EQ(waitingAtStart, waitingBefore + 1);
    EXPECT_FALSE(completedAtStart);
    EXPECT_EQ(view->closings, 1);
    EXPECT_EQ(Overlay().viewOperator(), nullptr) << "completing the tutorial closed the overlay at once";
    EXPECT_EQ(pool.InactiveItems().size(), waitingBefore + 1) << "the panel was returned once";
}

}  // namespace
}  // namespace Game::Tests
