/*
 * Taps a button view through the event system and checks which listeners run, when the view takes
 * the next click and what its ripple does. InitializeButton hands the model's listeners to the
 * view; a normal click then makes the button non-interactable and starts a timed guard that makes
 * it interactable again. The fixture's listeners write their names to one list, which serves as
 * counter and as order log. Tap and Wait step the frames, so the delays given to them decide
 * whether a later tap falls inside the guard.
 */
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/BaseSoviButtonView.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "game/animations/ButtonAnimation.h"
#include "game/presentation/VFXConfig.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/RecordedAnimations.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "platform/tween/Sequence.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Listener = Lanmere::Tandrel::Listener<void()>;

// A button family with its two behaviour flags open to the test.
class ProbeButtonView final : public Platform::Engine::Cloneable<ProbeButtonView, BaseSoviButtonView> {
public:
    bool SizeChangeEnabled() const override { return false; }
    bool RippleAnimationEnabled() const override { return ripple; }
    bool MultiClickEnabled() const override { return multiClick; }
    void InitializeButton(const BaseButtonModel& model) override { SetButtonActions(model); }

    bool ripple = true;
    bool multiClick = false;
};

// One button of 200 x 80 in the middle of a 400 x 400 screen-space canvas, tapped through the event
// system; the model counts its press, release and click listeners.
class BaseSoviButtonViewTest : public Tests::GameFixture {
    Tests::RecordedAnimations recordedAnimations_;  // the animation stand-ins' lists fill from here on

protected:
    // The button covers x 100 to 300 and y 160 to 240 around this point; the tap and pixel
    // positions in the tests depend on that.
    static constexpr Vector2 CENTRE{200, 200};

    BaseSoviButtonViewTest() {
        using namespace Platform::Engine;
        Screen::SetResolution(400, 400);
        ButtonAnimation::Reset();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        auto& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<GraphicRaycaster>();

        auto& object = GameObject::Create("Button");
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetParent(&canvas);
        rect.SetSizeDelta({200, 80});
        view_ = &object.AddComponent<ProbeButtonView>();
        view_->selfRectTransform = &rect;
        view_->backGroundRectTransform = &rect;
        view_->backgroundImage = &object.AddComponent<Image>();
        view_->button = &object.AddComponent<Lanmere::Tandrel::View::Button>();

        model_.OnPress = Count("OnPress");
        model_.OnRelease = Count("OnRelease");
        model_.OnClick = Count("OnClick");
        // The model holds a pointer to the fixture's vfx_, so a test can still set the ripple
        // template there, and copies of the model share it.
        model_.ButtonVFXData.VfxConfig = &vfx_;
    }

    // The name is captured by value and the fixture by pointer: a listener may outlive this call
    // but not the fixture.
    Listener Count(std::string name) {
        return Listener::FromCallable([this, name] { calls_.push_back(name); });
    }
    int Calls(const std::string& name) const {
        int n = 0;
        for (const auto& call : calls_) n += call == name;
        return n;
    }
    // A full tap at `at`, then `after` seconds of frames.
    void Tap(double after = 1.0 / 60.0, Vector2 at = CENTRE) {
        // Input is updated before each event goes out, so a handler that reads the pointer state
        // finds it already changed.
        Platform::Engine::Input::PointerPressed(at);
        Platform::Engine::EventSystem::Current()->PointerDown(at);
        Platform::Engine::Input::PointerReleased(at);
        Platform::Engine::EventSystem::Current()->PointerUp(at);
        Wait(after);
    }
    void Wait(double seconds) {
        // Cuts the time into frames of at most 0.05 s, so that timers and tweens run through their
        // stages: 0.12 becomes 0.05, 0.05 and 0.02. The 1e-9 bound keeps a rounding remainder from
        // becoming one more frame.
        for (; seconds > 1e-9; seconds -= 0.05) Step(seconds < 0.05 ? seconds : 0.05);
    }

    ProbeButtonView* view_ = nullptr;
    BaseButtonModel model_;
    VFXConfig vfx_;
    std::vector<std::string> calls_;
};

