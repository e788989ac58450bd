/*
 * Checks the small decorations a button can carry: a corner badge, a lock, a difficulty label and
 * a rate-us star. The fixture assembles the first two from game objects and fills their public
 * fields by hand, so a test drives a view straight through its own calls. Animated results are
 * sampled by stepping frames to moments before, during and after an expected delay, which ties the
 * expectations to the summed frame times. Click callbacks leave their names in a list on the
 * fixture. The star test replaces the view with a recorder, so there the controller's calls are
 * what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/animations/BadgeAnimation.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/RecordedAnimations.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/ButtonBadgeViewData.h"
#include "game/ui/buttons/ButtonLockView.h"
#include "game/ui/buttons/DifficultyIndicatorView.h"
#include "game/ui/buttons/IRateUsStarView.h"
#include "game/ui/buttons/PointerEnterTrigger.h"
#include "game/ui/buttons/RateUsStarController.h"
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

// The recorder is never called by name; what counts is its lifetime. As a member it is built
// before the constructor body runs and lives until the test object is destroyed, so it covers the
// test from start to end.
class ButtonDecorationTest : public Tests::GameFixture {
    Tests::RecordedAnimations recordedAnimations_;  // the animation stand-ins' lists fill from here on

protected:
    // Clears what earlier tests left in the shared list of pops, so that an expectation of exactly
    // one pop holds whatever ran before.
    ButtonDecorationTest() { BadgeAnimation::Reset(); }

    // Parenting goes through the RectTransform, so that component is added before the object can
    // join the tree. The caller then adds the Image or Text it needs to the returned object.
    static GameObject& Child(GameObject& parent, const std::string& name) {
        auto& child = GameObject::Create(name);
        child.AddComponent<RectTransform>().SetParent(&parent);
        return child;
    }
    // The size of 30 x 30 is the baseline for the widening check: the width has to follow the text
    // while the height stays 30. The background image shares the badge's own object, whereas
    // stroke and text are children.
    ButtonBadgeView& MakeBadge() {
        auto& object = GameObject::Create("Badge");
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta({30, 30});
        auto& badge = object.AddComponent<ButtonBadgeView>();
        badge.badgeRectTransform = &rect;
        badge.bgImage = &object.AddComponent<Image>();
        badge.strokeImage = &Child(object, "Stroke").AddComponent<Image>();
        badge.text = &Child(object, "Count").AddComponent<Text>();
        return badge;
    }
    // Leaves the lock without a model, so a test has to call Initialize before it relies on a lock
    // state or a colour.
    ButtonLockView& MakeLock() {
        auto& object = GameObject::Create("Lock");
        object.AddComponent<RectTransform>();
        auto& lock = object.AddComponent<ButtonLockView>();
        lock.lockImage = &Child(object, "Padlock").AddComponent<Image>();
        lock.backgroundImage = &Child(object, "Back").AddComponent<Image>();
        lock.backgroundHaloImage = &Child(object, "Halo").AddComponent<Image>();
        return lock;
    }
    // Reads the enabled flags in the order padlock, background, halo. Alpha plays no part: a lock
    // faded to alpha 0 still gives three times true.
    static std::vector<bool> Shown(const ButtonLockView& lock) {
        return {lock.lockImage->Enabled(), lock.backgroundImage->Enabled(), lock.backgroundHaloImage->Enabled()};
    }
    // The name is copied into the callable, but the fixture is held by pointer, so a listener must
    // not run after the test object is gone.
    Listener Record(std::string name) {
        return Listener::FromCallable([this, name] { calls_.push_back(name); });
    }

    // Names in the order their listeners ran, so comparing the whole vector checks order and count
    // together.
    std::vector<std::string> calls_;
};

TEST_F(ButtonDecorationTest, ABadgeSitsInItsCornerMirroredOnTheLeftAndWidensWithItsText) {
    auto& badge = MakeBadge();
    auto* rect = badge.BadgeRectTransform();
    ButtonBadgeViewData data{{1, 0, 0, 1}, {0, 0, 1, 1}, "3", true};
    // The second argument chooses the left side and the third lets the view place itself. Left
    // gives x = -34 with a negative scale, right gives x = 34 with a positive one, and y is 34 in
    // both cases.
    badge.Initialize(data, true, true);
    EXPECT_EQ(rect->AnchoredPosition(), (Platform::Engine::Vector2{-34, 34}));
    EXPECT_LT(rect->LocalScale().x, 0);   // mirrored
    EXPECT_EQ(badge.BgImage()->GetColor(), data.bgColor);
    EXPECT_EQ(badge.Text()->GetColor(), data.textColor);
    EXPECT_EQ(badge.Text()->GetText(), "3");
    EXPECT_EQ(badge.StrokeImage()->GetColor(), (Color{1, 1, 1, 0.2f}));

    badge.Initialize(data, false, true);
    EXPECT_EQ(rect->AnchoredPosition(), (Platform::Engine::Vector2{34, 34}));
    EXPECT_GT(rect->LocalScale().x, 0);
    EXPECT_FLOAT_EQ(rect->LocalRotationZ(), 0);

    // A position that differs from both corner places, so finding it unchanged shows that a false
    // third argument skips the placing.
    rect->SetAnchoredPosition({5, 6});
    badge.Initialize(data, false, false);   // the owner places it
    EXPECT_EQ(rect->AnchoredPosition(), (Platform::Engine::Vector2{5, 6}));

    badge.Text()->SetFontSize(20);
    badge.SetTextWithDynamicBackground("12");
    // Measured after the text was set, so this is the width of "12" at font size 20. The badge
    // adds 16 to it: a text 22 wide would give a badge 38 wide.
    const float measured = badge.Text()->PreferredWidth();
    // Without a real width the next check would pass on the padding alone, so the test stops here
    // if the text measures nothing.
    ASSERT_GT(measured, 0);
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, measured + 16);
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, 30);
    EXPECT_EQ(badge.Text()->GetText(), "12");
}

TEST_F(ButtonDecorationTest, TheBadgePopStartsAfterItsDelayAndKeepsTheMirror) {
    auto& badge = MakeBadge();
    // Placed on the left on purpose: the mirrored x scale is what the pop has to bring back at its
    // end.
    badge.Initialize({{1, 0, 0, 1}, {1, 1, 1, 1}, "1", true}, true, true);
    badge.AnimateButtonBadge();
    ASSERT_EQ(BadgeAnimation::Pops().size(), 1u);
    EXPECT_FLOAT_EQ(BadgeAnimation::Pops()[0].delay, 0.9f);
    EXPECT_EQ(BadgeAnimation::Pops()[0].parentRt, badge.BadgeRectTransform());
    // The pop was recorded with a delay of 0.9 s. Ten frames of 0.05 s stop short of it, and the
    // twenty after them reach 1.5 s.
    StepFrames(10, 0.05);   // 0.5 s: still waiting
    EXPECT_FLOAT_EQ(badge.BgImage()->GetColor().a, 0);
    StepFrames(20, 0.05);
    EXPECT_FLOAT_EQ(badge.BgImage()->GetColor().a, 1);
    // Popping to a plain scale of 1 would turn a left badge round, so the sign matters here as
    // much as the size.
    EXPECT_FLOAT_EQ(badge.BadgeRectTransform()->LocalScale().x, -1);
}

TEST_F(ButtonDecorationTest, AnImpendingUnlockHidesAtOnceAndTheUnlockFadesAfterItsDelay) {
    auto& lock = MakeLock();
    ButtonLockViewModel model;
    model.LockType = ButtonLockType::ImpendingUnlock;
    model.PrimaryColor = {1, 1, 1, 1};
    model.BackgroundColor = {0, 0, 0, 1};
    model.BackgroundHaloColor = {0.5f, 0.5f, 0.5f, 1};
    lock.Initialize(model);
    // The impending state is not kept: the view reports Unlocked and hides its images. The colours
    // are applied all the same, so the later fade starts from the right tints.
    EXPECT_EQ(lock.CurrentLockType(), ButtonLockType::Unlocked);
    EXPECT_EQ(Shown(lock), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(lock.backgroundHaloImage->GetColor(), model.BackgroundHaloColor);

    lock.AnimateUnlock();
    EXPECT_EQ(Shown(lock), (std::vector<bool>{true, true, true}));
    // 42 frames of 0.05 s make 2.1 s, and the 16 that follow make 2.9 s. The fade has to lie
    // between these two samples.
    StepFrames(42, 0.05);   // 2.1 s: not yet fading
    EXPECT_FLOAT_EQ(lock.lockImage->GetColor().a, 1);
    EXPECT_FLOAT_EQ(lock.backgroundImage->GetColor().a, 1);
    StepFrames(16, 0.05);   // 2.9 s: all faded
    EXPECT_FLOAT_EQ(lock.lockImage->GetColor().a, 0);
    EXPECT_FLOAT_EQ(lock.backgroundImage->GetColor().a, 0);
    EXPECT_FLOAT_EQ(lock.backgroundHaloImage->GetColor().a, 0);

    // The fade ended at alpha 0 with the images still enabled, so three times true is the state
    // this value must leave alone.
    lock.SetLockType(static_cast<ButtonLockType>(7));   // outside the three: nothing
    EXPECT_EQ(Shown(lock), (std::vector<bool>{true, true, true}));
}

TEST_F(ButtonDecorationTest, OnlyALockedLockRunsItsActionAndShakes) {
    auto& lock = MakeLock();
    ButtonLockViewModel model;
    // LockType keeps its default, and the three visible images below show that the default is a
    // locked lock.
    model.LockedClickAction = Record("locked");
    lock.Initialize(model);
    EXPECT_EQ(Shown(lock), (std::vector<bool>{true, true, true}));
    auto* padlock = lock.lockImage->GetRectTransform();
    // A start away from zero tells the two outcomes apart: a shake that ended at the origin would
    // leave x at 0, not at 10.
    padlock->SetLocalPosition({10, 0, 0});

    lock.OnClick();
    EXPECT_EQ(calls_, (std::vector<std::string>{"locked"}));
    // The largest offset is collected frame by frame over 12/60 = 0.2 s, because the resting
    // position alone cannot show that the padlock moved.
    float widest = 0;
    for (int i = 0; i < 12; ++i) {
        Step(1.0 / 60.0);
        widest = std::max(widest, std::abs(padlock->LocalPosition().x - 10));
    }
    EXPECT_GT(widest, 0.2f);
    EXPECT_LE(widest, 1.0f);
    EXPECT_FLOAT_EQ(padlock->LocalPosition().x, 10);   // back where it was

    // Two clicks with no frame between them. If the second shake took a displaced x as its start,
    // the padlock would settle beside 10. Both clicks still run the action, which brings the count
    // to three.
    lock.OnClick();   // a second tap mid-way would not move it off its place either
    lock.OnClick();
    StepFrames(20, 0.05);
    EXPECT_FLOAT_EQ(padlock->LocalPosition().x, 10);
    EXPECT_EQ(calls_.size(), 3u);

    // The same listener stays in place while the type changes, so an unchanged count shows that
    // the click asks for the lock state first.
    lock.SetLockType(ButtonLockType::Unlocked);
    lock.OnClick();
    StepFrames(5);
    EXPECT_EQ(calls_.size(), 3u);
    EXPECT_FLOAT_EQ(padlock->LocalPosition().x, 10);
    EXPECT_EQ(Shown(lock), (std::vector<bool>{false, false, false}));
}

TEST_F(ButtonDecorationTest, TheDifficultyBadgeUpperCasesItsTextAndPopsInToItsFinalTint) {
    auto& object = GameObject::Create("Difficulty");
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta({10, 24});
    auto& view = object.AddComponent<DifficultyIndicatorView>();
    view.indicatorRectTransform = &rect;
    view.backgroundImage = &object.AddComponent<Image>();
    view.difficultyText = &Child(object, "Label").AddComponent<Text>();
    view.difficultyText->SetFontSize(20);
    // Starts inactive, so that being active afterwards can be credited to SetDifficulty.
    object.SetActive(false);

    // The pop runs from the first colour to the second: red falls from 1 to 0.2, while alpha
    // starts at 0 and settles at 0.1, not at 1.
    const Color badge{1, 0.5f, 0, 1};
    const Color settled{0.2f, 0.2f, 0.2f, 0.1f};
    view.SetDifficulty({"hard", badge, settled});
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(view.difficultyText->GetText(), "HARD");
    EXPECT_FLOAT_EQ(view.backgroundImage->GetColor().a, 0);
    EXPECT_FLOAT_EQ(view.difficultyText->GetColor().a, 0);
    EXPECT_FLOAT_EQ(view.backgroundImage->GetColor().r, 1);
    // The full width is the upper-cased text plus 30, so a label 50 wide gives 80. It must be read
    // after SetDifficulty, since "HARD" and "hard" can measure differently.
    const float full = view.difficultyText->PreferredWidth() + 30;
    EXPECT_FLOAT_EQ(view.FullWidth(), full);

    view.Show();
    EXPECT_FLOAT_EQ(view.difficultyText->GetRectTransform()->LocalScale().x, 0.85f);
    StepFrames(16, 0.05);   // 0.8 s: still waiting
    EXPECT_FLOAT_EQ(view.backgroundImage->GetColor().a, 0);
    // With a full width of 80 the widening starts at 60. The lower bound of 0.74 sits just under
    // three quarters, so a frame at the very start of the widening passes too.
    StepFrames(2, 0.05);    // 0.9 s: widening from three quarters
    EXPECT_GT(rect.SizeDelta().x, 0.74f * full);
    EXPECT_LT(rect.SizeDelta().x, full);
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 24);
    StepFrames(60, 0.05);
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, full);
    EXPECT_FLOAT_EQ(view.difficultyText->GetColor().a, 1);
    EXPECT_FLOAT_EQ(view.difficultyText->GetRectTransform()->LocalScale().x, 1);
    const Color now = view.backgroundImage->GetColor();
    EXPECT_NEAR(now.r, settled.r, 1e-4f);
    EXPECT_NEAR(now.a, settled.a, 1e-4f);
}

// A star view that records the selections it is asked to show.
class RecordingStar final : public IRateUsStarView {
public:
    // The test sets this pointer and the star does not own it. It stays null until then.
    PointerEnterTrigger* EventTrigger() const override { return trigger; }
    // Joins state and order into one entry, so (true, 2) becomes "on 2". The animation callback is
    // dropped without being run.
    void SetSelected(bool state, int order, const Action& /*onAnimation*/) override {
        shown.push_back((state ? "on " : "off ") + std::to_string(order));
    }
    PointerEnterTrigger* trigger = nullptr;
    std::vector<std::string> shown;
};

