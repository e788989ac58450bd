/*
 * Builds in-game, rewarded and extra-words button views in code, moves time on by stepping frames,
 * and reads back colours, scales, rotations and active flags. The fixture makes a view with its
 * fill image; a test then attaches further parts, calls InitializeButton and drives the view.
 * Elapsed time is the number of frames times the frame length, so many checks sit just before and
 * just after the moment a delay or tween ends. Pulses are read from a static list that the fixture
 * resets first.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "game/animations/ButtonAnimation.h"
#include "game/animations/InGameRewardedAnimation.h"
#include "game/presentation/VFXConfig.h"
#include "game/tests/support/ButtonViewParts.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/RecordedAnimations.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/ExtraWordsButtonView.h"
#include "game/ui/buttons/InGameRewardedButtonView.h"
#include "game/ui/buttons/RewardedButtonView.h"
#include "game/ui/buttons/TextButtonColorData.h"
#include "game/ui/progress/ProgressBarView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

namespace Game {
namespace {

using Tests::ButtonViewParts::ImageChild;

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

// A rewarded pill whose label measures what the test says, standing for the text facility.
class MeasuredRewardedPill final : public Platform::Engine::Cloneable<MeasuredRewardedPill, RewardedButtonView> {
public:
    float labelWidth = 0;

protected:
    float LabelPreferredWidth() const override { return labelWidth; }
};

// In-game and rewarded button views built in code: a 100 x 100 rectangle with a canvas group, a
// background image, the framework button and children as each view needs them.
class InGameButtonViewsTest : public Tests::GameFixture {
    Tests::RecordedAnimations recordedAnimations_;  // the animation stand-ins' lists fill from here on

protected:
    // The pulse list is static and would outlive a test, while the shake test expects exactly two
    // entries in it. recordedAnimations_ is a member, so it is already constructed when this body
    // runs.
    InGameButtonViewsTest() { ButtonAnimation::Reset(); }

    template <class TView>
    TView& Make() {
        auto& view = Tests::ButtonViewParts::Make<TView>("Button", {100, 100}, true);
        view.backgroundColorImage = &ImageChild(view.GetGameObject(), "Fill");
        return view;
    }
    static RectTransform& Child(GameObject& parent, const char* name, Vector2 size = {20, 20}) {
        GameObject& child = GameObject::Create(name);
        auto& rect = child.AddComponent<RectTransform>();
        rect.SetParent(&parent);
        rect.SetSizeDelta(size);
        return rect;
    }
};

TEST_F(InGameButtonViewsTest, TheRewardedButtonComesInAfterItsDelayUnlessItsRoutineIsKilled) {
    // Disables the button at the end, so that a later true from ButtonInteractable has to come
    // from the animation routine. It returns a pointer because a plain auto return of the view
    // would ask for a copy.
    auto make = [this] {
        auto& view = Make<InGameRewardedButtonView>();
        view.frontIconImage = &ImageChild(view.GetGameObject(), "Front");
        view.frontImageRT = view.frontIconImage->GetGameObject().GetComponent<RectTransform>();
        view.backIconImage = &ImageChild(view.GetGameObject(), "Back");
        view.backImageRT = view.backIconImage->GetGameObject().GetComponent<RectTransform>();
        view.InitializeButton(BaseButtonModel{});
        view.DisableButton();
        return &view;
    };
    int ended = 0;
    auto onEnd = [&ended] { ++ended; };

    InGameRewardedButtonView& killed = *make();
    // The kill comes at 1 s of a 2 s delay. The 60 frames after it add 3 s, so the clock reaches 4
    // s and a routine that had survived would have enabled the button and counted an end.
    killed.StartAnimationRoutine(2, onEnd);
    StepFrames(20, 0.05);   // 1 s
    killed.KillAnimationRoutines();
    StepFrames(60, 0.05);
    EXPECT_FALSE(killed.ButtonInteractable());
    EXPECT_EQ(ended, 0);

    InGameRewardedButtonView& shown = *make();
    EXPECT_EQ(shown.AnimationModel().FrontImageRt, shown.frontImageRT);
    EXPECT_EQ(shown.AnimationModel().SelfCanvasGroup, shown.SelfCanvasGroup());
    shown.StartAnimationRoutine(2, onEnd);
    // 38 x 0.05 = 1.9 s is just short of the 2 s delay, and the next four frames make 2.1 s. The
    // end callback is checked a second later, at 3.1 s; the count of 1 belongs to this button
    // because the killed one left it at 0.
    StepFrames(38, 0.05);
    EXPECT_FALSE(shown.ButtonInteractable());
    StepFrames(4, 0.05);
    EXPECT_TRUE(shown.ButtonInteractable());   // enabled as it comes in
    StepFrames(20, 0.05);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(shown.frontImageRT->LocalScale().x, 1);

    shown.AnimateOut();
    StepFrames(20, 0.05);
    EXPECT_FALSE(shown.ButtonInteractable());
    EXPECT_FALSE(shown.GetGameObject().ActiveSelf());
}

TEST_F(InGameButtonViewsTest, TheRewardedPillLooksDisabledAndSpinsWhileLoadingThenShowsItsIconBesideTheLabel) {
    auto& view = Make<MeasuredRewardedPill>();
    view.labelWidth = 100;
    view.buttonText = &Child(view.GetGameObject(), "Label", {100, 30}).GetGameObject().AddComponent<Platform::Engine::Text>();
    view.loadingIconImage = &ImageChild(view.GetGameObject(), "Loading");
    view.adsIconImage = &ImageChild(view.GetGameObject(), "Ad", {24, 24});
    // Starts hidden, so that finding it active later proves the Loaded state showed it.
    view.adsIconImage->GetGameObject().SetActive(false);
    view.InitializeButton(BaseButtonModel{});
    view.SetColors({{0.1f, 0.5f, 0.2f, 0.9f}, {1, 1, 0, 1}});
    EXPECT_EQ(view.AdsIconImage()->GetColor(), (Color{1, 1, 0, 1}));
    EXPECT_EQ(view.LoadingIconImage()->GetColor(), (Color{1, 1, 0, 1}));

    view.SetRewardedButtonState(RewardedOfferState::Loading);
    EXPECT_FLOAT_EQ(view.backgroundColorImage->GetColor().a, 0.3f);
    EXPECT_TRUE(view.ButtonInteractable());   // the look only
    auto* spinner = view.loadingIconImage->GetGameObject().GetComponent<RectTransform>();
    // 15 x 0.025 = 0.375 s for half a turn makes a full turn 0.75 s. The 30 frames after it are
    // exactly one more turn, so the angle reads -180 again and not -540.
    StepFrames(15, 0.025);   // half a turn
    EXPECT_NEAR(spinner->LocalRotationZ(), -180, 1);
    StepFrames(30, 0.025);   // and on into the next turns
    EXPECT_NEAR(spinner->LocalRotationZ(), -180, 1);
    EXPECT_TRUE(view.IsSpinning());

    // The second pass checks that setting the same state again changes nothing: a shift added to
    // the label's current place would put it at 28 instead of 14.
    for (int twice = 0; twice < 2; ++twice) {
        view.SetRewardedButtonState(RewardedOfferState::Loaded);
        EXPECT_FALSE(view.IsSpinning());
        // The icon and the label are centred as one group: 24 + 4 + 100 = 128 wide, from -64 to
        // 64. The icon's centre is then -64 + 12 = -52 and the label's 64 - 50 = 14, which leaves
        // the gap of 4 between them.
        EXPECT_FLOAT_EQ(view.buttonText->GetGameObject().GetComponent<RectTransform>()->AnchoredPosition().x, 14);
        EXPECT_FLOAT_EQ(view.adsIconImage->GetGameObject().GetComponent<RectTransform>()->AnchoredPosition().x, -52);
        EXPECT_TRUE(view.adsIconImage->GetGameObject().ActiveSelf());
        EXPECT_FALSE(view.loadingIconImage->GetGameObject().ActiveSelf());
        EXPECT_EQ(view.iconImage, view.adsIconImage);
        EXPECT_FLOAT_EQ(view.backgroundColorImage->GetColor().a, 0.9f);
    }
    // The cast makes a value the enumeration lacks. The view must throw instead of picking a look,
    // and the message has to be exactly "state".
    try {
        view.SetRewardedButtonState(static_cast<RewardedOfferState>(2));
        ADD_FAILURE() << "a state outside the enumeration was taken";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), "state");
    }
}

TEST_F(InGameButtonViewsTest, TheExtraWordsButtonColoursItsBarAndShakesWithThePulseOfTheRemoteSwitch) {
    auto& view = Make<ExtraWordsButtonView>();
    view.iconImage = &ImageChild(view.GetGameObject(), "Icon");
    view.iconImageRectTransform = view.iconImage->GetGameObject().GetComponent<RectTransform>();
    auto& bar = view.GetGameObject().AddComponent<ProgressBarView>();
    bar.progressBarImage = &ImageChild(view.GetGameObject(), "Fill");
    bar.progressBarBGImage = &ImageChild(view.GetGameObject(), "Track");
    view.progressBarView = &bar;
    GameObject& single = GameObject::CreateTemplate("SinglePulse");
    GameObject& progressive = GameObject::CreateTemplate("ProgressivePulse");
    VFXConfig vfx;
    vfx.extraWordsButtonNotificationSinglePulseVFXController = &single;
    vfx.extraWordsButtonNotificationSinglePulseVFXControllerProgressive = &progressive;
    BaseButtonModel model;
    model.ButtonVFXData.VfxConfig = &vfx;
    view.InitializeButton(model);
    view.SetColors({{0.2f, 0.4f, 0.6f, 1}, {0.9f, 0.8f, 0.1f, 1}});
    EXPECT_EQ(bar.progressBarImage->GetColor(), (Color{0.9f, 0.8f, 0.1f, 1}));
    EXPECT_FLOAT_EQ(bar.progressBarBGImage->GetColor().b, 0.6f);
    EXPECT_EQ(view.iconImage->GetColor(), (Color{0.9f, 0.8f, 0.1f, 1}));

    // The two shakes straddle the config change. The first takes the single pulse and the second
    // the progressive one, although InitializeButton ran before the change: the switch is read at
    // the shake and not kept from the start.
    view.IconButtonShakeAnimation();
    Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("extra_words_config_v2",
                                                                                         R"({"IsEnabled":true})");
    view.IconButtonShakeAnimation();
    ASSERT_EQ(ButtonAnimation::Pulses().size(), 2u);
    EXPECT_EQ(ButtonAnimation::Pulses()[0].buttonPulseParticle, &single);
    EXPECT_EQ(ButtonAnimation::Pulses()[1].buttonPulseParticle, &progressive);
    EXPECT_EQ(ButtonAnimation::Pulses()[1].buttonRt, view.IconImageRectTransform());
    // 0.1 s falls inside the shake; by 1.7 s the icon must be back at no offset and no rotation,
    // or repeated shakes would leave it askew.
    StepFrames(10, 0.01);
    EXPECT_NE(view.IconImageRectTransform()->LocalRotationZ(), 0);   // shaking
    StepFrames(160, 0.01);
    EXPECT_FLOAT_EQ(view.IconImageRectTransform()->AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(view.IconImageRectTransform()->LocalRotationZ(), 0);
    StepFrames(60, 0.01);   // each pulse goes 1.5 s after its shake has ended
    EXPECT_EQ(view.iconImage->GetGameObject().ChildCount(), 0u);   // the pulses are gone
}

TEST_F(InGameButtonViewsTest, TheRewardedIntroFadesTheIconsToTheirAlphasAndTheOutroRunsAtTwoAndAHalfTimesSpeed) {
    auto& view = Make<InGameRewardedButtonView>();
    view.frontIconImage = &ImageChild(view.GetGameObject(), "Front");
    view.frontImageRT = view.frontIconImage->GetGameObject().GetComponent<RectTransform>();
    view.backIconImage = &ImageChild(view.GetGameObject(), "Back");
    view.backImageRT = view.backIconImage->GetGameObject().GetComponent<RectTransform>();
    // Two different alphas, both below 1, show that the intro returns each icon to its own value
    // and not to full or to a shared one. They are set before AnimationModel() is taken.
    view.backIconImage->SetColor({1, 1, 1, 0.6f});
    view.frontIconImage->SetColor({1, 1, 1, 0.8f});
    view.introAnimationPreset = {Platform::Tween::Ease::Linear, 0.6f};
    view.InitializeButton(BaseButtonModel{});
    std::vector<std::string> calls;
    InGameRewardedAnimation animation;
    InGameRewardedAnimationModel model = view.AnimationModel();
    model.onCompleteCallback = [&calls] { calls.push_back("model"); };

    animation.AnimateInGameRewardedButtonIntro(model, [&calls] { calls.push_back("caller"); });
    EXPECT_FLOAT_EQ(view.backIconImage->GetColor().a, 0) << "hidden at once";
    // 0.3 s lies within the fade; 0.8 s is its end, the 0.2 s and the preset's 0.6 s added
    // together.
    StepFrames(30, 0.01);
    EXPECT_GT(view.backIconImage->GetColor().a, 0);
    EXPECT_LT(view.frontIconImage->GetColor().a, 0.8f);
    StepFrames(50, 0.01);   // 0.8 s: in
    EXPECT_NEAR(view.backIconImage->GetColor().a, 0.6f, 1e-4);
    EXPECT_NEAR(view.frontIconImage->GetColor().a, 0.8f, 1e-4);
    EXPECT_FLOAT_EQ(view.backImageRT->LocalScale().x, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"model", "caller"}));

    // 0.4 x (0.2 + 0.6) = 0.32 s.
    calls.clear();
    animation.AnimateInGameRewardedButtonIdle(model);
    animation.AnimateInGameRewardedButtonOutro(model, [&calls] { calls.push_back("caller"); });
    EXPECT_FALSE(animation.Idle().IsActive()) << "the outro stops the idle loop";
    // 0.30 s is just short of the outro's 0.32 s and 0.34 s just past it, so the callbacks must
    // come in the four frames between.
    StepFrames(30, 0.01);
    EXPECT_TRUE(calls.empty());
    StepFrames(4, 0.01);
    EXPECT_EQ(calls, (std::vector<std::string>{"model", "caller"}));
    EXPECT_FLOAT_EQ(view.frontImageRT->LocalScale().x, 0);
    EXPECT_FLOAT_EQ(view.backImageRT->LocalScale().x, 1.3f);
    EXPECT_FLOAT_EQ(view.backIconImage->GetColor().a, 0);
}

}  // namespace
}  // namespace Game
