/*
 * Exercises the text button views: how they size themselves around a label, recolour, and react to
 * taps. The fixture builds a view with its child parts, and a test then sets sizes, colours or a
 * model on it and reads the result straight from the images, text and rectangle. Label width is
 * mostly injected through a subclass, which keeps the layout figures independent of font metrics.
 * Tests that involve animation step frames by hand, and listeners append to a shared list so that
 * call order can be compared.
 */
#include "game/ui/buttons/TextButtonView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "game/animations/ButtonAnimation.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/tests/support/ColorContent.h"
#include "game/tests/support/ButtonViewParts.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/RecordedAnimations.h"
#include "game/ui/buttons/ButtonStateColorData.h"
#include "game/ui/buttons/DefaultButtonView.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/buttons/RoundedTextIconButtonView.h"
#include "game/ui/buttons/SelectionButtonModel.h"
#include "game/ui/buttons/SelectionButtonView.h"
#include "game/ui/buttons/ToggleButtonColors.h"
#include "game/ui/buttons/ToggleButtonModel.h"
#include "game/ui/buttons/ToggleButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Text;
using Platform::Engine::Vector2;
using Listener = Lanmere::Tandrel::Listener<void()>;
using Tests::ButtonViewParts::Child;
using Tests::ButtonViewParts::Tap;

// A text button family whose label measures what the test says, standing for the text facility.
template <class TView>
class Measured final : public Platform::Engine::Cloneable<Measured<TView>, TView> {
public:
    // A plain field that the override returns: setting it resizes nothing by itself, so a test
    // sets it before the call that should measure the label.
    float labelWidth = 0;

protected:
    float LabelPreferredWidth() const override { return labelWidth; }
};

// Text button views built in code: a rectangle with a background image, a background-colour image
// child, a label child and the framework button, under the fixture's colours.
class TextButtonViewsTest : public Tests::GameFixture {
    Tests::RecordedAnimations recordedAnimations_;  // the animation stand-ins' lists fill from here on

protected:
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        Tests::RegisterColors(context);
        context.Register<LanguageService>().FromNew();
    }

    // The ripple list is reached through static calls, so it is reset here for the tests that
    // count ripples or expect none. The colour provider is resolved before a test makes its first
    // view.
    TextButtonViewsTest() {
        ButtonAnimation::Reset();
        Resolve<ColorProvider>();
    }

    template <class TView>
    TView& Make() {
        // The 111 by 33 starting size matches none of the sizes that automatic layout gives in
        // these tests, so finding it afterwards shows that a view was not resized.
        auto& view = Tests::ButtonViewParts::Make<TView>("TextButton", {111, 33});
        GameObject& object = view.GetGameObject();
        // The view's parts are plain pointers to children of its own object, and they must be set
        // before a test initialises, sizes or colours the view.
        view.backgroundColorImage = &Child(object, "Fill").AddComponent<Image>();
        view.buttonText = &Child(object, "Label").AddComponent<Text>();
        return view;
    }
    // For colours reached through an animation, where exact equality would be too strict; colours
    // set directly are compared with EXPECT_EQ.
    static void ExpectNear(Color actual, Color expected) {
        EXPECT_NEAR(actual.r, expected.r, 1e-4f);
        EXPECT_NEAR(actual.g, expected.g, 1e-4f);
        EXPECT_NEAR(actual.b, expected.b, 1e-4f);
        EXPECT_NEAR(actual.a, expected.a, 1e-4f);
    }
    static Vector2 Size(const BaseSoviButtonView& view) { return view.SelfRectTransform()->SizeDelta(); }
    // The name is copied into the callback but the fixture is captured by pointer, so the listener
    // must not be called after the test object is gone.
    Listener Record(std::string name) {
        return Listener::FromCallable([this, name] { calls_.push_back(name); });
    }

    std::vector<std::string> calls_;
};

// Input and expected outcome of one sizing. The differences move the 180 minimum width: a decrease
// of 40 makes it 140, an increase of 200 makes it 380. autoSized tells whether the label is
// expected to shrink to fit.
struct WidthCase {
    float label;
    float decrease;
    float increase;
    float width;
    bool autoSized;
};

class TextButtonWidthTest : public TextButtonViewsTest, public testing::WithParamInterface<WidthCase> {};

TEST_P(TextButtonWidthTest, TheWidthFollowsTheLabelBetweenTheMinimumAndTheMaximum) {
    const WidthCase& c = GetParam();
    auto& view = Make<Measured<DefaultButtonView>>();
    view.labelWidth = c.label;
    BaseButtonModel model;
    model.Text = "Label";
    model.MinWidthDecreaseDifference = c.decrease;
    model.MinWidthIncreaseDifference = c.increase;
    view.InitializeButton(model);
    EXPECT_FLOAT_EQ(Size(view).x, c.width);
    EXPECT_FLOAT_EQ(Size(view).y, 56);
    EXPECT_EQ(view.buttonText->ResizeTextForBestFit(), c.autoSized);
    EXPECT_EQ(view.buttonText->GetText(), "Label");
}

