#include <gtest/gtest.h>

#include <vector>

#include "platform/tests/support/TweenFixture.h"
#include "platform/tween/TweenManager.h"

namespace Platform::Tween {
namespace {

using TweenManagerTest = Tests::TweenFixture;

// At the capacity a new tween is refused with one log line and an inert handle; room made by an
// ending tween is usable again. Sequences and their tweens count, callbacks do not.
TEST_F(TweenManagerTest, CapacityRefusesNewTweensWithOneLogLine) {
    EXPECT_EQ(manager.Capacity(), 3200);
    std::vector<float> values(3200, 0.0f);
    std::vector<Tweener> tweens;
    for (float& v : values) tweens.push_back(Linear(v, 1.0f, 1.0f));
    EXPECT_EQ(manager.ActiveCount(), 3200);
    float extra = 0.0f;
    Tweener refused = Linear(extra, 1.0f, 1.0f);
    Sequence refusedSequence = manager.NewSequence();
    refusedSequence.Append(refused).AppendInterval(1.0f);
    EXPECT_FALSE(refused.IsActive());
    EXPECT_FALSE(refusedSequence.IsActive());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "The tween capacity of 3200 is reached: no new tween is made until running tweens end");

    tweens[0].Kill();
    EXPECT_TRUE(Linear(extra, 1.0f, 1.0f).IsActive());
    EXPECT_FALSE(manager.NewSequence().IsActive());
    EXPECT_EQ(log.size(), 2u);  // reported again after room was made and used up
    Step(0.5f);
    EXPECT_FLOAT_EQ(values[1], 0.5f);
    EXPECT_FLOAT_EQ(extra, 0.5f);
}

TEST_F(TweenManagerTest, TweensMadeDuringAnUpdateStartWithTheNext) {
    float first = 0.0f;
    float second = 0.0f;
    manager.DelayedCall(0.0f, [&] { Linear(second, 1.0f, 1.0f); });
    Linear(first, 1.0f, 1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(first, 0.5f);
    EXPECT_EQ(second, 0.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(second, 0.25f);
}

TEST_F(TweenManagerTest, TargetOperationsReachOnlyRootTweensOfTheTarget) {
    float a = 0.0f;
    float b = 0.0f;
    float nested = 0.0f;
    int owner = 0;
    Tweener first = Linear(a, 1.0f, 1.0f).SetTarget(&owner);
    Tweener second = Linear(b, 1.0f, 1.0f);
    Tweener inner = Linear(nested, 1.0f, 1.0f).SetTarget(&owner);
    manager.NewSequence().Append(inner);
    EXPECT_TRUE(manager.IsTweening(&owner));
    EXPECT_EQ(manager.PauseByTarget(&owner), 1);
    Step(0.5f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(manager.PlayByTarget(&owner), 1);
    EXPECT_EQ(manager.KillByTarget(&owner, true), 1);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_TRUE(inner.IsActive());
    EXPECT_EQ(manager.KillByTarget(nullptr), 0);
    EXPECT_EQ(manager.KillAll(), 2);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, KillByIdEndsOnlyRootTweensWithThatTag) {
    float a = 0.0f;
    float b = 0.0f;
    float nested = 0.0f;
    int kills = 0;
    Tweener tagged = Linear(a, 1.0f, 1.0f).SetId(100).OnKill([&] { ++kills; });
    Tweener other = Linear(b, 1.0f, 1.0f).SetId(7);
    Tweener inner = Linear(nested, 1.0f, 1.0f).SetId(100);
    Sequence holder = manager.NewSequence().Append(inner);
    EXPECT_EQ(manager.KillById(100), 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tagged.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_TRUE(holder.IsActive());
    EXPECT_EQ(manager.KillById(100), 0);
}

// Tweens whose callbacks hold handles to themselves are released when the manager goes (the leak
// check of the sanitizer build would catch a cycle left behind), and without their callbacks.
TEST(TweenManager, DestructionReleasesTweensWithoutCallingThem) {
    int kills = 0;
    Tweener kept;
    {
        TweenManager manager;
        float value = 0.0f;
        kept = manager.To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
        kept.OnUpdate([kept] { (void)kept; }).OnKill([&] { ++kills; });
        Sequence sequence = manager.NewSequence();
        sequence.AppendCallback([sequence] { (void)sequence; });
        manager.Update(0.1f, 0.1f);
    }
    EXPECT_FALSE(kept.IsActive());
    EXPECT_EQ(kills, 0);
}

}  // namespace
}  // namespace Platform::Tween