TEST_F(ButtonDecorationTest, AStarReportsThePointerOnlyAfterInputIsEnabledAndAnimatesEachChangeOnce) {
    RecordingStar star;
    star.trigger = &GameObject::Create("Star").AddComponent<PointerEnterTrigger>();
    std::vector<int> entered;
    RateUsStarModel model;
    model.Index = 4;
    // The lambda refers to the local vector, which is declared before the controller and so
    // outlives it.
    model.OnTriggerEnter = Lanmere::Tandrel::Listener<void(int)>::FromCallable([&](int index) { entered.push_back(index); });
    model.RateUsStarView = &star;
    RateUsStarController controller;
    controller.Initialize(model);

    const Platform::Engine::PointerEventData pointer;
    star.trigger->OnPointerEnter(pointer);
    EXPECT_TRUE(entered.empty());
    // A second subscription would push 4 twice for one pointer entry, and the comparison with
    // exactly {4} would fail.
    controller.EnableInput();
    controller.EnableInput();   // once is enough
    star.trigger->OnPointerEnter(pointer);
    EXPECT_EQ(entered, (std::vector<int>{4}));

    // Only a change of state reaches the view. The second call has a new order, 3, but the star is
    // already on, so four calls leave two entries.
    controller.SetSelected(true, 2, {});
    controller.SetSelected(true, 3, {});
    controller.SetSelected(false, 1, {});
    controller.SetSelected(false, 1, {});
    EXPECT_EQ(star.shown, (std::vector<std::string>{"on 2", "off 1"}));
}

}  // namespace
}  // namespace Game