// The wanted width is the label plus 48: 150 gives 198, while 100 gives 148 and is raised to 180.
// At 262 the sum is exactly the 310 maximum and the text keeps its size; 263 goes over, so the
// width stays 310 and the text shrinks. A raised minimum may exceed the maximum, as 262 with an
// increase of 200 gives 380, but a label that is itself too wide still gets 310, as 400 does.
INSTANTIATE_TEST_SUITE_P(Labels, TextButtonWidthTest,
                         testing::Values(WidthCase{100, 0, 0, 180, false}, WidthCase{150, 0, 0, 198, false},
                                         WidthCase{262, 0, 0, 310, false}, WidthCase{263, 0, 0, 310, true},
                                         WidthCase{50, 40, 0, 140, false}, WidthCase{10, 0, 200, 380, false},
                                         WidthCase{262, 0, 200, 380, false}, WidthCase{400, 0, 200, 310, true}));

TEST_F(TextButtonViewsTest, HeightsFollowTheSizeTypeAndAutomaticSizingStaysOn) {
    auto& view = Make<Measured<DefaultButtonView>>();
    // Indexed by the numeric value of the size type, so the order here must match the enumerators
    // 0, 1 and 2.
    const float heights[] = {40, 48, 56};
    for (int type = 0; type < 3; ++type) {
        view.sizeType = static_cast<TextButtonSizeType>(type);
        view.SetBackgroundSize(0, 0);
        EXPECT_FLOAT_EQ(Size(view).y, heights[type]);
        EXPECT_FLOAT_EQ(view.GetButtonHeight(), heights[type]);
    }
    // 300 plus 48 passes the 310 maximum and switches best fit on. The second label needs only 68,
    // so the width drops to the 180 minimum, yet best fit is expected to stay on: it is not
    // cleared when a shorter label arrives on the same view.
    view.labelWidth = 300;
    view.SetTextAndButtonSize("", 0, 0);
    view.labelWidth = 20;
    view.SetTextAndButtonSize("Go", 0, 0);
    EXPECT_TRUE(view.buttonText->ResizeTextForBestFit());
    EXPECT_LE(view.buttonText->ResizeTextMinSize(), 1);   // 0 asked; the text facility's smallest is 1
    EXPECT_FLOAT_EQ(Size(view).x, 180);
    // A real label: its measured width and the margins.
    auto& real = Make<DefaultButtonView>();
    real.buttonText->SetFontSize(24);
    real.buttonText->SetText("LONGER LABEL");
    const float measured = real.buttonText->PreferredWidth();
    // These bounds keep the label where neither limit applies, since 132 plus 48 is 180 and 262
    // plus 48 is 310. Outside them the final check would compare against a clamped width, so the
    // test stops here instead.
    ASSERT_GT(measured, 132);
    ASSERT_LT(measured, 262);
    real.SetTextAndButtonSize("LONGER LABEL", 0, 0);
    EXPECT_FLOAT_EQ(Size(real).x, measured + 48);
}

TEST_F(TextButtonViewsTest, RoundedCornersFollowTheHeightUnlessAutoSizingIsOff) {
    auto& rounded = Make<Measured<RoundedButtonView>>();
    rounded.labelWidth = 100;
    rounded.InitializeButton(BaseButtonModel{});
    // The multiplier is 99 divided by the button's height, about 1.77 at 56, and both the
    // background and its colour image must carry it or their corners would not line up.
    EXPECT_FLOAT_EQ(rounded.backgroundImage->PixelsPerUnitMultiplier(), 99.0f / 56);
    EXPECT_FLOAT_EQ(rounded.backgroundColorImage->PixelsPerUnitMultiplier(), 99.0f / 56);

    auto& fixed = Make<Measured<RoundedButtonView>>();
    fixed.isAutoSizingEnabled = false;
    // One unit past the widest label that fits. With sizing off the rectangle and the corner
    // multiplier stay as built, but the label is still measured and told to shrink.
    fixed.labelWidth = 263;
    fixed.InitializeButton(BaseButtonModel{});
    EXPECT_FLOAT_EQ(Size(fixed).x, 111);
    EXPECT_FLOAT_EQ(Size(fixed).y, 33);
    EXPECT_FLOAT_EQ(fixed.backgroundImage->PixelsPerUnitMultiplier(), 1);
    EXPECT_TRUE(fixed.buttonText->ResizeTextForBestFit());

    // The label and the icon side by side: the holder takes both and 3 between, the button the icon too.
    auto& iconed = Make<Measured<RoundedTextIconButtonView>>();
    iconed.labelWidth = 100;
    auto& icon = Child(iconed.GetGameObject(), "Icon");
    icon.GetComponent<RectTransform>()->SetSizeDelta({24, 24});
    iconed.iconImage = &icon.AddComponent<Image>();
    iconed.textIconHolder = Child(iconed.GetGameObject(), "Holder").GetComponent<RectTransform>();
    iconed.InitializeButton(BaseButtonModel{});
    // 100 for the label, 24 for the icon and 3 between them make 127. The button's 204 further
    // down is the 180 minimum plus the 24 of the icon.
    EXPECT_FLOAT_EQ(iconed.textIconHolder->GetRect().width, 127);
    EXPECT_FLOAT_EQ(iconed.buttonText->GetGameObject().GetComponent<RectTransform>()->GetRect().width, 100);
    EXPECT_FLOAT_EQ(Size(iconed).x, 204);
}