TEST_F(BaseSoviButtonViewTest, AGuardedClickSwallowsTapsUntilTheWaitEnds) {
    view_->InitializeButton(model_);
    Tap(0.5);
    EXPECT_FALSE(view_->ButtonInteractable());
    // The dropped tap must not restart the wait either: a wait begun anew at 0.5 s would still be
    // running at 1.6 s.
    Tap(1.1);   // at 0.5 s: dropped whole, press and release included
    EXPECT_EQ(Calls("OnClick"), 1);
    EXPECT_EQ(Calls("OnPress"), 1);
    EXPECT_EQ(Calls("OnRelease"), 1);
    EXPECT_TRUE(view_->ButtonInteractable());
    Tap();      // at 1.6 s
    EXPECT_EQ(Calls("OnClick"), 2);
    EXPECT_EQ(ButtonAnimation::Ripples().size(), 2u);
}

TEST_F(BaseSoviButtonViewTest, AShorterWaitOrAMultiClickFamilyLetsTheSecondTapThrough) {
    view_->OverrideMultipleClickWait(0.3f);
    view_->InitializeButton(model_);
    Tap(0.5);
    Tap();
    EXPECT_EQ(Calls("OnClick"), 2);

    // Lets the second click's 0.3 s guard run out, so that the clone is made from a view that is
    // interactable again.
    Wait(0.4);
    auto& other = GameObject::Instantiate(*view_);
    other.multiClick = true;
    calls_.clear();
    other.InitializeButton(model_);
    EXPECT_EQ(other.MultipleClickWait(), 0.3f);
    // Three presses with no frame between them: with multi-click on, the copied 0.3 s wait holds
    // none of them back.
    for (int i = 0; i < 3; ++i) other.Button()->Press();
    EXPECT_EQ(Calls("OnClick"), 3);
    EXPECT_TRUE(other.ButtonInteractable());
}

TEST_F(BaseSoviButtonViewTest, AClickThatDisablesItsButtonIsUndoneWhenTheGuardEnds) {
    model_.OnClick = model_.OnClick.Add(Listener::FromCallable([this] { view_->DisableButton(); }));
    view_->InitializeButton(model_);
    // The two waits bracket the default guard: still closed at 1.45 s, over by 1.55 s. Its end
    // makes the button interactable without regard to the DisableButton call made during the
    // click.
    Tap(1.45);
    EXPECT_FALSE(view_->ButtonInteractable());
    Wait(0.1);
    EXPECT_TRUE(view_->ButtonInteractable());
}

TEST_F(BaseSoviButtonViewTest, ADisabledButtonRunsNoCallbackAndPlaysNoRipple) {
    view_->InitializeButton(model_);
    view_->DisableButton();
    Tap();
    EXPECT_TRUE(calls_.empty());
    EXPECT_TRUE(ButtonAnimation::Ripples().empty());
    // The button's own condition counts as well.
    view_->EnableButton();
    // The view was enabled again first, so the checker alone is what blocks this tap.
    view_->Button()->SetInteractableChecker([] { return false; });
    Tap();
    EXPECT_TRUE(calls_.empty());
}

TEST_F(BaseSoviButtonViewTest, AnOverriddenClickRunsUnguardedUntilRestored) {
    view_->InitializeButton(model_);
    view_->OverrideButtonClickAction(Count("Override"));
    // The taps are one 1/60 s frame apart, far inside the default guard, so two override calls
    // mean that no guard was started.
    Tap();
    Tap();
    EXPECT_EQ(Calls("Override"), 2);
    EXPECT_EQ(Calls("OnClick"), 0);
    EXPECT_EQ(Calls("OnPress"), 2);   // press and release stay the view's

    view_->RestoreClickAction();
    view_->AddButtonClickAction(Count("Added"));
    Tap();
    Tap();
    EXPECT_EQ(Calls("Override"), 2);
    EXPECT_EQ(Calls("OnClick"), 1);
    EXPECT_EQ(Calls("Added"), 1);     // the second tap fell in the guard
    // A tap dropped by the guard logs nothing, not even its press, so the list still ends with the
    // first tap's OnPress, OnRelease, OnClick, Added.
    EXPECT_EQ(calls_.back(), "Added");   // the click comes after the pointer goes up
    EXPECT_EQ(calls_[calls_.size() - 2], "OnClick");
}

