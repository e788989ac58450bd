/*
 * Connects button controllers to views built in code and checks what reaches the view: colours,
 * label text, size and listeners. Make builds a view in the scene, a controller is given its
 * address, and InitializeButton passes the model on to that view; the tests then read the view's
 * parts or tap it. Some controllers are temporaries that end with their statement, so their
 * results are read from the view, which stays. Width and height are asked of the controller, which
 * reports the view's current size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "game/animations/ButtonAnimation.h"
#include "game/tests/support/ButtonViewParts.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/RecordedAnimations.h"
#include "game/ui/buttons/BackButtonController.h"
#include "game/ui/buttons/BaseCircleButtonController.h"
#include "game/ui/buttons/BaseDoubleIconButtonController.h"
#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/BaseRoundedIconButtonController.h"
#include "game/ui/buttons/BaseTextButtonController.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/CircleButtonView.h"
#include "game/ui/buttons/DoubleIconButtonColorData.h"
#include "game/ui/buttons/DoubleIconButtonViewModel.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/RoundedButtonController.h"
#include "game/ui/buttons/RoundedIconButtonColorData.h"
#include "game/ui/buttons/RoundedIconButtonView.h"
#include "game/ui/buttons/RoundedIconButtonViewModel.h"
#include "game/ui/buttons/SupportMailButtonController.h"
#include "game/ui/buttons/TextButtonController.h"
#include "game/ui/buttons/TextButtonView.h"
#include "game/ui/buttons/ToggleButtonModel.h"
#include "game/ui/buttons/ToggleButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Text;
using Listener = Lanmere::Tandrel::Listener<void()>;
using Tests::ButtonViewParts::Child;
using Tests::ButtonViewParts::Tap;

// A pill whose label measures what the test says, standing for the text facility.
class MeasuredPill final : public Platform::Engine::Cloneable<MeasuredPill, RoundedButtonView> {
public:
    // The pill's width follows this number and not the font's metrics, so the expected size is
    // exact. Set it before InitializeButton, which does the resizing.
    float labelWidth = 0;

protected:
    float LabelPreferredWidth() const override { return labelWidth; }
};

// A two-icon view that records the order of the controller's calls.
class RecordingDoubleIconView final : public Platform::Engine::Cloneable<RecordingDoubleIconView, BaseDoubleIconButtonView> {
public:
    void InitializeButton(const BaseButtonModel& model) override {
        calls.push_back("InitializeButton");
        BaseDoubleIconButtonView::InitializeButton(model);
    }
    // Records without calling the base, unlike the two overrides around it, so this step changes
    // nothing in the view.
    void SetSprite(bool isEnglish) override { calls.push_back(isEnglish ? "SetSprite(en)" : "SetSprite"); }
    void SetColors(const DoubleIconButtonColorData& colors) override {
        calls.push_back("SetColors");
        BaseDoubleIconButtonView::SetColors(colors);
    }
    std::vector<std::string> calls;
};

// Stands in for a concrete circle button. Its Initialize is empty, so the test passes the model in
// through InitializeButton itself.
class HintLikeController final : public BaseCircleButtonController {
public:
    using BaseCircleButtonController::BaseCircleButtonController;
    void Initialize() override {}
};

// Button views built in code: a 111 x 33 rectangle with a background image, a fill, an icon and a
// label child and the framework button.
class ButtonControllerTest : public Tests::GameFixture {
    Tests::RecordedAnimations recordedAnimations_;  // the animation stand-ins' lists fill from here on

protected:
    ButtonControllerTest() { ButtonAnimation::Reset(); }

    // Adds a fill and an icon to the 111 x 33 button from ButtonViewParts, then the label and the
    // icon's rectangle only if the view type has such a field. The requires checks are settled at
    // compile time, so one helper serves views with different fields. The result refers to an
    // object in the scene, so a test can build several side by side.
    template <class TView>
    TView& Make() {
        auto& view = Tests::ButtonViewParts::Make<TView>("Button", {111, 33});
        GameObject& object = view.GetGameObject();
        view.backgroundColorImage = &Child(object, "Fill").AddComponent<Image>();
        view.iconImage = &Child(object, "Icon").AddComponent<Image>();
        if constexpr (requires { view.buttonText; }) view.buttonText = &Child(object, "Label").AddComponent<Text>();
        if constexpr (requires { view.iconImageRectTransform; })
            view.iconImageRectTransform = view.iconImage->GetGameObject().template GetComponent<RectTransform>();
        return view;
    }
    Listener Record(std::string name) {
        return Listener::FromCallable([this, name] { calls_.push_back(name); });
    }
    int Calls(const std::string& name) const {
        int n = 0;
        for (const auto& call : calls_) n += call == name;
        return n;
    }

    // The two colours differ in every channel, so a swap would show, and the alpha of 0.8 tells a
    // colour passed on unchanged from one whose alpha was altered.
    static constexpr Color BACKGROUND{0.2f, 0.4f, 0.6f, 0.8f};
    static constexpr Color FOREGROUND{0.9f, 0.1f, 0.3f, 1.0f};
    std::vector<std::string> calls_;
};

TEST_F(ButtonControllerTest, OnlyTheColouringTextControllerAppliesTheModelsColours) {
    BaseTextButtonModel model;
    model.ColorData = {BACKGROUND, FOREGROUND};

    auto& plain = Make<TextButtonView>();
    // Starting colours that differ from the model's, so a controller that did apply ColorData
    // would be caught.
    plain.backgroundImage->SetColor({1, 1, 1, 1});
    plain.buttonText->SetColor({0, 0, 0, 1});
    BaseTextButtonController(&plain).InitializeButton(model);
    EXPECT_EQ(plain.backgroundImage->GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(plain.buttonText->GetColor(), (Color{0, 0, 0, 1}));

    auto& coloured = Make<TextButtonView>();
    TextButtonController(&coloured).InitializeButton(model);
    EXPECT_EQ(coloured.backgroundImage->GetColor(), BACKGROUND);
    EXPECT_EQ(coloured.buttonText->GetColor(), FOREGROUND);
}

TEST_F(ButtonControllerTest, TheSupportMailLabelPutsTheTintedSpriteBeforeItsText) {
    for (const std::string text : {"Mail us", ""}) {
        auto& view = Make<TextButtonView>();
        BaseTextButtonModel model;
        model.Text = text;
        SupportMailButtonController(&view).InitializeButton(model);
        // The voffset tag raises the sprite alone by 0.32 em: it closes before the text, which is
        // appended unchanged.
        EXPECT_EQ(view.buttonText->GetText(), "<voffset=0.32em><sprite index=0 tint></voffset>" + text);
    }
}

TEST_F(ButtonControllerTest, TheReportedSizeIsTheViewsAfterItsOwnResizing) {
    auto& pill = Make<MeasuredPill>();
    pill.labelWidth = 150;
    RoundedButtonController pillController(&pill);
    EXPECT_FLOAT_EQ(pillController.GetWidth(), 111);
    BaseTextButtonModel model;
    model.Text = "Play";
    model.ColorData = {BACKGROUND, FOREGROUND};
    pillController.InitializeButton(model);
    EXPECT_FLOAT_EQ(pillController.GetWidth(), 198);   // 150 + 48
    // The height changes as well, from 33 to 56; the same controller gave the built width of 111
    // before the wiring.
    EXPECT_FLOAT_EQ(pillController.GetHeight(), 56);
    EXPECT_EQ(pill.backgroundColorImage->GetColor(), BACKGROUND);

    auto& circle = Make<CircleButtonView>();
    // The size type has to be set before InitializeButton, which resizes by it; Large turns 111 x
    // 33 into a 56 x 56 square.
    circle.sizeType = IconButtonSizeType::Large;
    HintLikeController circleController(&circle);
    circleController.InitializeButton(BaseIconButtonModel{});
    EXPECT_FLOAT_EQ(circleController.GetWidth(), 56);
    EXPECT_FLOAT_EQ(circleController.GetHeight(), 56);
}

TEST_F(ButtonControllerTest, FamilyControllersColourTheirViewsAfterInitialisingThem) {
    auto& icon = Make<IconButtonView>();
    BaseIconButtonModel iconModel;
    iconModel.ButtonColorData = {BACKGROUND, FOREGROUND};
    BackButtonController back(&icon);
    back.InitializeButton(iconModel);
    // The model's background alpha of 0.8 becomes 0 here, whereas the rounded icon button below
    // keeps it.
    EXPECT_FLOAT_EQ(icon.backgroundImage->GetColor().a, 0);   // the highlight rests invisible
    EXPECT_EQ(icon.iconImage->GetColor(), FOREGROUND);
    EXPECT_EQ(back.ViewRectTransform(), icon.SelfRectTransform());

    auto& rounded = Make<RoundedIconButtonView>();
    RoundedIconButtonViewModel roundedModel;
    roundedModel.ButtonColorData = RoundedIconButtonColorData(BACKGROUND, FOREGROUND);
    BaseRoundedIconButtonController(&rounded).InitializeButton(roundedModel);
    EXPECT_EQ(rounded.backgroundImage->GetColor(), BACKGROUND);   // unchanged, not at 1/255
    EXPECT_EQ(rounded.iconImage->GetColor(), FOREGROUND);

    auto& feature = Make<RecordingDoubleIconView>();
    // Uses the Fill and Icon images from Make as back and front icons, so the three colours land
    // on three separate images. This has to come before InitializeButton, which ends with
    // SetColors.
    feature.backIconImage = feature.backgroundColorImage;
    feature.frontIconImage = feature.iconImage;
    DoubleIconButtonViewModel featureModel;
    featureModel.isEnglish = true;
    // In order: background, back icon, front icon, as the checks below read them back.
    featureModel.ButtonColorData = {BACKGROUND, FOREGROUND, {1, 1, 1, 1}};
    BaseDoubleIconButtonController(&feature).InitializeButton(featureModel);
    // Colours come last, so neither the wiring nor the sprite choice can overwrite them. The
    // model's isEnglish reaches SetSprite as its argument.
    EXPECT_EQ(feature.calls, (std::vector<std::string>{"InitializeButton", "SetSprite(en)", "SetColors"}));
    EXPECT_EQ(feature.backgroundImage->GetColor(), BACKGROUND);
    EXPECT_EQ(feature.BackImage()->GetColor(), FOREGROUND);
    EXPECT_EQ(feature.FrontImage()->GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(feature.BackgroundColorAlpha(), 0.8f);
}

// A controller initialised again (at every level) keeps one set of the view's handlers: each tap
// runs the newest model's actions once, in every family, the switch included.
TEST_F(ButtonControllerTest, InitialisingAControllerTwiceAddsNoSecondSetOfListeners) {
    auto& icon = Make<IconButtonView>();
    BaseIconButtonController iconController(&icon);
    auto& pill = Make<RoundedButtonView>();
    RoundedButtonController pillController(&pill);
    auto& toggle = Make<ToggleButtonView>();
    for (int level = 0; level < 3; ++level) {
        // Every pass builds new models but records under the same names, so handlers left from
        // earlier passes would show as a count of 3.
        BaseIconButtonModel iconModel;
        iconModel.OnPress = Record("IconPress");
        iconModel.OnClick = Record("IconClick");
        iconController.InitializeButton(iconModel);
        BaseTextButtonModel pillModel;
        pillModel.OnClick = Record("PillClick");
        pillController.InitializeButton(pillModel);
        ToggleButtonModel toggleModel;
        toggleModel.OnClick = Record("ToggleClick");
        // The switch is wired without a controller; its view takes the actions directly.
        toggle.SetButtonActions(toggleModel);
    }
    // One tap per view, so no tap can fall into the guard of an earlier click and no waiting is
    // needed.
    Tap(icon);
    Tap(pill);
    Tap(toggle);
    EXPECT_EQ(Calls("IconPress"), 1);
    EXPECT_EQ(Calls("IconClick"), 1);
    EXPECT_EQ(Calls("PillClick"), 1);
    EXPECT_EQ(Calls("ToggleClick"), 1);
    // The icon button was tapped too but plays no ripple, hence 2 and not 3.
    EXPECT_EQ(ButtonAnimation::Ripples().size(), 2u);   // one each for the pill and the switch
}

TEST_F(ButtonControllerTest, EnablingAndDisablingSetOnlyTheButtonsInteractableState) {
    auto& icon = Make<IconButtonView>();
    BaseIconButtonController controller(&icon);
    controller.DisableButton();
    EXPECT_FALSE(icon.ButtonInteractable());
    controller.EnableButton();
    EXPECT_TRUE(icon.ButtonInteractable());
    // A controller without a view accepts the same calls, and its width reads 0.
    BaseIconButtonController none(nullptr);
    none.InitializeButton(BaseIconButtonModel{});
    none.DisableButton();
    EXPECT_FLOAT_EQ(none.GetWidth(), 0);
}

}  // namespace
}  // namespace Game