TEST_F(TextButtonViewsTest, VisualStatesRecolourWithoutTouchingInteractability) {
    auto& view = Make<RoundedButtonView>();
    view.SetColors({{0.2f, 0.4f, 0.6f, 1}, {1, 1, 1, 1}});
    // After SetColors the background image of a rounded button is left almost transparent, at one
    // step of an 8-bit alpha; the visible colour sits on backgroundColorImage.
    EXPECT_NEAR(view.backgroundImage->GetColor().a, 1 / 255.0f, 1e-6f);
    // The disabled state ends at alpha 0.3, not at the 0.9 passed in, which shows in full only for
    // the enabled state below. The colour channels stay as SetColors left them.
    view.SetButtonVisualState(false, 0.9f);
    EXPECT_FLOAT_EQ(view.backgroundColorImage->GetColor().a, 0.3f);
    EXPECT_FLOAT_EQ(view.backgroundColorImage->GetColor().b, 0.6f);
    view.SetButtonVisualState(true, 0.9f);
    EXPECT_FLOAT_EQ(view.backgroundColorImage->GetColor().a, 0.9f);
    // Four distinct colours, so a mix-up of slots would show: the disabled state takes the second
    // for the background and the fourth for the text.
    const ButtonStateColorData states({1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1});
    view.SetButtonVisualState(false, states);
    EXPECT_EQ(view.backgroundColorImage->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(view.buttonText->GetColor(), (Color{1, 1, 0, 1}));
    // The last visual state set was the disabled one, yet the button still accepts input; looks
    // and interactability are changed separately.
    EXPECT_TRUE(view.ButtonInteractable());
}

TEST_F(TextButtonViewsTest, ATextButtonStaysGrownAndFadedAfterATapAndColoursRestoreOnlyTheAlpha) {
    auto& view = Make<TextButtonView>();
    BaseButtonModel model;
    model.Text = "";
    model.OnClick = Record("click");
    view.buttonText->SetText("Keep");
    view.SetColors({{0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 1}});
    view.InitializeButton(model);
    EXPECT_EQ(view.buttonText->GetText(), "Keep");
    EXPECT_FLOAT_EQ(Size(view).x, 111);   // no sizing on initialisation
    Tap(view);
    // One second of frames, enough for the tap animation to finish. The background then rests at
    // double scale and zero alpha, and nothing brings it back by itself.
    StepFrames(20, 0.05);
    const auto* background = view.backgroundImage->GetGameObject().GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(background->LocalScale().x, 2);
    EXPECT_FLOAT_EQ(view.backgroundImage->GetColor().a, 0);
    EXPECT_TRUE(ButtonAnimation::Ripples().empty());
    // Setting the colours again is what makes the background visible after a tap. It does not undo
    // the scale, which stays at 2.
    view.SetColors({{0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 1}});
    EXPECT_FLOAT_EQ(view.backgroundImage->GetColor().a, 1);
    EXPECT_FLOAT_EQ(background->LocalScale().x, 2);
    EXPECT_EQ(calls_, std::vector<std::string>{"click"});
}

TEST_F(TextButtonViewsTest, TogglingRunsTheOwnersClickFirstThenOnToggleWithTheStateFlipped) {
    auto& view = Make<ToggleButtonView>();
    view.toggleText = &Child(view.GetGameObject(), "State").AddComponent<Text>();
    view.iconImage = &Child(view.GetGameObject(), "Icon").AddComponent<Image>();
    view.toggledOnSprite = Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(8));
    ToggleButtonModel model;
    model.Text = "Sound";
    model.IsToggleOn = false;
    // The state is recorded before ToggleButton is called, so this listener reports the old state
    // and OnToggle the new one. Both lambdas capture the local view by reference and are valid
    // only inside this test.
    model.OnClick = Listener::FromCallable([&] {
        calls_.push_back(std::string("click ") + (view.IsToggledOn() ? "on" : "off"));
        view.ToggleButton(false);
    });
    model.OnToggle = Listener::FromCallable([&] { calls_.push_back(std::string("toggle ") + (view.IsToggledOn() ? "on" : "off")); });
    view.InitializeButton(model);

    const ColorProvider& colors = Resolve<ColorProvider>();
    // Expected colours are looked up through the provider from the toggle's own colour table, so a
    // changed palette does not break the test.
    const auto off = ToggleButtonColors::Off;
    EXPECT_EQ(view.ToggleText()->GetText(), "OFF");
    EXPECT_EQ(view.buttonText->GetText(), "Sound");
    EXPECT_EQ(view.backgroundColorImage->GetColor(), colors.GetColor(off.background.type, off.background.alpha));
    EXPECT_EQ(view.iconImage->GetSprite(), nullptr);

    // Two taps with no frame between them must both count, which takes the toggle on and back off.
    // The list also fixes the order: click before toggle, for every tap.
    Tap(view);
    Tap(view);   // straight away: no guard swallows it
    EXPECT_EQ(calls_, (std::vector<std::string>{"click off", "toggle on", "click on", "toggle off"}));
    // The third tap leaves the toggle on. Label and sprite switch at once, while the background
    // colour is still moving and needs the half second of frames below to arrive.
    Tap(view);
    EXPECT_EQ(view.ToggleText()->GetText(), "ON");
    EXPECT_EQ(view.iconImage->GetSprite(), view.toggledOnSprite);
    const auto on = ToggleButtonColors::On;
    const Color target = colors.GetColor(on.background.type, on.background.alpha);
    EXPECT_NE(view.backgroundColorImage->GetColor(), target);   // under way
    StepFrames(10, 0.05);
    ExpectNear(view.backgroundColorImage->GetColor(), target);
    ExpectNear(view.buttonText->GetColor(), colors.GetColor(on.title.type, on.title.alpha));
    // One ripple for each of the three taps.
    EXPECT_EQ(ButtonAnimation::Ripples().size(), 3u);
}

