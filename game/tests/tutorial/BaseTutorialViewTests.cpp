/*
 * Checks the geometry of tutorial panels: how high a panel becomes around its text, where it goes
 * beside a target object and where its arrow sits. MakeView builds the same small object tree for
 * both view types and wires the view's fields by hand, so the expected sizes and positions follow
 * from the numbers given there. The size test calls SetPanelSize and measures the rects; the
 * placement test runs both views through one table of directions and compares world positions.
 */
#include <gtest/gtest.h>

#include "game/tests/support/GameFixture.h"
#include "game/tutorial/BasePanelTutorialView.h"
#include "game/tutorial/BaseTutorialView.h"
#include "game/tutorial/PanelTutorialData.h"
#include "game/tutorial/TutorialArrowView.h"
#include "game/tutorial/TutorialPlacementData.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game::Tests {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

class PlainTutorialView final : public Platform::Engine::Cloneable<PlainTutorialView, BaseTutorialView> {};
class PanelTutorialView final : public Platform::Engine::Cloneable<PanelTutorialView, BasePanelTutorialView> {};

// A 400 x 800 screen with a 300-wide panel at its centre holding a three-line text, and the parts
// a panel view may have (a 40-high button, a 24-high arrow).
template <class TView>
TView& MakeView() {
    auto& root = GameObject::Create("TutorialView");
    auto& self = root.AddComponent<RectTransform>();
    self.SetSizeDelta({400, 800});
    auto& panelObject = GameObject::Create("Panel");
    panelObject.SetParent(&root);
    auto& panel = panelObject.AddComponent<RectTransform>();
    // The height of 50, like the text's 10 below, is a start value that SetPanelSize has to
    // replace; the width of 300 has to survive it.
    panel.SetSizeDelta({300, 50});
    auto& textObject = GameObject::Create("Text");
    textObject.SetParent(&panelObject);
    auto& textRect = textObject.AddComponent<RectTransform>();
    textRect.SetSizeDelta({260, 10});
    auto& text = textObject.AddComponent<Platform::Engine::Text>();
    text.SetFontSize(24);
    text.SetText("Spell the word\nacross the wheel\nto begin");
    auto& view = root.AddComponent<TView>();
    view.selfRectTransform = &self;
    view.panelRectTransform = &panel;
    view.tutorialTextRectTransform = &textRect;
    view.tutorialText = &text;
    // The plain view has no button or arrow fields, so the choice has to fall at compile time;
    // with an ordinary if, MakeView would not compile for it.
    if constexpr (std::is_base_of_v<BasePanelTutorialView, TView>) {
        auto& button = GameObject::Create("Button");
        button.SetParent(&panelObject);
        view.buttonRectTransform = &button.AddComponent<RectTransform>();
        view.buttonRectTransform->SetSizeDelta({120, 40});
        // Starts hidden, so the first SetPanelSize measures a panel without button; SetButton is
        // what shows it.
        button.SetActive(false);
        auto& arrowObject = GameObject::Create("Arrow");
        arrowObject.SetParent(&panelObject);
        auto& arrow = arrowObject.AddComponent<TutorialArrowView>();
        arrow.arrowRectTransform = &arrowObject.AddComponent<RectTransform>();
        arrow.arrowRectTransform->SetSizeDelta({30, 24});
        view.arrowView = &arrow;
    }
    return view;
}

float Height(const RectTransform* rect) { return rect->GetRect().height; }

using BaseTutorialViewTest = GameFixture;

TEST_F(BaseTutorialViewTest, PanelsFitTheirTextWithTheirOwnMargins) {
    auto& plain = MakeView<PlainTutorialView>();
    const float text = plain.tutorialText->PreferredHeight();
    // Guards the sums below: with a text measured as nothing they would say little about the fit.
    ASSERT_GT(text, 40.0f);
    plain.SetPanelSize();
    EXPECT_FLOAT_EQ(Height(plain.tutorialTextRectTransform), text);
    EXPECT_FLOAT_EQ(Height(plain.panelRectTransform), text + 40) << "the plain panel";
    EXPECT_FLOAT_EQ(plain.panelRectTransform->GetRect().width, 300);

    auto& panel = MakeView<PanelTutorialView>();
    panel.SetPanelSize();
    EXPECT_FLOAT_EQ(Height(panel.panelRectTransform), text + 20) << "a panel without button";
    EXPECT_EQ(panel.tutorialTextRectTransform->AnchoredPosition(), (Vector2{0, -20}));
    panel.SetButton({"Go", {}});
    // Sized again after SetButton: what is added to the text height grows from 20 to 96, of which
    // 40 is the button's own height.
    panel.SetPanelSize();
    EXPECT_TRUE(panel.buttonRectTransform->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Height(panel.panelRectTransform), text + 40 + 40 + 16) << "a panel with its button";
}

