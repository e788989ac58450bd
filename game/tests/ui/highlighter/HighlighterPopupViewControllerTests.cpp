/*
 * Checks how the highlighter lifts chosen objects out of their parent above a dimming fade and
 * puts them back. A test sends a request naming the objects and a requester, steps at least one
 * frame for the lifting, and ends it with a cancel from the same requester. Opening, the change of
 * requester and the return of earlier objects happen at once on a request, while the new objects
 * follow a frame later, so the checks before and after a Step differ on purpose. Parents,
 * positions, the fade's image and off-screen pixels serve as evidence.
 */
#include "framework/views/Viewer.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/fade/FadeViewController.h"
#include "game/ui/highlighter/HighlighterPopupViewController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/shell/events/CancelHighlightEvent.h"
#include "game/shell/events/RequestHighlightEvent.h"
#include "game/tests/support/SheetFixture.h"
#include "game/ui/popups/HighlighterPopupView.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/ui/Image.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game::Tests {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;

// The highlighter in a scene with three buttons of a menu row to lift.
class HighlighterTest : public SheetFixture {
protected:
    HighlighterTest() {
        // The events are registered with the project before the scene creates its non-lazy
        // controller, which is to receive them.
        AddToProject([](Context& context) {
            context.RegisterEvent<RequestHighlightEvent>();
            context.RegisterEvent<CancelHighlightEvent>();
        });
        Context& scene = PopupScene([](Context& context) {
            context.RegisterFactory<HighlighterPopupView, HighlighterPopupFactory>(&HighlighterPopupView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<HighlighterPopupView>>()
                .ToSelf();
            context.Register<HighlighterPopupViewController>().FromNew().NonLazy();
        });
        highlighter_ = &Resolve<HighlighterPopupViewController>();
        Lanmere::Tandrel::View::Viewer& viewer = Resolve<Lanmere::Tandrel::View::Viewer>();
        row_ = &GameObject::Create("Row");
        // The row hangs under the viewer's rectangle, so it is part of the same screen the fade
        // covers.
        row_->SetParent(&viewer.rect().GetGameObject());
        auto& rowRect = row_->AddComponent<RectTransform>();
        rowRect.SetAnchoredPosition({30, -200});
        for (int i = 0; i < 3; ++i) {
            GameObject& button = GameObject::Create("Button" + std::to_string(i));
            button.SetParent(row_);
            auto& rect = button.AddComponent<RectTransform>();
            rect.SetSizeDelta({60, 60});
            rect.SetAnchoredPosition({i * 80.0f, 0});
            // The depth of 5 is there to be lost: a lifted object must end up at depth 0, which
            // could not be seen if it started there.
            button.SetLocalPosition({i * 80.0f, 0, 5});
            buttons_.push_back(&button);
        }
        (void)scene;
    }

    // The custom colour is filled in every time, but it is meant to count only when the flag is
    // set.
    void Request(const void* requester, std::vector<GameObject*> objects, bool custom = false) {
        RequestHighlightEvent event;
        event.TransformsToHighlight = std::move(objects);
        event.Requester = requester;
        event.HasCustomColor = custom;
        event.CustomFadeColor = {0.2f, 0.4f, 0.6f, 0.5f};
        SendEvent(highlighter_, event);
    }
    void Cancel(const void* requester) {
        CancelHighlightEvent event;
        event.Requester = requester;
        SendEvent(highlighter_, event);
    }
    // Lifting changes the parent, so an object that is not under the row is taken as lifted.
    bool UnderRow(GameObject* object) { return object->Parent() == row_; }

    HighlighterPopupViewController* highlighter_ = nullptr;
    GameObject* row_ = nullptr;
    std::vector<GameObject*> buttons_;
    // These two serve as requesters by their addresses alone. Their equal values do not matter, as
    // separate members have separate addresses.
    const int first_ = 0;
    const int second_ = 0;
};

TEST_F(HighlighterTest, ARequestCancelledInItsFrameLiftsNothing) {
    Request(&first_, {buttons_[0], buttons_[1]});
    EXPECT_TRUE(highlighter_->isOpen());
    // No frame has run since the request, so the cancel arrives while the view is open but the
    // lifting is still to come.
    Cancel(&first_);
    // Long enough for a late lifting to show and for the view to finish closing.
    StepFor(1.5);
    EXPECT_TRUE(highlighter_->LiftedObjects().empty());
    EXPECT_TRUE(UnderRow(buttons_[0]) && UnderRow(buttons_[1]));
    EXPECT_FALSE(highlighter_->isOpen());
}

TEST_F(HighlighterTest, LiftedObjectsKeepTheirPlaceAndGoBackWhenTheRequesterCancels) {
    // Taken before the request, as the world position must survive the change of parent although
    // the local one may not.
    const auto before = buttons_[1]->GetComponent<RectTransform>()->WorldPosition();
    Request(&first_, {buttons_[1], buttons_[2]});
    EXPECT_TRUE(UnderRow(buttons_[1]));   // lifted one frame after the opening
    Step();
    ASSERT_EQ(highlighter_->LiftedObjects(), (std::vector<GameObject*>{buttons_[1], buttons_[2]}));
    EXPECT_FALSE(UnderRow(buttons_[1]));
    const auto after = buttons_[1]->GetComponent<RectTransform>()->WorldPosition();
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
    EXPECT_EQ(buttons_[1]->LocalPosition().z, 0);

    Cancel(&second_);   // not the requester: nothing changes
    // Without a reaction to the stranger's cancel both objects stay lifted. The time passed would
    // let a wrongly started return show.
    StepFor(0.2);
    EXPECT_EQ(highlighter_->LiftedObjects().size(), 2u);
    Cancel(&first_);
    StepFor(1.5);
    EXPECT_TRUE(UnderRow(buttons_[1]) && UnderRow(buttons_[2]));
    EXPECT_FALSE(highlighter_->isOpen());
}

TEST_F(HighlighterTest, ASecondRequestPutsTheFirstObjectsBackBeforeLiftingItsOwn) {
    Request(&first_, {buttons_[0]});
    StepFor(0.5);
    ASSERT_FALSE(UnderRow(buttons_[0]));
    Request(&second_, {buttons_[1], buttons_[2]});
    // No step since the second request: the first object is already back, the second pair not yet
    // lifted.
    EXPECT_TRUE(UnderRow(buttons_[0]));
    EXPECT_TRUE(UnderRow(buttons_[1]));
    EXPECT_EQ(highlighter_->CurrentRequester(), &second_);
    Step();
    EXPECT_EQ(highlighter_->LiftedObjects(), (std::vector<GameObject*>{buttons_[1], buttons_[2]}));
    // The object dies while it is on the lifted list, so the return on cancel meets an entry that
    // is gone. From here on the test must not touch this pointer, and it checks only the other
    // button.
    GameObject::Destroy(*buttons_[2]);   // gone before it goes back: skipped
    Step();
    Cancel(&second_);
    StepFor(1.5);
    EXPECT_TRUE(UnderRow(buttons_[1]));
}

TEST_F(HighlighterTest, ACustomFadeColourShowsItsHueAndFadesItsAlphaInOverASecond) {
    // The list is empty, so the fade has to work even with nothing to lift.
    Request(&first_, {}, true);
    FadeViewController* fade = highlighter_->Fade();
    ASSERT_NE(fade, nullptr);
    Platform::Engine::Image& image = *fade->FadeView()->FadeImage();
    EXPECT_FLOAT_EQ(image.GetColor().r, 0.2f);
    EXPECT_FLOAT_EQ(image.GetColor().b, 0.6f);
    StepFor(0.5);
    // Halfway through the second the alpha must lie strictly between the start and 0.5. The bounds
    // are wide, so the curve of the fade is left open.
    EXPECT_GT(image.GetColor().a, 0.05f);
    EXPECT_LT(image.GetColor().a, 0.5f);
    // 1.1 s in all, just past the end of the fade.
    StepFor(0.6);
    EXPECT_NEAR(image.GetColor().a, 0.5f, 1e-3);
}

TEST_F(HighlighterTest, APictureShowsTheLiftedButtonBrightOverTheDimmedMenu) {
    using Platform::Engine::Color;
    // Red 0.9 is 229.5 of 255 and is drawn as 230, the value the checks below start from.
    constexpr Color BUTTON{0.9f, 0.8f, 0.2f, 1};
    // The images go on before the first frame is drawn, so that frame can stand as the undimmed
    // reference.
    for (GameObject* button : buttons_) button->AddComponent<Platform::Engine::Image>().SetColor(BUTTON);
    const auto middle = [](GameObject* object) {
        const auto area = object->GetComponent<RectTransform>()->WorldRect();
        return Platform::Engine::Vector2{area.x + area.width / 2, area.y + area.height / 2};
    };
    auto before = Platform::Engine::Tests::RenderOffscreen();
    const auto at = [](const Platform::Engine::Texture2D& frame, Platform::Engine::Vector2 point) {
        return Platform::Engine::Tests::ScreenPixel(frame, static_cast<int>(point.x), static_cast<int>(point.y));
    };
    // Makes sure the sampled point really hits the button. Otherwise the comparisons below could
    // agree on some other spot.
    ASSERT_EQ(at(*before, middle(buttons_[1])).r, 230);
    Request(&first_, {buttons_[1]});
    StepFor(1.2);   // dimmed over a second
    auto frame = Platform::Engine::Tests::RenderOffscreen();
    EXPECT_EQ(at(*frame, middle(buttons_[1])), at(*before, middle(buttons_[1]))) << "the lifted button, undimmed";
    // Red must fall below 190, a drop too large to come from rounding.
    EXPECT_LT(at(*frame, middle(buttons_[0])).r, 230 - 40) << "a button left under the dimming";
    EXPECT_LT(at(*frame, middle(buttons_[2])).r, 230 - 40);
    Cancel(&first_);
    StepFor(1.5);
    frame = Platform::Engine::Tests::RenderOffscreen();
    EXPECT_EQ(at(*frame, middle(buttons_[0])), at(*before, middle(buttons_[0]))) << "the menu shows again";
}

}  // namespace
}  // namespace Game::Tests
