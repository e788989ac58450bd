#include <gtest/gtest.h>

#include <memory>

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
    for (double step = 0; step < 1.4; step += 0.05) Step(0.05);   // 1.65 s
    EXPECT_NEAR(at().x, 100, 0.5);
    EXPECT_NEAR(at().y, 0, 0.5);
    for (double step = 0; step < 1.0; step += 0.05) Step(0.05);   // 2.65 s
    EXPECT_NEAR(at().y, 100, 0.5);
    for (double step = 0; step < 1.3; step += 0.05) Step(0.05);   // 3.95 s: resting
    EXPECT_NEAR(at().x, 100, 0.5) << "the fourth letter is never visited";
    EXPECT_NEAR(hand.GetColor().a, 0, 1e-3);
    for (double step = 0; step < 0.5; step += 0.05) Step(0.05);   // the next cycle
    EXPECT_NEAR(at().x, 0, 0.5);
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

}  // namespace
}  // namespace Game::Tests