TEST_F(TextButtonViewsTest, ASelectionRowStaysSelectedUntilTheOwnerDeselectsIt) {
    auto& view = Make<SelectionButtonView>();
    view.selectionTickImage = &Child(view.GetGameObject(), "Tick").AddComponent<Image>();
    view.selectionHaloImage = &Child(view.GetGameObject(), "Halo").AddComponent<Image>();
    SelectionButtonModel model;
    model.Text = "English";
    // The normal and selected colours all differ, so a check cannot pass on a colour left over
    // from the other state.
    model.SelectionColorData.BackgroundColor = {0.1f, 0.1f, 0.1f, 1};
    model.SelectionColorData.TextColor = {0.2f, 0.2f, 0.2f, 1};
    model.SelectionColorData.SelectionTickColor = {0, 1, 0, 1};
    model.SelectionColorData.SelectionHaloColor = {0, 0, 1, 1};
    model.SelectionColorData.SelectedBackgroundColor = {0.9f, 0.9f, 0.9f, 1};
    model.SelectionColorData.SelectedTextColor = {0.8f, 0.8f, 0.8f, 1};
    view.InitializeButton(model);
    EXPECT_FALSE(view.IsSelected());
    EXPECT_FLOAT_EQ(view.selectionTickImage->GetColor().a, 0);

    Tap(view);
    StepFrames(40, 0.05);   // past the click guard
    // This tap is made after two seconds, so it is not swallowed, and the row must remain
    // selected: tapping a selected row does not toggle it off.
    Tap(view);
    EXPECT_TRUE(view.IsSelected());
    EXPECT_EQ(view.selectionTickImage->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(view.selectionHaloImage->GetColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(view.buttonText->GetColor(), model.SelectionColorData.SelectedTextColor);
    EXPECT_EQ(view.backgroundColorImage->GetColor(), model.SelectionColorData.SelectedBackgroundColor);
    // Unlike the toggle button, a selection row adds no ripple for its taps.
    EXPECT_TRUE(ButtonAnimation::Ripples().empty());

    // No frames are stepped after this call, so the tick, the halo and both colours must return to
    // their unselected values immediately.
    view.Deselect();
    EXPECT_FLOAT_EQ(view.selectionTickImage->GetColor().a, 0);
    EXPECT_FLOAT_EQ(view.selectionHaloImage->GetColor().a, 0);
    EXPECT_EQ(view.buttonText->GetColor(), model.SelectionColorData.TextColor);
    EXPECT_EQ(view.backgroundColorImage->GetColor(), model.SelectionColorData.BackgroundColor);
}

}  // namespace
}  // namespace Game
