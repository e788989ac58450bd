#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/presentation/AnimationConfig.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/PulseHelper.h"
#include "game/presentation/VFXConfig.h"
#include "game/tests/support/GameFixture.h"
#include "game/tutorial/FirstOpeningTextAnimation.h"
#include "game/tutorial/SwipeTutorialAnimation.h"
#include "game/tutorial/TutorialAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game::Tests {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector3;

using TutorialAnimationTest = GameFixture;
using Action = BaseAnimationModel::Action;

// An action that notes the game time it ran at.
void NoteTime(Action& action, Platform::Engine::Application& app, std::vector<double>& times) {
    action += Lanmere::Tandrel::Listener<void()>::FromCallable([&app, &times] { times.push_back(app.Time()); });
}

RectTransform& MakeRect(const char* name, Platform::Engine::Vector2 size, GameObject* parent = nullptr) {
    auto& object = GameObject::Create(name);
    if (parent != nullptr) object.SetParent(parent, false);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
}

Image& MakeImage(const char* name) {
    auto& object = GameObject::Create(name);
    object.AddComponent<RectTransform>();
    auto& image = object.AddComponent<Image>();
    image.SetColor({1, 1, 1, 1});
    return image;
}

TEST_F(TutorialAnimationTest, TheHandLoopsEvery413SecondsOverTheFirstThreeLettersOnly) {
    Image& hand = MakeImage("Hand");
    auto model = std::make_shared<SwipeTutorialAnimationModel>();
    model->tutorialHandRt = hand.GetGameObject().GetRectTransform();
    model->tutorialHandImage = &hand;
    model->wheelSwipePath = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    SwipeTutorialAnimation animation;
    auto loop = animation.AnimateSwipeTutorialHand(model);
    EXPECT_NEAR(loop.Duration(false), SwipeTutorialAnimation::HAND_LOOP_DURATION, 1e-3);
    EXPECT_EQ(loop.Loops(), -1);
    EXPECT_FLOAT_EQ(hand.GetColor().a, 0) << "the hand starts unseen on its first letter";

    const auto at = [&] { return hand.GetGameObject().Position(); };
    Step(0);
    Step(0.25);
    EXPECT_NEAR(hand.GetColor().a, 1, 1e-3);
    for (int i = 0; i < 28; ++i) Step(0.05);   // 1.65 s
    EXPECT_NEAR(at().x, 100, 1);
    EXPECT_NEAR(at().y, 0, 1);
    for (int i = 0; i < 20; ++i) Step(0.05);   // 2.65 s
    EXPECT_NEAR(at().y, 100, 1);
    for (int i = 0; i < 26; ++i) Step(0.05);   // 3.95 s: resting
    EXPECT_NEAR(at().x, 100, 1) << "the fourth letter is never visited";
    EXPECT_NEAR(hand.GetColor().a, 0, 1e-3);
    for (int i = 0; i < 10; ++i) Step(0.05);   // 0.32 s into the next cycle
    EXPECT_NEAR(at().x, 0, 1) << "each cycle starts on the first letter";
    loop.Kill();
}

TEST_F(TutorialAnimationTest, AButtonWithoutIconHasOnlyItsImageHiddenWhenItsRevealStarts) {
    for (const bool withIcon : {false, true}) {
        SCOPED_TRACE(withIcon);
        Image& button = MakeImage("Button");
        Image& icon = MakeImage("Icon");
        auto model = std::make_shared<TutorialAnimationModel>();
        model->tutorialButtonRt = button.GetGameObject().GetRectTransform();
        model->tutorialButtonImage = &button;
        if (withIcon) model->tutorialIconImage = &icon;
        TutorialAnimation animation;
        animation.SetModel(model);
        animation.TutorialButtonRevealOnStartCallback(false, true);
        EXPECT_FLOAT_EQ(button.GetColor().a, 0);
        EXPECT_FLOAT_EQ(icon.GetColor().a, withIcon ? 0.0f : 1.0f);
    }
}

TEST_F(TutorialAnimationTest, SoundBarsSwingBetweenSixAndTwelveInOneSecondLegs) {
    for (const float start : {12.0f, 8.0f}) {
        SCOPED_TRACE(start);
        auto& bar = GameObject::Create("Bar").AddComponent<RectTransform>();
        bar.SetSizeDelta({6, start});
        auto loop = FirstOpeningTextAnimation::SingleBarSequence(&bar);
        const float first = start > 10 ? 6.0f : 12.0f;
        const float second = start > 10 ? 12.0f : 6.0f;
        Step(0);
        for (int i = 0; i < 20; ++i) Step(0.05);
        EXPECT_NEAR(bar.SizeDelta().y, first, 0.05f);
        for (int i = 0; i < 20; ++i) Step(0.05);
        EXPECT_NEAR(bar.SizeDelta().y, second, 0.05f);
        for (int i = 0; i < 20; ++i) Step(0.05);
        EXPECT_NEAR(bar.SizeDelta().y, first, 0.05f) << "back again";
        EXPECT_FLOAT_EQ(bar.SizeDelta().x, 6);
        loop.Kill();
    }
}