struct PlacementCase {
    TutorialDirection direction;
    Vector2 localOffset;
    float pivotOffset;
    bool arrow;
    Vector2 expectedFromObject;   // the panel's pivot relative to (its template x, the object's y)
};

class BaseTutorialViewPlacementTest : public BaseTutorialViewTest,
                                      public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(BaseTutorialViewPlacementTest, ThePanelGoesBesideTheObjectAtItsOwnX) {
    const PlacementCase& c = GetParam();
    auto& plain = MakeView<PlainTutorialView>();
    auto& panel = MakeView<PanelTutorialView>();
    for (BaseTutorialView* view : {static_cast<BaseTutorialView*>(&plain), static_cast<BaseTutorialView*>(&panel)}) {
        view->panelRectTransform->SetSizeDelta({300, 120});
        // Both panels start from the same place. The x of -35 is the base of the expected x, while
        // the y of 300 has to be replaced.
        view->panelRectTransform->SetAnchoredPosition({-35, 300});
    }
    // Comes before the placement, because the arrow's height of 24 is part of the panel's distance
    // from the object.
    if (c.arrow) panel.SetArrow({TutorialArrowDirection::Down, {0, 0, 0}, {0, 0}});
    // The object's x of 80 appears in none of the expected values; its y of -150 is the base of
    // the expected heights.
    const TutorialPlacementData data{{80, -150, 0}, c.localOffset, c.pivotOffset, c.direction};

    plain.SetTutorialPlacement(data);
    const Vector2 plainAt = plain.panelRectTransform->WorldPosition();
    // The plain panel ignores the local offset's x and any arrow.
    const float plainY = c.expectedFromObject.y - (c.arrow ? GetOffsetMultiplier(c.direction) * 24 : 0);
    // In the Up case with an arrow the plain panel is expected 94 - 24 = 70 above the object; in
    // the case with a local x of 12 it still stays at -35.
    EXPECT_FLOAT_EQ(plainAt.x, -35);
    EXPECT_FLOAT_EQ(plainAt.y, -150 + plainY);
    EXPECT_FLOAT_EQ(plain.panelRectTransform->LocalPosition().z, 0);

    panel.SetTutorialPlacement(data);
    const Vector2 panelAt = panel.panelRectTransform->WorldPosition();
    EXPECT_FLOAT_EQ(panelAt.x, -35 + c.expectedFromObject.x);
    EXPECT_FLOAT_EQ(panelAt.y, -150 + c.expectedFromObject.y);
}

// The panel is 120 high, so half of it is 60. Down gives -(60 + 17) = -77, Up gives 60 + 10 + 5 =
// 75, and Up with the arrow gives 60 + 10 + 24 = 94. Center puts the pivot on the object's y and
// leaves out both the local offset of 17 and the pivot offset of 30.
INSTANTIATE_TEST_SUITE_P(
    Directions, BaseTutorialViewPlacementTest,
    ::testing::Values(PlacementCase{TutorialDirection::Down, {0, 17}, 0, false, {0, -77}},
                      PlacementCase{TutorialDirection::Center, {0, 17}, 30, false, {0, 0}},
                      PlacementCase{TutorialDirection::Up, {12, 10}, 5, false, {12, 75}},
                      PlacementCase{TutorialDirection::Up, {0, 10}, 0, true, {0, 94}}));

TEST_F(BaseTutorialViewTest, TheArrowSitsOnThePanelEdgeItPointsFromAtTheGivenX) {
    auto& panel = MakeView<PanelTutorialView>();
    TutorialArrowView& arrow = *panel.arrowView;
    // Up anchors the arrow at y 1, the panel's top edge, and turns it by 180 degrees; its x is 50
    // + 0 = 50.
    arrow.SetArrow({TutorialArrowDirection::Up, {50, 999, 0}, {0, 4}});
    EXPECT_EQ(arrow.arrowRectTransform->AnchorMin(), (Vector2{0.5f, 1}));
    EXPECT_FLOAT_EQ(arrow.arrowRectTransform->LocalRotationZ(), 180);
    EXPECT_FLOAT_EQ(arrow.arrowRectTransform->WorldPosition().x, 50);

    // The same arrow is set again, so this call has to overwrite the anchor and the rotation. Down
    // means the bottom edge without rotation, at x -20 + 5 = -15.
    arrow.SetArrow({TutorialArrowDirection::Down, {-20, 0, 0}, {5, 0}});
    EXPECT_EQ(arrow.arrowRectTransform->AnchorMax(), (Vector2{0.5f, 0}));
    EXPECT_FLOAT_EQ(arrow.arrowRectTransform->LocalRotationZ(), 0);
    EXPECT_FLOAT_EQ(arrow.arrowRectTransform->WorldPosition().x, -15);
    EXPECT_FLOAT_EQ(arrow.GetArrowHeight(), 24);
}

}  // namespace
}  // namespace Game::Tests
