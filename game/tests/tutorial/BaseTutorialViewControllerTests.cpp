#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// An overlay whose tutorial closes it when it completes, as the tutorials do.
class TestTutorialOverlay final : public BaseTutorialViewController<TestTutorialView> {
public:
    class Tutorial final : public BaseTutorialController {
    public:
        TestTutorialOverlay* overlay = nullptr;

    protected:
        void OnTutorialCompleted() override { overlay->CloseTutorial(); }
    };

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return true; }
    bool HasFadeButton() const override { return true; }
    void Initialize() override { tutorial.overlay = this; }
    void Dismiss() override {}

    Tutorial tutorial;

protected:
    BaseTutorialController* TutorialController() const override { return const_cast<Tutorial*>(&tutorial); }
    void OnBuild() override {}
};

class BaseTutorialViewControllerTest : public PopupFixture {
protected:
    BaseTutorialViewControllerTest() {
        CanvasOrderHelper::AddEngineSortingLayers();
        const TestTutorialView* view = &TestTutorialView::MakeTemplate();
        PopupScene([view](Context& context) {
            context.RegisterFactory<TestTutorialView, PopupFactory<TestTutorialView>>(view)
                .To<Lanmere::Tandrel::View::IViewSource<TestTutorialView>>()
                .ToSelf();
            context.Register<TestTutorialOverlay>().FromNew().NonLazy();
        });
    }
    TestTutorialOverlay& Overlay() { return Resolve<TestTutorialOverlay>(); }
};

TEST_F(BaseTutorialViewControllerTest, TheFadeTakesNoTapForThreeSecondsThenCompletesTheTutorial) {
    Resolve<Tests::FixedColorSource>().Set(ColorType::TutorialFadePanel, {0.1f, 0.2f, 0.3f, 0.8f});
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
        StepFrames(frames);
        TapFade(fade);
    }
    EXPECT_TRUE(Overlay().tutorial.isActive);
    EXPECT_EQ(Overlay().viewOperator()->State(), ViewState::Opening);

    StepFrames(8);   // past 3 s
    ASSERT_EQ(Overlay().viewOperator()->State(), ViewState::Opened);
    // The panel is back in its pool when closing starts, before closing completes.
    auto& pool = Resolve<FadeViewPool>();
    std::size_t waitingAtStart = 0;
    bool completedAtStart = true;
    Overlay().viewOperator()->OnStartedClosing += Lanmere::Tandrel::Listener<void()>::FromCallable([&] {
        waitingAtStart = pool.InactiveItems().size();
        completedAtStart = Overlay().viewOperator()->State() == ViewState::Closed;
    });
    const std::size_t waitingBefore = pool.InactiveItems().size();
    TestTutorialView* view = Overlay().TutorialView();
    TapFade(fade);

    EXPECT_EQ(Overlay().tutorial.closeReasons, std::vector<std::string>{"FadeButton"});
    EXPECT_EQ(waitingAtStart, waitingBefore + 1);
    EXPECT_FALSE(completedAtStart);
    EXPECT_EQ(view->closings, 1);
    EXPECT_EQ(Overlay().viewOperator(), nullptr) << "completing the tutorial closed the overlay at once";
    EXPECT_EQ(pool.InactiveItems().size(), waitingBefore + 1) << "the panel was returned once";
}

}  // namespace
}  // namespace Game::Tests