// An owner that initialises its button at every level (the board's rewarded tile, the shuffle
// button) must not pile up handlers: the second wiring takes the new model's actions and colour.
TEST_F(BaseSoviButtonViewTest, ASecondInitialisationReplacesTheActionsWithoutAddingHandlers) {
    view_->InitializeButton(model_);
    const auto* button = view_->Button();
    const std::size_t down = button->PointerDownEvent.Count(), up = button->PointerUpEvent.Count(),
                      click = button->ButtonClickEvent.Count();
    // The copy keeps the old OnPress and OnRelease, so a count of 1 for each shows that the second
    // wiring replaced the first; with both in place the counts would be 2.
    BaseButtonModel next = model_;
    next.OnClick = Count("NextClick");
    next.RippleColor = {1, 0, 0, 0.5f};
    view_->InitializeButton(next);
    EXPECT_EQ(button->PointerDownEvent.Count(), down);
    EXPECT_EQ(button->PointerUpEvent.Count(), up);
    EXPECT_EQ(button->ButtonClickEvent.Count(), click);
    Tap();
    EXPECT_EQ(Calls("OnPress"), 1);
    EXPECT_EQ(Calls("OnRelease"), 1);
    EXPECT_EQ(Calls("OnClick"), 0);
    EXPECT_EQ(Calls("NextClick"), 1);
    ASSERT_EQ(ButtonAnimation::Ripples().size(), 1u);
    EXPECT_EQ(ButtonAnimation::Ripples()[0].rippleAnimationColor, (Color{1, 0, 0, 0.5f}));

    // With the click overridden, a new wiring leaves the override in charge.
    view_->OverrideButtonClickAction(Count("Override"));
    view_->InitializeButton(next);
    // The first tap's guard has to run out, or the next tap would be dropped and the override
    // never called.
    Wait(1.6);
    Tap();
    EXPECT_EQ(Calls("Override"), 1);
    EXPECT_EQ(Calls("NextClick"), 1);
}

TEST_F(BaseSoviButtonViewTest, AViewThatIsNotActiveAndEnabledClicksWithoutTheGuard) {
    view_->InitializeButton(model_);
    view_->SetEnabled(false);
    // With the view disabled no guard is started, so the second press, in the same frame, counts
    // as well.
    view_->Button()->Press();
    view_->Button()->Press();
    EXPECT_EQ(Calls("OnClick"), 2);
    EXPECT_TRUE(view_->ButtonInteractable());
}

TEST_F(BaseSoviButtonViewTest, DeactivationEndsTheGuardAndCompletesOnlyTheLastRipple) {
    view_->InitializeButton(model_);
    // Starts one ripple by hand so that two are running once the tap adds its own;
    // ActiveRippleSequence gives the latest only.
    view_->RippleAnimation({0, 0}, {1, 1, 1, 0.1f});
    const Platform::Tween::Sequence first = view_->ActiveRippleSequence();
    Tap(0.2);
    const Platform::Tween::Sequence last = view_->ActiveRippleSequence();
    ASSERT_FALSE(first == last);
    // Deactivation finishes the sequence the view still holds; the earlier one is no longer held
    // and plays on.
    view_->GetGameObject().SetActive(false);
    EXPECT_FALSE(last.IsActive());
    EXPECT_TRUE(first.IsPlaying());
    view_->GetGameObject().SetActive(true);
    // Longer than the default guard of about 1.5 s, yet the button stays non-interactable:
    // becoming active again does not resume the routine.
    Wait(2);
    EXPECT_FALSE(view_->ButtonInteractable());   // the guard's routine ended with the deactivation
}

TEST_F(BaseSoviButtonViewTest, TheRippleStartsAtTheTouchInTheModelsColourAndLeavesNoEffect) {
    using namespace Platform::Engine;
    auto& ripple = GameObject::CreateTemplate("Ripple");
    ripple.AddComponent<RectTransform>().SetSizeDelta({20, 20});
    ripple.AddComponent<Image>();
    vfx_.buttonRippleVFXController = &ripple;
    model_.ButtonVFXData.Camera = nullptr;
    view_->InitializeButton(model_);
    Tap(0.5, {250, 190});

    ASSERT_EQ(ButtonAnimation::Ripples().size(), 1u);
    const ButtonAnimationModel& played = ButtonAnimation::Ripples()[0];
    // Touch minus button centre: 250 - 200 = 50 and 190 - 200 = -10, so the position is relative
    // to the button.
    EXPECT_NEAR(played.buttonRipplePosition.x, 50, 0.01f);
    EXPECT_NEAR(played.buttonRipplePosition.y, -10, 0.01f);
    EXPECT_EQ(played.rippleAnimationColor.a, 0.1f);
    EXPECT_EQ(played.rippleAnimationColor.r, 1.0f);
    EXPECT_EQ(played.vfxObjectParent, &view_->GetGameObject());
    const auto effects = view_->GetGameObject().GetComponentsInChildren<Image>();
    // The view's own image comes first, the effect second. At 0.5 s the effect has grown past 1.5
    // times its size and faded below its starting alpha of 0.1.
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_GT(effects[1]->GetGameObject().GetComponent<RectTransform>()->LocalScale().x, 1.5f);
    EXPECT_LT(effects[1]->GetColor().a, 0.1f);
    Wait(1.1);
    EXPECT_EQ(view_->GetGameObject().GetComponentsInChildren<Image>().size(), 1u);
}

