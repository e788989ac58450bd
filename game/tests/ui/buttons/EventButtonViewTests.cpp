/*
 * Tests the botanic, kintsugi and matcha dash event buttons and the botanic holder animations
 * behind them. Make assembles a button of the requested view type with a shared set of child
 * parts, and the tests then feed it a model and ask it to animate. Requested animations are read
 * from the recorded lists, while their effect is read from the live images and texts after
 * stepping frames. Listeners write their names into one list, which shows whether, how often and
 * in which order callbacks ran. The last three tests leave the buttons out and drive
 * BotanicHolderAnimation directly on small hand-made trees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "game/animations/BadgeAnimation.h"
#include "game/animations/HolderAnimations.h"
#include "game/tests/support/ButtonViewParts.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/RecordedAnimations.h"
#include "game/ui/buttons/BotanicButtonView.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/KintsugiButtonView.h"
#include "game/ui/buttons/MatchaDashButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::CanvasGroup;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Text;
using Listener = Lanmere::Tandrel::Listener<void()>;

// Event buttons built in code: a round button with its icons, a ring, a holder (group, circle, check
// icon, counter) and a hidden badge.
class EventButtonViewsTest : public Tests::GameFixture {
    Tests::RecordedAnimations recordedAnimations_;  // the animation stand-ins' lists fill from here on

protected:
    // The recorded lists are static and shared by the tests in the process. Clearing them here
    // lets a test expect an exact size and read entry 0 as its own.
    EventButtonViewsTest() {
        HolderAnimations::Reset();
        BadgeAnimation::Reset();
    }

    // Builds one complete button for the given view type. The parts begin in states a view has to
    // change visibly: the holder clear, the counter holding a marker text and the badge inactive.
    template <class TView>
    TView& Make() {
        auto& view = Tests::ButtonViewParts::Make<TView>("EventButton", {72, 72});
        GameObject& object = view.GetGameObject();
        view.backIconImage = &ImageChild(object, "Back");
        view.frontIconImage = &ImageChild(object, "Front");
        GameObject& holder = GameObject::Create("Holder");
        holder.AddComponent<RectTransform>().SetParent(&object);
        CanvasGroup& group = holder.AddComponent<CanvasGroup>();
        // Starting at 0 separates the two outcomes: a view that shows its holder raises this to 1,
        // and one that skips its setup leaves it at 0.
        group.SetAlpha(0);
        Image& circle = ImageChild(holder, "Circle");
        Image& check = ImageChild(holder, "Check");
        // The Text joins an Image on the same object, so switching the counter's object off hides
        // both.
        Text& counter = ImageChild(holder, "Counter").GetGameObject().AddComponent<Text>();
        // A text that no model here produces. Reading it back later proves that the view did not
        // write its counter.
        counter.SetText("template");
        GameObject& badge = GameObject::Create("Badge");
        badge.AddComponent<RectTransform>().SetParent(&object);
        auto& badgeView = badge.AddComponent<ButtonBadgeView>();
        badgeView.badgeRectTransform = badge.GetComponent<RectTransform>();
        badgeView.bgImage = &badge.AddComponent<Image>();
        badge.SetActive(false);
        // The view types name their fields differently, so the branch must be decided at compile
        // time; with a plain if, the fields of the other type would not compile.
        if constexpr (std::is_same_v<TView, MatchaDashButtonView>) {
            view.progressImage = &ImageChild(object, "Ring");
            view.ProgressImage = view.progressImage;
            // Both fields of the dash view get the same group, so an alpha set through either one
            // can be read through the other.
            view.checkImageCanvasGroup = &group;
            view.checkmarkCanvasGroup = &group;
            view.checkmarkCircleImage = &circle;
            view.badgeView = &badgeView;
        } else {
            view.ProgressImage = &ImageChild(object, "Ring");
            view.checkmarkCanvasGroup = &group;
            view.checkmarkBackgroundImage = &circle;
            view.buttonBadgeView = &badgeView;
        }
        view.checkmarkIconImage = &check;
        view.stageText = &counter;
        return view;
    }
    // Gives the parts a common size of 24 x 24. The counter test later finds the circle at 40, so
    // that width must come from the view.
    static Image& ImageChild(GameObject& parent, const char* name) {
        return Tests::ButtonViewParts::ImageChild(parent, name, {24, 24});
    }
    // Copies the name but keeps a pointer to the fixture, so the listener is valid no longer than
    // the running test.
    Listener Record(std::string name) {
        return Listener::FromCallable([this, name] { calls_.push_back(name); });
    }

    // Shared by the buttons of one test, so a second button's calls are appended after those of
    // the first.
    std::vector<std::string> calls_;
};

// The cases fill this by position, and the order is previous, current, target, previous target.
// Swapping the last two still compiles and changes the meaning of a case.
struct CounterCase {
    int previous, current, target, previousTarget;
    bool holderBadge;
    // Compared only when rolled is false. A rolling counter is checked against the placeholder
    // text instead.
    const char* shown;
    bool rolled;
};

// Joins the button builder with the case parameter, so the body runs once for each listed stage
// with a fresh fixture.
class BotanicCounterTest : public EventButtonViewsTest, public testing::WithParamInterface<CounterCase> {};

TEST_P(BotanicCounterTest, TheCounterReadsTheStageOrRollsToIt) {
    const CounterCase& c = GetParam();
    auto& view = Make<BotanicButtonView>();
    BotanicButtonModel model;
    model.Status = BotanicStatus::InProgress;
    model.PreviousProgress = c.previous;
    model.CurrentProgress = c.current;
    model.TargetProgress = c.target;
    model.PreviousTargetProgress = c.previousTarget;
    model.ShouldShowHolderBadge = c.holderBadge;
    view.InitializeButton(model);
    // A roll shows only the slash and the target at first, the old number riding on a copy.
    const std::string placeholder = BotanicHolderAnimation::CLEAR_TAG + BotanicHolderAnimation::Zeros(std::to_string(c.previous)) +
                                    "</color>/" + std::to_string(c.target);
    // For 3 to 5 of 10 the counter holds a transparent "0" followed by "/10". Zeros keeps the
    // number of digits, so the slash stands where it stood with the old number.
    EXPECT_EQ(view.stageText->GetText(), c.rolled ? placeholder : std::string(c.shown));
    EXPECT_FLOAT_EQ(view.checkmarkCanvasGroup->Alpha(), 1);
    EXPECT_FALSE(view.checkmarkIconImage->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(view.checkmarkBackgroundImage->GetGameObject().GetComponent<RectTransform>()->SizeDelta().x, 40);
    // Stops the test if the count is wrong, because the lines below read entry 0.
    ASSERT_EQ(HolderAnimations::Counts().size(), c.rolled ? 1u : 0u);
    if (!c.rolled) return;
    EXPECT_EQ(HolderAnimations::Counts()[0].previousProgressString, std::to_string(c.previous));
    EXPECT_EQ(HolderAnimations::Counts()[0].currentProgressString, std::to_string(c.current));
    EXPECT_EQ(HolderAnimations::Counts()[0].targetProgressString, std::to_string(c.target));
    // 1.6 s, long enough for the roll to finish and the plain text to take the placeholder's
    // place.
    StepFrames(160, 0.01);
    EXPECT_EQ(view.stageText->GetText(), std::to_string(c.current) + "/" + std::to_string(c.target));
}

// The first case has no change and so no roll; the second rolls. In the third the holder badge
// goes with an earlier target of 8, so the full old stage "8/8" is shown although progress moved
// from 3 to 5. In the fourth the earlier target is 0, and the counter falls back to the current
// "1/10".
INSTANTIATE_TEST_SUITE_P(Stages, BotanicCounterTest,
                         testing::Values(CounterCase{3, 3, 10, 0, false, "3/10", false},
                                         CounterCase{3, 5, 10, 0, false, "3/10", true},
                                         CounterCase{3, 5, 10, 8, true, "8/8", false},
                                         CounterCase{1, 1, 10, 0, true, "1/10", false}));

TEST_F(EventButtonViewsTest, AButtonWhoseTutorialRunsWiresItsActionsOnly) {
    auto& view = Make<BotanicButtonView>();
    BotanicButtonModel model;
    model.Status = BotanicStatus::Completed;
    // The model also asks for a badge and carries a sound action, so the test can tell skipped
    // decorations from ones that were never requested.
    model.IsTutorialActive = true;
    model.IsBadgeActive = true;
    model.OnClick = Record("Open");
    model.OnNewBotanicAvailableSoundAction = Record("Sound");
    view.InitializeButton(model);
    // Clicks through the button component and not through the view, which proves that the action
    // was really connected.
    view.Button()->OnPointerClick(Platform::Engine::PointerEventData{});
    EXPECT_EQ(calls_, (std::vector<std::string>{"Open"}));
    EXPECT_EQ(view.stageText->GetText(), "template");
    EXPECT_FLOAT_EQ(view.checkmarkCanvasGroup->Alpha(), 0);
    EXPECT_FALSE(view.buttonBadgeView->GetGameObject().ActiveSelf());

    // The same model on a second button, with just the tutorial flag changed, so the differences
    // below come from that flag. The click's "Open" is still in the list, which is why only the
    // last entry is compared.
    model.IsTutorialActive = false;
    auto& live = Make<BotanicButtonView>();
    live.InitializeButton(model);
    EXPECT_EQ(calls_.back(), "Sound");
    EXPECT_TRUE(live.buttonBadgeView->GetGameObject().ActiveSelf());
    EXPECT_EQ(BadgeAnimation::Pops().size(), 1u);
    EXPECT_FALSE(live.stageText->GetGameObject().ActiveSelf());   // completed: the check
}

TEST_F(EventButtonViewsTest, TheRingAnimatesFromTheProgressShownAndAClickSettlesItAtOnce) {
    auto& view = Make<BotanicButtonView>();
    BotanicButtonModel model;
    model.Status = BotanicStatus::InProgress;
    // The ring starts at 2/8 = 0.25 and is to end at 6/8 = 0.75.
    model.PreviousProgress = 2;
    model.CurrentProgress = 6;
    model.TargetProgress = 8;
    view.InitializeButton(model);
    view.AnimateProgress(0.3f, Record("Filled"));
    // Read before any frame is stepped: the old progress must be on the ring at once, not after
    // the delay.
    EXPECT_FLOAT_EQ(view.ProgressImage->FillAmount(), 0.25f);
    ASSERT_EQ(HolderAnimations::Progresses().size(), 1u);
    EXPECT_FLOAT_EQ(HolderAnimations::Progresses()[0].fillAmount, 0.75f);
    EXPECT_FLOAT_EQ(HolderAnimations::Progresses()[0].delay, 0.3f);
    EXPECT_FALSE(HolderAnimations::Progresses()[0].isCheckmarkEnabled);
    // 0.6 s with a delay of 0.3 s, so the ring is still short of its end when the click comes.
    StepFrames(60, 0.01);
    EXPECT_LT(view.ProgressImage->FillAmount(), 0.75f);
    view.OnButtonClicked();
    EXPECT_FLOAT_EQ(view.ProgressImage->FillAmount(), 0.75f);
    // Runs well past the end of the animation. A fill still alive after the click would move the
    // ring again or run the callback a second time.
    StepFrames(100, 0.01);
    EXPECT_FLOAT_EQ(view.ProgressImage->FillAmount(), 0.75f);
    EXPECT_EQ(calls_, (std::vector<std::string>{"Filled"}));
}

TEST_F(EventButtonViewsTest, AVaseCompletedInItsStageCountsFromWhereItWasThenFillsWithTheCheck) {
    auto& view = Make<KintsugiButtonView>();
    KintsugiButtonModel model;
    // Completed, yet with progress left to show. The counter therefore starts at 7/10 and not at
    // 10/10, and the check waits for the fill.
    model.Status = KintsugiStatus::Completed;
    model.PreviousProgress = 7;
    model.CurrentProgress = 10;
    model.TargetProgress = 10;
    model.PreviousTargetProgress = 10;
    view.InitializeButton(model);
    EXPECT_EQ(view.stageText->GetText(), "7/10");
    view.AnimateProgress(0, {});
    EXPECT_FLOAT_EQ(view.ProgressImage->FillAmount(), 0.7f);
    ASSERT_EQ(HolderAnimations::Progresses().size(), 1u);
    EXPECT_FLOAT_EQ(HolderAnimations::Progresses()[0].fillAmount, 1);
    EXPECT_TRUE(HolderAnimations::Progresses()[0].isCheckmarkEnabled);
    // 1.7 s covers the fill and the check that follows it, with no delay asked for.
    StepFrames(170, 0.01);
    EXPECT_FLOAT_EQ(view.ProgressImage->FillAmount(), 1);
    EXPECT_FLOAT_EQ(view.checkmarkCanvasGroup->Alpha(), 1);

    // A new stage: to 1, then the new counter, then the ring settles at the new stage's fill.
    auto& next = Make<KintsugiButtonView>();
    model.Status = KintsugiStatus::InProgress;
    // The stage index moves from 1 to 2, so going from 8 of 10 to 3 of 12 is a new stage and not a
    // loss of progress.
    model.PreviousStageIndex = 1;
    model.CurrentStageIndex = 2;
    model.PreviousProgress = 8;
    model.PreviousTargetProgress = 10;
    model.CurrentProgress = 3;
    model.TargetProgress = 12;
    next.InitializeButton(model);
    next.AnimateProgress(0.2f, Record("Stage"));
    EXPECT_FLOAT_EQ(next.ProgressImage->FillAmount(), 0.8f);
    // The samples follow the phases: at 0.71 s the old stage is full, at 1.12 s the new counter
    // and the callback are there, and at 1.44 s the ring rests at 3/12 = 0.25.
    StepFrames(71, 0.01);
    EXPECT_FLOAT_EQ(next.ProgressImage->FillAmount(), 1);
    StepFrames(41, 0.01);
    EXPECT_EQ(next.stageText->GetText(), "3/12");
    EXPECT_EQ(calls_, (std::vector<std::string>{"Stage"}));
    StepFrames(32, 0.01);
    EXPECT_FLOAT_EQ(next.ProgressImage->FillAmount(), 0.25f);
}

TEST_F(EventButtonViewsTest, AFinishedDashShowsItsCheckGroupAndNothingToAnimate) {
    auto& view = Make<MatchaDashButtonView>();
    MatchaDashButtonModel model;
    model.ShowedProgress = 20;
    model.Progress = 20;
    model.TotalProgress = 20;
    view.InitializeButton(model);
    EXPECT_FLOAT_EQ(view.checkImageCanvasGroup->Alpha(), 1);
    EXPECT_FALSE(view.stageText->GetGameObject().ActiveSelf());
    // Start and end are both 5, so there is no distance to animate and neither list gains an
    // entry.
    view.AnimateProgress(5, 5, 20, 0, {});
    EXPECT_TRUE(HolderAnimations::Progresses().empty());
    EXPECT_TRUE(HolderAnimations::Counts().empty());

    auto& running = Make<MatchaDashButtonView>();
    model.ShowedProgress = 5;
    model.Progress = 5;
    running.InitializeButton(model);
    EXPECT_EQ(running.stageText->GetText(), "5/20");
    running.AnimateProgress(5, 10, 20, 0, {});
    // The start, 5/20, is on the ring at once, while the end, 10/20, goes to the recorded
    // animation.
    EXPECT_FLOAT_EQ(running.progressImage->FillAmount(), 0.25f);
    ASSERT_EQ(HolderAnimations::Progresses().size(), 1u);
    EXPECT_FLOAT_EQ(HolderAnimations::Progresses()[0].fillAmount, 0.5f);
    // The shown progress moves on when the animation is requested, not when it ends; no frame has
    // been stepped yet.
    EXPECT_EQ(running.ShowedProgress(), 10);
    // A total of 0 must not be divided by: 3/0 would put infinity into the fill. Start and end
    // both become 0.
    running.AnimateProgress(0, 3, 0, 0, {});   // no end to measure against: nothing filled
    EXPECT_FLOAT_EQ(HolderAnimations::Progresses()[1].fillAmount, 0);
    EXPECT_FLOAT_EQ(running.progressImage->FillAmount(), 0);
}

// The menu unloads while a button's ring still fills (the player taps play at once): the fill goes
// with the button, and whoever asked for it (the menu's binder, gone with the menu) is not called.
TEST_F(EventButtonViewsTest, ARingStillFillingWhenItsButtonGoesCallsBackNothing) {
    auto& dash = Make<MatchaDashButtonView>();
    MatchaDashButtonModel dashModel;
    dashModel.ShowedProgress = 5;
    dashModel.Progress = 5;
    dashModel.TotalProgress = 20;
    dash.InitializeButton(dashModel);
    // The three buttons get the same delay of 0.5 s and a listener of their own, so a stray
    // callback can be traced to its view by name.
    dash.AnimateProgress(5, 10, 20, 0.5f, Record("Dash"));

    auto& plant = Make<BotanicButtonView>();
    BotanicButtonModel plantModel;
    plantModel.Status = BotanicStatus::InProgress;
    plantModel.PreviousProgress = 2;
    plantModel.CurrentProgress = 6;
    plantModel.TargetProgress = 8;
    plant.InitializeButton(plantModel);
    plant.AnimateProgress(0.5f, Record("Plant"));

    auto& vase = Make<KintsugiButtonView>();
    KintsugiButtonModel vaseModel;
    vaseModel.Status = KintsugiStatus::InProgress;
    vaseModel.PreviousProgress = 2;
    vaseModel.CurrentProgress = 6;
    vaseModel.TargetProgress = 10;
    vase.InitializeButton(vaseModel);
    vase.AnimateProgress(0.5f, Record("Vase"));

    // 0.1 s in, the animations are requested but still inside their delay. After the buttons go, 3
    // s more would be enough for a surviving one to finish.
    StepFrames(10, 0.01);
    // The view references above refer to parts of these objects and are not used again after this.
    GameObject::Destroy(dash.GetGameObject());
    GameObject::Destroy(plant.GetGameObject());
    GameObject::Destroy(vase.GetGameObject());
    StepFrames(300, 0.01);
    // Comparing with an empty vector, and not just asking for emptiness, makes a failure print the
    // names that were called.
    EXPECT_EQ(calls_, std::vector<std::string>{});
}

TEST_F(EventButtonViewsTest, TheHolderHighlightLightsItsEffectsAndTintsWhiteThenRestoresAndClearsThem) {
    GameObject& holder = GameObject::Create("Holder");
    auto& holderRect = holder.AddComponent<RectTransform>();
    Image& ring = ImageChild(holder, "Ring");
    Image& icon = ImageChild(holder, "Icon");
    // Neither colour is white, so both the turn to white and the return to the old tint can be
    // seen.
    ring.SetColor({0.2f, 0.4f, 0.6f, 1});
    ring.SetFillAmount(0);
    icon.SetColor({0.8f, 0.1f, 0.1f, 1});
    // The model gets templates, and the effects that appear are further children of the holder.
    // The same model is used again at the end, after the first pair has gone.
    GameObject& halo = GameObject::CreateTemplate("Halo");
    GameObject& stars = GameObject::CreateTemplate("Stars");
    HolderProgressAnimationModel model;
    model.parentTransform = &holderRect;
    model.progressImage = &ring;
    model.iconImage = &icon;
    model.haloVFX = &halo;
    model.starsVFX = &stars;
    model.fillAmount = 0.5f;
    model.onCompleteAction = Record("Done");
    BotanicHolderAnimation::AnimateBotanicProgress(model);
    // The index lookups below would run past the end of the child list if the effects were absent,
    // so this check has to stop the test.
    ASSERT_EQ(holder.ChildCount(), 4u);   // ring, icon and the two effects, still dark
    // Looks the child up anew on every call. Places 0 and 1 hold the ring and the icon, 2 and 3
    // the effects.
    const auto effect = [&holder](std::size_t index) { return holder.Children()[index]; };
    EXPECT_FALSE(effect(2)->ActiveSelf());
    EXPECT_FALSE(effect(3)->ActiveSelf());

    StepFrames(30, 0.01);   // 0.3 s: lit, turning white
    EXPECT_TRUE(effect(2)->ActiveSelf());
    EXPECT_TRUE(effect(3)->ActiveSelf());
    StepFrames(40, 0.01);   // 0.7 s: white, the halo turning
    // Leaves alpha out and allows a small difference, because a colour blended over many frames
    // need not come back bit for bit.
    const auto near = [](Platform::Engine::Color a, Platform::Engine::Color b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
    };
    EXPECT_TRUE(near(ring.GetColor(), {1, 1, 1, 1}));
    EXPECT_TRUE(near(icon.GetColor(), {1, 1, 1, 1}));
    EXPECT_LT(effect(3)->LocalRotationZ(), -10);
    StepFrames(110, 0.01);   // 1.8 s: filling since 1.75 s
    EXPECT_GT(ring.FillAmount(), 0.0f);
    EXPECT_LT(ring.FillAmount(), 0.5f);
    EXPECT_TRUE(calls_.empty());
    StepFrames(100, 0.01);   // 2.8 s: the colours back, the effects gone, the callback run
    EXPECT_FLOAT_EQ(ring.FillAmount(), 0.5f);
    EXPECT_TRUE(near(ring.GetColor(), {0.2f, 0.4f, 0.6f, 1}));
    EXPECT_TRUE(near(icon.GetColor(), {0.8f, 0.1f, 0.1f, 1}));
    EXPECT_EQ(holder.ChildCount(), 2u);
    EXPECT_EQ(calls_, (std::vector<std::string>{"Done"}));

    // A killed highlight takes its effects with it.
    Platform::Tween::Sequence killed = BotanicHolderAnimation::AnimateBotanicProgress(model);
    // Lets the second highlight run for one frame before it is killed. The child count must then
    // be back at two, although the sequence never reached its normal end.
    StepFrames(1, 0.01);
    killed.Kill();
    StepFrames(1, 0.01);
    EXPECT_EQ(holder.ChildCount(), 2u);
}

// A stage advance (fill 1) after a delay of 0.5 s fills from 2.25 s to 3.25 s; the check mark pops
// only when enabled, after the callback: alpha 0 and scale 1.3 at once, then scale 1 and alpha 1.
TEST_F(EventButtonViewsTest, TheBotanicHoldersStageAdvanceFillsAfterItsDelayAndPopsTheCheckAfterTheCallback) {
    GameObject& holder = GameObject::Create("Holder");
    auto& holderRect = holder.AddComponent<RectTransform>();
    Image& ring = ImageChild(holder, "Ring");
    GameObject& check = GameObject::Create("Check");
    check.AddComponent<RectTransform>().SetParent(&holder);
    auto& checkGroup = check.AddComponent<Platform::Engine::CanvasGroup>();
    // Both rounds use the same objects, so the list, the ring and the group are reset first;
    // otherwise the second round would begin with a full ring.
    for (const bool withCheck : {false, true}) {
        calls_.clear();
        ring.SetFillAmount(0);
        // Starts visible so that the pop can be detected: without the check alpha stays 1, and
        // with it alpha drops to 0 before rising again.
        checkGroup.SetAlpha(1);
        HolderProgressAnimationModel model;
        model.parentTransform = &holderRect;
        model.progressImage = &ring;
        model.checkmarkCanvasGroup = &checkGroup;
        model.isCheckmarkEnabled = withCheck;
        model.delay = 0.5f;
        model.fillAmount = 1;
        model.onCompleteAction = Record("Done");
        BotanicHolderAnimation::AnimateBotanicProgress(model);
        // The samples surround the fill from 2.25 s to 3.25 s: 2.2 s is just before it, 2.6 s is
        // 0.35 s into it and 3.28 s is just after.
        StepFrames(220, 0.01);   // 2.2 s
        EXPECT_FLOAT_EQ(ring.FillAmount(), 0);
        StepFrames(40, 0.01);    // 2.6 s
        EXPECT_GT(ring.FillAmount(), 0.3f);
        EXPECT_LT(ring.FillAmount(), 1);
        StepFrames(68, 0.01);    // 3.28 s
        EXPECT_FLOAT_EQ(ring.FillAmount(), 1);
        EXPECT_EQ(calls_, (std::vector<std::string>{"Done"}));
        EXPECT_FLOAT_EQ(checkGroup.Alpha(), withCheck ? 0.0f : 1.0f) << "the pop starts clear, after the callback";
        if (withCheck) {
            EXPECT_FLOAT_EQ(check.GetRectTransform()->LocalScale().x, 1.3f);
        }
        // 0.6 s more lets the pop finish. In the round without a check the same expectations
        // confirm that alpha and scale were left alone.
        StepFrames(60, 0.01);
        EXPECT_FLOAT_EQ(checkGroup.Alpha(), 1);
        EXPECT_NEAR(check.GetRectTransform()->LocalScale().x, 1, 1e-3f);
    }
}

// From 9 to 10 of 12: the transparent placeholder grows from one zero to two at 0.2 s, so the slash
// and the target move once, two copies carry the old and the new number, and at the end the count
// reads 10/12 with the copies gone.
TEST_F(EventButtonViewsTest, TheBotanicHoldersCountRollsFromNineToTenOfTwelveBehindATransparentPlaceholder) {
    // The count needs a parent, because the two number copies are added beside it, as children 1
    // and 2 of this holder.
    GameObject& holder = GameObject::Create("Holder");
    holder.AddComponent<RectTransform>();
    GameObject& count = GameObject::Create("Count");
    count.AddComponent<RectTransform>().SetParent(&holder);
    auto& text = count.AddComponent<Platform::Engine::Text>();
    HolderProgressCountAnimationModel model;
    model.previousProgressString = "9";
    model.currentProgressString = "10";
    model.targetProgressString = "12";
    model.stageText = &text;
    BotanicHolderAnimation::AnimateProgressCount(model);
    // "9" has one digit, so one hidden zero holds its place in front of the slash.
    EXPECT_EQ(text.GetText(), "<color=#00000000>0</color>/12");
    ASSERT_EQ(holder.ChildCount(), 3u);
    const auto* old = holder.Children()[1]->GetComponent<Platform::Engine::Text>();
    const auto* next = holder.Children()[2]->GetComponent<Platform::Engine::Text>();
    // The copy shows its number and hides "/00", two zeros for the two digits of the target. It
    // thus keeps the layout of the full "9/12", and the number can stand where the counter showed
    // it.
    EXPECT_EQ(old->GetText(), "9<color=#00000000>/00</color>");
    EXPECT_EQ(next->GetText(), "10<color=#00000000>/00</color>");
    EXPECT_FLOAT_EQ(next->GetColor().a, 0);
    // The new number begins five units low and clear, ready to move up as it fades in.
    EXPECT_FLOAT_EQ(next->GetRectTransform()->AnchoredPosition().y, -5);
    // One frame past 0.2 s, where the placeholder takes the width of the new number.
    StepFrames(21, 0.01);
    EXPECT_EQ(text.GetText(), "<color=#00000000>00</color>/12");
    StepFrames(110, 0.01);   // 1.31 s: the old number gone up and out, the new one coming in
    // Both pointers refer to the copies, so they may be read here but not after the roll ends and
    // the copies are removed.
    EXPECT_FLOAT_EQ(old->GetColor().a, 0);
    EXPECT_FLOAT_EQ(next->GetColor().a, 1);
    StepFrames(25, 0.01);    // 1.56 s
    // The real text returns without colour tags, and the single remaining child is the count
    // itself.
    EXPECT_EQ(text.GetText(), "10/12");
    EXPECT_EQ(holder.ChildCount(), 1u);
}

}  // namespace
}  // namespace Game
