/*
 * Runs the tutorials' animations without the game around them and checks their timing, paths and
 * final states. Each test builds bare rectangles and images, fills an animation model with them,
 * starts the sequence and steps the clock by known amounts. Callbacks are measured by listeners
 * that note the game time, and movement and fades are read straight from the objects. Step(0)
 * after a start lets a sequence begin before time is advanced. Sequences are killed at the end
 * where they loop or could still be running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/presentation/AnimationConfig.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/PulseHelper.h"
#include "game/presentation/VFXConfig.h"
#include "game/tests/support/GameFixture.h"
#include "game/tutorial/BonusWordTutorialAnimation.h"
#include "game/tutorial/BonusWordTutorialController.h"
#include "game/tutorial/FirstOpeningTextAnimation.h"
#include "game/tutorial/HintTutorialAnimation.h"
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
    // Both the app and the vector are held by reference, so the vector must live until the action
    // can no longer fire. Its size tells how often the action ran, its entries when.
    action += Lanmere::Tandrel::Listener<void()>::FromCallable([&app, &times] { times.push_back(app.Time()); });
}

// Without a parent the rectangle stays a root. The parent is set before the size, so the size
// given is the one in force under it.
RectTransform& MakeRect(const char* name, Platform::Engine::Vector2 size, GameObject* parent = nullptr) {
    auto& object = GameObject::Create(name);
    if (parent != nullptr) object.SetParent(parent, false);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
}

// Starts opaque white, so an alpha below 1 in a test must come from the animation.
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
    // The fourth point lies back at x = 0, so a hand that went on to it would leave x = 100 and
    // fail the later check.
    model->wheelSwipePath = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    SwipeTutorialAnimation animation;
    auto loop = animation.AnimateSwipeTutorialHand(model);
    // The argument false leaves the repeats out: this is the length of one cycle, which is needed
    // since the loop itself has no end.
    EXPECT_NEAR(loop.Duration(false), SwipeTutorialAnimation::HAND_LOOP_DURATION, 1e-3);
    EXPECT_EQ(loop.Loops(), -1);
    EXPECT_FLOAT_EQ(hand.GetColor().a, 0) << "the hand starts unseen on its first letter";

    const auto at = [&] { return hand.GetGameObject().Position(); };
    Step(0);
    Step(0.25);
    EXPECT_NEAR(hand.GetColor().a, 1, 1e-3);
    // The times add up from here: 0.25 + 28 * 0.05 = 1.65 s, when the hand has reached the second
    // letter.
    for (int i = 0; i < 28; ++i) Step(0.05);   // 1.65 s
    EXPECT_NEAR(at().x, 100, 1);
    EXPECT_NEAR(at().y, 0, 1);
    // One second more gives 2.65 s, with the hand on the third letter.
    for (int i = 0; i < 20; ++i) Step(0.05);   // 2.65 s
    EXPECT_NEAR(at().y, 100, 1);
    // Another 1.3 s gives 3.95 s, still inside the 4.13 s cycle but after the hand has faded out.
    for (int i = 0; i < 26; ++i) Step(0.05);   // 3.95 s: resting
    EXPECT_NEAR(at().x, 100, 1) << "the fourth letter is never visited";
    EXPECT_NEAR(hand.GetColor().a, 0, 1e-3);
    // 3.95 + 0.5 = 4.45 s in total, and 4.45 - 4.13 = 0.32 s into the second cycle.
    for (int i = 0; i < 10; ++i) Step(0.05);   // 0.32 s into the next cycle
    EXPECT_NEAR(at().x, 0, 1) << "each cycle starts on the first letter";
    // The loop repeats without end, so it has to be stopped before the test lets go of the hand.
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
        // The icon is optional in the model. In the pass without it the image still exists but is
        // unknown to the animation, so it must keep its alpha of 1.
        if (withIcon) model->tutorialIconImage = &icon;
        TutorialAnimation animation;
        animation.SetModel(model);
        // The callback is called directly, without a sequence, so the model must have been handed
        // over with SetModel first.
        animation.TutorialButtonRevealOnStartCallback(false, true);
        EXPECT_FLOAT_EQ(button.GetColor().a, 0);
        EXPECT_FLOAT_EQ(icon.GetColor().a, withIcon ? 0.0f : 1.0f);
    }
}

// The starting height decides the first direction: a bar at 12 shrinks to 6 first, one at 8 grows
// to 12 first. Both then swing between the same two ends.
TEST_F(TutorialAnimationTest, SoundBarsSwingBetweenSixAndTwelveInOneSecondLegs) {
    for (const float start : {12.0f, 8.0f}) {
        SCOPED_TRACE(start);
        auto& bar = GameObject::Create("Bar").AddComponent<RectTransform>();
        bar.SetSizeDelta({6, start});
        auto loop = FirstOpeningTextAnimation::SingleBarSequence(&bar);
        const float first = start > 10 ? 6.0f : 12.0f;
        const float second = start > 10 ? 12.0f : 6.0f;
        Step(0);
        // 20 steps of 0.05 s make one leg of 1 s, so each block ends just at a turning point.
        for (int i = 0; i < 20; ++i) Step(0.05);
        EXPECT_NEAR(bar.SizeDelta().y, first, 0.05f);
        for (int i = 0; i < 20; ++i) Step(0.05);
        EXPECT_NEAR(bar.SizeDelta().y, second, 0.05f);
        for (int i = 0; i < 20; ++i) Step(0.05);
        EXPECT_NEAR(bar.SizeDelta().y, first, 0.05f) << "back again";
        // The width must stay at 6, as only the height is animated.
        EXPECT_FLOAT_EQ(bar.SizeDelta().x, 6);
        loop.Kill();
    }
}

TEST_F(TutorialAnimationTest, TheSwipeOrbEntersFromTheViewsLowerLeftAndSweepsTheFirstTwoPointsOnly) {
    constexpr float W = 300;
    // The legs have different lengths, so a leg that used another's preset would shift the times
    // checked below.
    constexpr float IN = 0.6f, SWEEP = 0.4f, OUT = 0.5f;
    const VFXConfig effects = VFXConfig::Load(App().Content());
    // The second path has a third point far off at (900, 900); if the sweep took it in, the orb
    // would miss the positions expected below by hundreds of units.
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
        // The sweep lasts only a share of its preset's duration. Dividing by that share makes the
        // sweep itself take exactly 0.4 s.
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
        // For the 300 wide view this is x = -166.7 and y = -50, so the entry point scales with the
        // view and not with the panel that holds the orb.
        EXPECT_NEAR(orbRt->AnchoredPosition().x, -W / 1.8f, 1e-3);
        EXPECT_NEAR(orbRt->AnchoredPosition().y, -W / 6.0f, 1e-3);
        EXPECT_FALSE(orb->GetGameObject().ActiveSelf()) << "hidden until its first leg starts";

        // Times are measured from the start of the sequence and not from the last call, so the
        // targets must be given in rising order.
        const auto runTo = [&](double at) {
            while (App().Time() - start < at - 1e-6) Step(0.01);
        };
        const double legIn = SwipeTutorialAnimation::ORB_START_DELAY + IN;
        runTo(legIn);
        EXPECT_TRUE(orb->GetGameObject().ActiveSelf());
        // From here the local position is read, because the path's points are given in the space
        // of the orb's parent.
        EXPECT_NEAR(orbRt->LocalPosition().x, path[0].x, 1);
        EXPECT_NEAR(orbRt->LocalPosition().y, path[0].y, 1);
        runTo(legIn + SWEEP);
        EXPECT_NEAR(orbRt->LocalPosition().x, path[1].x, 1);
        // The sweep ends 2 units below its point; the way out then brings the orb back to the
        // point's own height.
        EXPECT_NEAR(orbRt->LocalPosition().y, path[1].y - 2, 1);
        // Read 0.02 s before the way out ends, while the orb is still there. It goes half a view
        // to the right: for the first path 50 + 150 = 200, for the second 70 + 150 = 220.
        runTo(legIn + SWEEP + SwipeTutorialAnimation::HAND_START_AFTER_SWEEP + OUT - 0.02);
        EXPECT_NEAR(orbRt->LocalPosition().x, path[1].x + W / 2, 3) << "the third point is never visited";
        EXPECT_NEAR(orbRt->LocalPosition().y, path[1].y, 1);
        runTo(legIn + SWEEP + SwipeTutorialAnimation::HAND_START_AFTER_SWEEP + OUT + 0.05);
        // Both a destroyed orb and an inactive one count as hidden.
        EXPECT_TRUE(animation.Orb() == nullptr || !animation.Orb()->GetGameObject().ActiveSelf()) << "hidden at the end";
        ASSERT_EQ(textIn.size(), 1u);
        EXPECT_NEAR(textIn[0] - start, legIn, 0.02) << "the panel text comes in with the sweep";
        ASSERT_EQ(handStart.size(), 1u);
        // The hand starts as the orb begins its way out, so the two overlap for the 0.5 s of that
        // leg.
        EXPECT_NEAR(handStart[0] - start, legIn + SWEEP + SwipeTutorialAnimation::HAND_START_AFTER_SWEEP, 0.02);
        sequence.Kill();
    }
}

// The shuffle tutorial and the extra-word tutorial (neither with a fade panel): when their steps run.
TEST_F(TutorialAnimationTest, TheShuffleAndExtraWordEntrancesRunTheirStepsOnTime) {
    const VFXConfig effects = VFXConfig::Load(App().Content());
    // Shared by both blocks below, so their pulses must have different names; it is declared first
    // so that it outlives both sequences.
    PulseHelper pulses;
    // Fills what the two models have in common through their base type. The name set here is the
    // key under which the pulse is later found in the helper.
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
        // 100 steps of 0.01 s bring the clock to 1 s, well past the steps due at 0.5 s, so the
        // counts show that each ran once.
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
        // This is the bubble's resting place. The animation has to read it before moving the
        // bubble to its start at 40 + 8 = 48.
        bubble->SetAnchoredPosition({0, 40});
        auto model = std::make_shared<ExtraWordsTutorialAnimationModel>();
        fill(*model, *button.GetGameObject().GetRectTransform(), button);
        // Replaces the name given by fill, so this block's check does not find the pulse the first
        // block left in the shared helper.
        model->tutorialNameKeyAction = [] { return std::string("ExtraWordTutorial"); };
        model->tutorialBubbleRt = bubble;
        model->tutorialBubbleBodyBg = &body;
        model->tutorialBubbleMoveInPreset.duration = 0.3f;
        std::vector<double> completed;
        NoteTime(model->onCompleteCallback, App(), completed);
        ExtraWordsTutorialAnimation animation;
        const double start = App().Time();
        auto sequence = animation.AnimateExtraWordsTutorialAnimation(model);
        // Stops at 1.24 s, one step before the bubble and the pulse are due at 1.25 s.
        StepFrames(124, 0.01);
        EXPECT_FALSE(pulses.Contains("ExtraWordTutorial"));
        // Now at 1.26 s: the bubble has just set off, so it is still near 48 and almost
        // transparent.
        StepFrames(2, 0.01);
        EXPECT_NEAR(bubble->AnchoredPosition().y, 48, 1) << "it comes down from 8 above";
        EXPECT_LT(body.GetColor().a, 0.1f);
        // 1.26 + 0.45 = 1.71 s, past the end at 1.25 + 0.4 = 1.65 s, so the bubble must be exactly
        // at rest.
        StepFrames(45, 0.01);
        EXPECT_NEAR(bubble->AnchoredPosition().y, 40, 1e-3);
        EXPECT_NEAR(body.GetColor().a, 1, 1e-3);
        EXPECT_TRUE(pulses.Contains("ExtraWordTutorial"));
        ASSERT_EQ(completed.size(), 1u);
        // The move takes only 0.3 s here, so it is the longer fade that decides when the animation
        // is complete.
        EXPECT_NEAR(completed[0] - start, 1.25 + 0.4, 0.03) << "after the bubble's 0.4 s fade";
        sequence.Kill();
    }
}

// The orb's way in grows with the view's width up to 1.5 times the preset's from 615 on; the
// button's reveal starts at 2.15 s however long that way is, its pulse at 2.8 s, the rays 0.13 s
// apart from 0.1 s into the reveal, and the orb goes when its sequence ends.
TEST_F(TutorialAnimationTest, TheHintOrbsWayInGrowsWithTheViewAndTheButtonComesAtAFixedTime) {
    struct Width {
        float width;
        float factor;
    };
    // The factor rises in a straight line between its limits: 307.5 is half of 615 and gives 1 +
    // 0.5 / 2 = 1.25, so 0.8 s becomes 1 s. A negative width counts as 0, and widths above 615 add
    // nothing more.
    for (const Width& c : {Width{-20, 1}, Width{0, 1}, Width{307.5f, 1.25f}, Width{615, 1.5f}, Width{1280, 1.5f}}) {
        EXPECT_NEAR(HintTutorialAnimation::WayInDuration(0.8f, c.width), 0.8f * c.factor, 1e-4) << c.width;
    }
    const VFXConfig effects = VFXConfig::Load(App().Content());
    const AnimationConfig presets = AnimationConfig::Load(App().Content());
    PulseHelper pulses;
    // The two ends of the range: the way in is half as long again in the second pass, yet the
    // button, its rays and the pulse are expected at the same times in both.
    for (const float viewWidth : {0.0f, 615.0f}) {
        SCOPED_TRACE(viewWidth);
        RectTransform& self = MakeRect("View", {viewWidth, 800});
        Image& button = MakeImage("HintButton");
        RectTransform* buttonRt = button.GetGameObject().GetRectTransform();
        buttonRt->SetSizeDelta({80, 80});
        Image& icon = MakeImage("Icon");
        icon.GetGameObject().SetParent(&button.GetGameObject(), false);
        std::vector<Image*> rays;
        for (const char* name : {"Ray0", "Ray1", "Ray2"}) {
            Image& ray = MakeImage(name);
            ray.GetGameObject().SetParent(&button.GetGameObject(), false);
            rays.push_back(&ray);
        }
        auto model = std::make_shared<HintTutorialAnimationModel>();
        model->tutorialSelfRt = &self;
        model->tutorialButtonRt = buttonRt;
        model->hintButtonTargetRt = buttonRt;
        model->orbParentRt = buttonRt;
        model->tutorialButtonImage = &icon;   // the button's own object stays shown: its image is a child
        // The order of this list is the order in which the rays appear.
        model->hintRayImages = rays;
        model->hintTutorialOrb = effects.GlowOrbVFX();
        model->hintTutorialOrbMoveInPreset = presets.HintTutorialOrbInAnimationPreset();
        model->hintTutorialOrbMoveOutPreset = presets.HintTutorialOrbOutAnimationPreset();
        model->primaryAnimationPreset = presets.EmphasizedAppearAnimation();
        model->tutorialButtonPulseParticle = effects.HintButtonNotificationPulseVFX();
        model->pulseHelper = &pulses;
        model->tutorialNameKeyAction = [] { return std::string("HintTutorial"); };
        std::vector<double> text, pressable;
        NoteTime(model->animateTextFadeInAction, App(), text);
        NoteTime(model->buttonInteractableAction, App(), pressable);
        HintTutorialAnimation animation;
        const double start = App().Time();
        auto sequence = animation.AnimateHintTutorial(model);
        // Taken before the first step, while the sequence is sure to be there; the end of the test
        // is worked out from it instead of from a fixed number.
        const double length = sequence.Duration(false);
        Step(0);
        // This image is hidden by switching its object off, not only by its alpha, so the checks
        // up to the reveal look at ActiveSelf.
        EXPECT_FALSE(icon.GetGameObject().ActiveSelf()) << "hidden first";
        ASSERT_NE(animation.Orb(), nullptr);
        // Computed with the same function and the same inputs as the view gives, since the text's
        // time depends on the stretched way in and not on the preset's.
        const double wayIn = HintTutorialAnimation::WayInDuration(model->hintTutorialOrbMoveInPreset.displacementDuration, viewWidth);
        while (App().Time() - start < 2.13) Step(0.01);
        EXPECT_FALSE(icon.GetGameObject().ActiveSelf()) << "not yet at 2.13 s";
        while (App().Time() - start < 2.17) Step(0.01);
        EXPECT_TRUE(icon.GetGameObject().ActiveSelf()) << "revealed at 2.15 s";
        EXPECT_LT(rays[0]->GetColor().a, 0.05f) << "the first ray starts 0.1 s into the reveal";
        while (App().Time() - start < 2.15 + 0.1 + 0.13 + 0.02) Step(0.01);
        // The clock stands at about 2.40 s. The rays start at 2.25, 2.38 and 2.51 s, so the first
        // two must be showing and the third must not.
        EXPECT_GT(rays[0]->GetColor().a, 0.0f);
        EXPECT_GT(rays[1]->GetColor().a, 0.0f);
        EXPECT_LT(rays[2]->GetColor().a, 0.01f) << "the third 0.13 s after the second";
        EXPECT_FALSE(pulses.Contains("HintTutorial"));
        while (App().Time() - start < 2.82) Step(0.01);
        EXPECT_TRUE(pulses.Contains("HintTutorial")) << "the pulse at 2.8 s";
        ASSERT_EQ(text.size(), 1u);
        // Unlike the reveal, the text moves with the view: at width 615 it comes half as late
        // again as at width 0.
        EXPECT_NEAR(text[0] - start, 0.25 * wayIn, 0.03) << "the text a quarter of the way in";
        const double end = start + length;
        while (App().Time() < end + 0.05) Step(0.01);
        ASSERT_EQ(pressable.size(), 1u) << "pressable once the orb and the reveal are over";
        // The button may be pressed only when the whole sequence is over, which is later than the
        // reveal that makes it visible.
        EXPECT_NEAR(pressable[0] - start, length, 0.03);
        // The orb's destruction needs a frame or two to take effect before the animation reports
        // it as gone.
        StepFrames(2);
        EXPECT_EQ(animation.Orb(), nullptr) << "the orb goes at the end";
        EXPECT_NEAR(icon.GetColor().a, 1, 1e-3);
        // The helper is shared by both passes and uses the same name in each. Without this removal
        // the second pass would find the first one's pulse in its check before 2.8 s.
        pulses.RemovePulseObject("HintTutorial");
    }
}

TEST_F(TutorialAnimationTest, AnIdleOrbBobsSixUnitsEachWayOnItsFirstChild) {
    const VFXConfig effects = VFXConfig::Load(App().Content());
    OrbVFXController* orb = &GameObject::Instantiate(*effects.GameplayOrb(), nullptr);
    ASSERT_GT(orb->GetGameObject().ChildCount(), 0);
    GameObject* child = orb->GetGameObject().Children().front();
    // The resting height has to be read before the idle starts, because both ends are measured
    // from it.
    const float rest = child->LocalPosition().y;
    auto idle = TutorialAnimation::AnimateOrbIdle(orb, 0);
    Step(0);
    StepFrames(60, 0.01);
    EXPECT_NEAR(child->LocalPosition().y, rest - 6, 0.05);
    StepFrames(60, 0.01);
    EXPECT_NEAR(child->LocalPosition().y, rest + 6, 0.05);
    StepFrames(60, 0.01);
    EXPECT_NEAR(child->LocalPosition().y, rest - 6, 0.05) << "and back again, without end";
    // The idle has no end of its own and goes on until it is killed.
    idle.Kill();
}

// A bonus word's first cell is left when its column is below half the grid's width (integer
// halves) and top when its row is below half its height.
TEST_F(TutorialAnimationTest, ABonusWordsQuadrantComesFromItsFirstCellByIntegerHalves) {
    struct Case {
        int x, y, width, height;
        BoardQuadrant quadrant;
    };
    // For a 7 by 5 grid the halves are 7 / 2 = 3 and 5 / 2 = 2. Column 3 is therefore already
    // right and row 2 already bottom, though both lie below the exact halves of 3.5 and 2.5. In a
    // 2 by 2 grid the border is at 1.
    for (const Case& c : {Case{3, 0, 7, 5, BoardQuadrant::TopRight}, Case{2, 0, 7, 5, BoardQuadrant::TopLeft},
                          Case{2, 2, 7, 5, BoardQuadrant::BottomLeft}, Case{3, 2, 7, 5, BoardQuadrant::BottomRight},
                          Case{0, 1, 2, 2, BoardQuadrant::BottomLeft}, Case{1, 0, 2, 2, BoardQuadrant::TopRight}}) {
        EXPECT_EQ(BonusWordTutorialController::GetBoardQuadrantOfCell(c.x, c.y, c.width, c.height), c.quadrant)
            << c.x << "," << c.y << " of " << c.width << "x" << c.height;
    }
}

// The orb comes in from beyond the edge opposite the word, half as long again for a word in the top
// half, and leaves to the right, except a vertical word in a left quadrant, which leaves to the left.
TEST_F(TutorialAnimationTest, TheBonusOrbsWayDependsOnWhereTheWordLies) {
    BonusWordTutorialAnimationModel model;
    model.bonusWordTutorialAnimationMovementPreset.displacementDuration = 0.8f;
    RectTransform& first = MakeRect("First", {40, 40});
    RectTransform& last = MakeRect("Last", {40, 40});
    first.SetAnchoredPosition({0, 0});
    last.SetAnchoredPosition({0, -120});
    // The word runs from the first cell to the last; here that is 120 straight down, which is the
    // distance the orb must cover while revealing.
    model.cellRts = {&first, &last};
    struct Case {
        BoardQuadrant quadrant;
        bool vertical;
        float startY;
        float way;
        float outDx;   // sign of the way out
    };
    // The way in comes from the preset's 0.8 s: a word in the top half gives 0.8 * 1.5 = 1.2 s,
    // one in the bottom half keeps 0.8 s.
    for (const Case& c : {Case{BoardQuadrant::TopRight, true, -150, 1.2f, 1}, Case{BoardQuadrant::TopLeft, true, -150, 1.2f, -1},
                          Case{BoardQuadrant::TopLeft, false, -150, 1.2f, 1}, Case{BoardQuadrant::BottomLeft, true, -50, 0.8f, -1},
                          Case{BoardQuadrant::BottomRight, false, -50, 0.8f, 1}}) {
        model.boardQuadrant = c.quadrant;
        model.isVertical = c.vertical;
        // The path is worked out from the model alone, so no sequence is started and no time is
        // stepped. With 390 as the last argument the orb starts at x = 390 or -390.
        const auto path = BonusWordTutorialAnimation::PathFor(model, 0, 390);
        // Names the failing case in one number: the quadrant in the tens and a last digit of 1 for
        // a vertical word.
        SCOPED_TRACE(static_cast<int>(c.quadrant) * 10 + (c.vertical ? 1 : 0));
        EXPECT_NEAR(path.introDuration, c.way, 1e-4);
        EXPECT_FLOAT_EQ(path.start.y, c.startY);
        const bool right = c.quadrant == BoardQuadrant::TopRight || c.quadrant == BoardQuadrant::BottomRight;
        EXPECT_FLOAT_EQ(path.start.x, right ? -390.0f : 390.0f) << "from beyond the opposite edge";
        EXPECT_FLOAT_EQ(path.reveal.y - path.intro.y, -120) << "along the word";
        // Multiplying by the expected sign makes one check serve both directions: a way out to the
        // left has a negative difference, and times -1 it is positive again.
        EXPECT_GT((path.outro.x - path.reveal.x) * c.outDx, 0);
        // The way out also depends on the word's direction in height: 90 further down after a
        // vertical word, 30 up after a horizontal one.
        EXPECT_FLOAT_EQ(path.outro.y - path.reveal.y, c.vertical ? -90.0f : 30.0f);
    }
}

// With four cells the effects come 0.16 s apart from 0.37 s into the reveal and the copies light
// 0.24 s apart, each to alpha 0.9, not 1.
TEST_F(TutorialAnimationTest, FourBonusCellsLightOneAfterAnotherToNineTenths) {
    auto model = std::make_shared<BonusWordTutorialAnimationModel>();
    model->bonusWordTutorialAnimationMovementPreset.rotationDuration = 0.4f;
    std::vector<Image*> copies;
    for (const char* name : {"C0", "C1", "C2", "C3"}) {
        Image& copy = MakeImage(name);
        copies.push_back(&copy);
        model->cellRts.push_back(copy.GetGameObject().GetRectTransform());
    }
    // The rectangles and the images belong to the same objects and are listed in the same order,
    // so the index of a cell means the same in both lists.
    model->cellBgImageList = copies;
    BonusWordTutorialAnimation animation;
    const double start = App().Time();
    auto sequence = animation.AnimateCellReveal(model);
    // The images were made opaque, so building the sequence must itself hide them, before any
    // step.
    for (Image* copy : copies) EXPECT_FLOAT_EQ(copy->GetColor().a, 0) << "unseen until lit";
    // -1 marks a copy not yet lit, so only the first moment its alpha rises above 0 is kept.
    std::vector<double> lit(copies.size(), -1);
    // The last copy starts at 1.09 s, so 1.6 s leaves it time to finish its fade before the final
    // alphas are read.
    while (App().Time() - start < 1.6) {
        Step(0.01);
        for (std::size_t i = 0; i < copies.size(); ++i) {
            if (lit[i] < 0 && copies[i]->GetColor().a > 0.0f) lit[i] = App().Time() - start;
        }
    }
    // 0.37 s for the first and 0.24 s more for each next one: 0.37 + 3 * 0.24 = 1.09 s.
    const double expected[] = {0.37, 0.61, 0.85, 1.09};
    for (std::size_t i = 0; i < copies.size(); ++i) {
        // A start is noticed only after the 0.01 s step that contains it, so the tolerance allows
        // for a little more than two steps.
        EXPECT_NEAR(lit[i], expected[i], 0.025) << i;
        EXPECT_NEAR(copies[i]->GetColor().a, 0.9f, 1e-3) << i;
    }
    sequence.Kill();
}

}  // namespace
}  // namespace Game::Tests