TEST_F(BaseSoviButtonViewTest, AFailingListenerIsReportedByNameAndTheOthersStillRun) {
    App().Settings().IsDevelopmentBuild = false;
    struct Owner {
        void Broken() { throw std::runtime_error("broke"); }
    } owner;
    // The throwing listener goes first, so a count for After shows that the exception did not end
    // the chain. The listener refers to the local owner by address, so the owner has to live until
    // the tap is over.
    model_.OnClick = BaseButtonModel::Action(TANDREL_LISTENER(&owner, &Owner::Broken)).Add(Count("After"));
    view_->InitializeButton(model_);
    Tap();
    EXPECT_EQ(Calls("After"), 1);
    bool reported = false;
    for (const auto& entry : CaptureLog()) reported |= entry.Message.find("CTX: Broken method is broken.") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(BaseSoviButtonViewTest, DirectColoursSkipMissingImagesAndAButtonlessViewIgnoresInteractable) {
    auto& fill = GameObject::Create("Fill").AddComponent<Platform::Engine::Image>();
    view_->backgroundColorImage = &fill;
    view_->SetButtonColors({0.2f, 0.4f, 0.6f, 0.8f}, {1, 0, 0, 1});
    // The background image takes the colour at an alpha of 1/255, about 0.004, while the fill gets
    // the full 0.8. The fixture sets no image for the second colour, which is skipped.
    EXPECT_NEAR(view_->backgroundImage->GetColor().a, 1 / 255.0f, 1e-6f);
    EXPECT_EQ(view_->backgroundImage->GetColor().g, 0.4f);
    EXPECT_EQ(fill.GetColor().a, 0.8f);

    // Without a button the calls below still return normally and the view reports itself not
    // interactable, but its size stays available.
    view_->button = nullptr;
    view_->SetInteractable(true);
    view_->InitializeButton(model_);
    EXPECT_FALSE(view_->ButtonInteractable());
    EXPECT_EQ(view_->Width(), 200);
    EXPECT_EQ(view_->Height(), 80);
}

// What the player sees: the ripple grows from the touch point over the button's fill and is gone
// once it ends; outside the button the background stays as it was.
TEST_F(BaseSoviButtonViewTest, APressedButtonShowsItsRippleOverItsFillUntilItEnds) {
    using Platform::Engine::Tests::RenderOffscreen;
    using Platform::Engine::Tests::ScreenPixel;
    view_->backgroundImage->SetColor({0.1f, 0.2f, 0.6f, 1});
    vfx_.buttonRippleVFXController = &ButtonAnimation::MakeRippleTemplate();
    model_.RippleColor = {1, 1, 1, 0.5f};
    view_->InitializeButton(model_);
    Tap(0.3, {170, 200});

    auto frame = RenderOffscreen();
    const auto touch = ScreenPixel(*frame, 170, 200);
    // The bare fill has red 0.1 * 255 = 25.5 and blue 0.6 * 255 = 153, so both bounds need the
    // white ripple on top.
    EXPECT_GT(touch.r, 80) << "the ripple lightens the fill at the touch point";
    EXPECT_GT(touch.b, 160);
    // 110 pixels right of the touch and 20 inside the button's right edge, beyond the ripple's
    // reach at 0.3 s.
    const auto far = ScreenPixel(*frame, 280, 230);
    EXPECT_NEAR(far.r, 0.1f * 255, 3) << "the fill away from the ripple";
    EXPECT_NEAR(far.b, 0.6f * 255, 3);
    const auto outside = ScreenPixel(*frame, 20, 20);
    EXPECT_EQ(outside.r + outside.g + outside.b, 0) << "nothing outside the button";

    Wait(1.3);
    // The earlier frame shows the state at 0.3 s, so a new one is rendered at 0.3 + 1.3 = 1.6 s
    // after the tap.
    frame = RenderOffscreen();
    EXPECT_NEAR(ScreenPixel(*frame, 170, 200).r, 0.1f * 255, 3) << "the ripple has ended and its effect is gone";
    EXPECT_EQ(view_->GetGameObject().GetComponentsInChildren<Platform::Engine::Image>().size(), 1u);
}

}  // namespace
}  // namespace Game