TEST_F(TutorialAnimationTest, TheSwipeOrbEntersFromTheViewsLowerLeftAndSweepsTheFirstTwoPointsOnly) {
    constexpr float W = 300;
    constexpr float IN = 0.6f, SWEEP = 0.4f, OUT = 0.5f;
    const VFXConfig effects = VFXConfig::Load(App().Content());
    for (const std::vector<Vector3>& path : {std::vector<Vector3>{{-50, 0, 0}, {50, 0, 0}},
                                             std::vector<Vector3>{{-80, 20, 0}, {70, 20, 0}, {900, 900, 0}}}) {
        SCOPED_TRACE(path.size());
        RectTransform& self = MakeRect("View", {W, 600});
        RectTransform& panel = MakeRect("Panel", {280, 80}, &self.GetGameObject());
        auto model = std::make_shared<SwipeTutorialAnimationModel>();
        model->tutorialSelfRt = &self;
        model->orbParentRt = &panel;
        model->orbSwipePath = path;
        model->hintTutorialOrb = effects.GameplayOrb();
        model->swipeTutorialInPreset.displacementDuration = IN;
        model->orbMovePreset2.displacementDuration = SWEEP / SwipeTutorialAnimation::SWEEP_SHARE;
        model->orbMovePreset.displacementDuration = OUT;
        std::vector<double> textIn, handStart;
        NoteTime(model->firstTextFadeInAction, App(), textIn);
        NoteTime(model->startHandAnimationCallback, App(), handStart);
        SwipeTutorialAnimation animation;
        const double start = App().Time();
        auto sequence = animation.AnimateSwipeTutorial(model);
        OrbVFXController* orb = animation.Orb();
        ASSERT_NE(orb, nullptr);
        RectTransform* orbRt = orb->GetGameObject().GetRectTransform();
        EXPECT_NEAR(orbRt->AnchoredPosition().x, -W / 1.8f, 1e-3);
        EXPECT_NEAR(orbRt->AnchoredPosition().y, -W / 6.0f, 1e-3);
        EXPECT_FALSE(orb->GetGameObject().ActiveSelf()) << "hidden until its first leg starts";

        const auto runTo = [&](double at) {
            while (App().Time() - start < at - 1e-6) Step(0.01);
        };
        const double legIn = SwipeTutorialAnimation::ORB_START_DELAY + IN;
        runTo(legIn);
        EXPECT_TRUE(orb->GetGameObject().ActiveSelf());
        EXPECT_NEAR(orbRt->LocalPosition().x, path[0].x, 1);
        EXPECT_NEAR(orbRt->LocalPosition().y, path[0].y, 1);
        runTo(legIn + SWEEP);
        EXPECT_NEAR(orbRt->LocalPosition().x, path[1].x, 1);
        EXPECT_NEAR(orbRt->LocalPosition().y, path[1].y - 2, 1);
        runTo(legIn + SWEEP + SwipeTutorialAnimation::HAND_START_AFTER_SWEEP + OUT - 0.02);
        EXPECT_NEAR(orbRt->LocalPosition().x, path[1].x + W / 2, 3) << "the third point is never visited";
        EXPECT_NEAR(orbRt->LocalPosition().y, path[1].y, 1);
        runTo(legIn + SWEEP + SwipeTutorialAnimation::HAND_START_AFTER_SWEEP + OUT + 0.05);
        EXPECT_TRUE(animation.Orb() == nullptr || !animation.Orb()->GetGameObject().ActiveSelf()) << "hidden at the end";
        ASSERT_EQ(textIn.size(), 1u);
        EXPECT_NEAR(textIn[0] - start, legIn, 0.02) << "the panel text comes in with the sweep";
        ASSERT_EQ(handStart.size(), 1u);
        EXPECT_NEAR(handStart[0] - start, legIn + SWEEP + SwipeTutorialAnimation::HAND_START_AFTER_SWEEP, 0.02);
        sequence.Kill();
    }
}

// The shuffle tutorial and the extra-word tutorial (neither with a fade panel): when their steps run.
TEST_F(TutorialAnimationTest, TheShuffleAndExtraWordEntrancesRunTheirStepsOnTime) {
    const VFXConfig effects = VFXConfig::Load(App().Content());
    PulseHelper pulses;
    const auto fill = [&](TutorialAnimationModel& model, RectTransform& button, Image& image) {
        model.tutorialButtonRt = &button;
        model.tutorialButtonImage = &image;
        model.tutorialButtonPulseParticle = effects.ShuffleButtonNotificationPulseVFX();
        model.pulseHelper = &pulses;
        model.tutorialNameKeyAction = [] { return std::string("ShuffleTutorial"); };
    };
    {
        Image& button = MakeImage("ShuffleButton");
        auto model = std::make_shared<ShuffleTutorialAnimationModel>();
        fill(*model, *button.GetGameObject().GetRectTransform(), button);
        std::vector<double> lifted, text;
        NoteTime(model->canvasOverrideSortingAction, App(), lifted);
        NoteTime(model->animateTextAction, App(), text);
        ShuffleTutorialAnimation animation;
        const double start = App().Time();
        auto sequence = animation.AnimateShuffleTutorial(model);
        Step(0);
        EXPECT_FLOAT_EQ(button.GetColor().a, 0) << "the button is hidden first";
        StepFrames(100, 0.01);
        ASSERT_EQ(text.size(), 1u);
        EXPECT_NEAR(text[0] - start, 0.5, 0.02);
        ASSERT_EQ(lifted.size(), 1u);
        EXPECT_NEAR(lifted[0] - start, 0.5, 0.02) << "lifted above the fade when its image is in";
        EXPECT_NEAR(button.GetColor().a, 1, 1e-3);
        EXPECT_NEAR(button.GetGameObject().LocalScale().x, 1, 1e-3);
        EXPECT_TRUE(pulses.Contains("ShuffleTutorial"));
        EXPECT_NE(pulses.Find("ShuffleTutorial"), nullptr);
        sequence.Kill();
    }
    {
        Image& button = MakeImage("ExtraWordsButton");
        Image& body = MakeImage("Bubble");
        RectTransform* bubble = body.GetGameObject().GetRectTransform();
        bubble->SetAnchoredPosition({0, 40});
        auto model = std::make_shared<ExtraWordsTutorialAnimationModel>();
        fill(*model, *button.GetGameObject().GetRectTransform(), button);
        model->tutorialNameKeyAction = [] { return std::string("ExtraWordTutorial"); };
        model->tutorialBubbleRt = bubble;
        model->tutorialBubbleBodyBg = &body;
        model->tutorialBubbleMoveInPreset.duration = 0.3f;
        std::vector<double> completed;
        NoteTime(model->onCompleteCallback, App(), completed);
        ExtraWordsTutorialAnimation animation;
        const double start = App().Time();
        auto sequence = animation.AnimateExtraWordsTutorialAnimation(model);
        StepFrames(124, 0.01);
        EXPECT_FALSE(pulses.Contains("ExtraWordTutorial"));
        StepFrames(2, 0.01);
        EXPECT_NEAR(bubble->AnchoredPosition().y, 48, 1) << "it comes down from 8 above";
        EXPECT_LT(body.GetColor().a, 0.1f);
        StepFrames(45, 0.01);
        EXPECT_NEAR(bubble->AnchoredPosition().y, 40, 1e-3);
        EXPECT_NEAR(body.GetColor().a, 1, 1e-3);
        EXPECT_TRUE(pulses.Contains("ExtraWordTutorial"));
        ASSERT_EQ(completed.size(), 1u);
        EXPECT_NEAR(completed[0] - start, 1.25 + 0.4, 0.03) << "after the bubble's 0.4 s fade";
        sequence.Kill();
    }
}

TEST_F(TutorialAnimationTest, AnIdleOrbBobsSixUnitsEachWayOnItsFirstChild) {
    const VFXConfig effects = VFXConfig::Load(App().Content());
    OrbVFXController* orb = &GameObject::Instantiate(*effects.GameplayOrb(), nullptr);
    ASSERT_GT(orb->GetGameObject().ChildCount(), 0);
    GameObject* child = orb->GetGameObject().Children().front();
    const float rest = child->LocalPosition().y;
    auto idle = TutorialAnimation::AnimateOrbIdle(orb, 0);
    Step(0);
    StepFrames(60, 0.01);
    EXPECT_NEAR(child->LocalPosition().y, rest - 6, 0.05);
    StepFrames(60, 0.01);
    EXPECT_NEAR(child->LocalPosition().y, rest + 6, 0.05);
    StepFrames(60, 0.01);
    EXPECT_NEAR(child->LocalPosition().y, rest - 6, 0.05) << "and back again, without end";
    idle.Kill();
}

}  // namespace
}  // namespace Game::Tests
