/*
 * Exercises single tweens through their handles: start values, delays, loops, value types, clocks,
 * manual control and failures. A tween reads its start value through a getter when it starts, and
 * each update writes the eased value through a setter and then runs its callbacks. The tests
 * change the variables between frames to show when those reads and writes happen. Unless auto-kill
 * is off, a tween that reaches its end in an update is killed, and its handle then reads as
 * inactive.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tests/support/TweenFixture.h"
#include "platform/tween/Tweener.h"

namespace Platform::Tween {
namespace {

using TweenerTest = Tests::TweenFixture;

// A vector-like value with the operators the library needs.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    // These operators allow a + (b - a) × t to be formed by component: halfway from {0, 10} to {4,
    // 0} is {2, 5}.
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float f) const { return {x * f, y * f}; }
};

TEST_F(TweenerTest, StartsOnTheNextUpdateWithTheDefaultEaseAndEndsItself) {
    float value = 0.0f;
    std::vector<std::string> calls;
    // No ease is set here, unlike in most tests below, so the default curve shapes the result.
    Tweener tween = manager.To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
                        .OnStart([&] { calls.push_back("start"); })
                        .OnPlay([&] { calls.push_back("play"); })
                        .OnComplete([&] { calls.push_back("complete"); })
                        .OnKill([&] { calls.push_back("kill"); });
    EXPECT_EQ(value, 0.0f);  // nothing before the first update
    EXPECT_TRUE(tween.IsPlaying());
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 7.5f);  // OutQuad halfway: 0.75
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "play"}));
    // 1.1 s in total overshoots the duration. The value must be exactly 10, not an extrapolated
    // one, and completion is reported before the kill.
    Step(0.6f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "play", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenerTest, ReadsItsStartValueWhenItStartsAfterItsDelay) {
    float value = 0.0f;
    Linear(value, 10.0f, 1.0f).SetDelay(0.5f);
    Step(0.25f);
    value = 4.0f;  // changed during the delay
    Step(0.25f);   // the delay ends exactly: start value 4, no time left
    EXPECT_EQ(value, 4.0f);
    // Half of the 1 s duration from the start value 4: 4 + (10 - 4) × 0.5 = 7. Had the start been
    // read at creation, this would be 5.
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 7.0f);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> expected;  // value after each 0.5 s frame of a 0 → 10 linear 1 s tween
    // Counts the cycles that end within the listed frames, including the last one.
    int stepCompletes;
    bool completes;
    friend void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.name; }
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one of the fixture.
class TweenerLoopTest : public Tests::TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenerLoopTest, CyclesRunAsTheirLoopTypeSays) {
    const LoopCase& c = GetParam();
    float value = 0.0f;
    int steps = 0;
    int completes = 0;
    Linear(value, 10.0f, 1.0f)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    // The finite cases list one frame more than they need, which shows that the value stays put
    // after the tween has ended.
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        Step(0.5f);
        EXPECT_FLOAT_EQ(value, c.expected[i]) << "after frame " << i + 1;
    }
    EXPECT_EQ(steps, c.stepCompletes);
    EXPECT_EQ(completes, c.completes ? 1 : 0);
}

// A frame that lands on a cycle boundary already belongs to the next cycle, so Restart shows 0 at
// 1 s and reaches 10 only at its final end. Incremental starts its second cycle from 10 and climbs
// to 20. The endless case runs 4 s, which ends four cycles without ever completing.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenerLoopTest,
    ::testing::Values(LoopCase{"Restart", 2, LoopType::Restart, {5, 0, 5, 10, 10}, 2, true},
                      LoopCase{"Yoyo", 3, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 10}, 3, true},
                      LoopCase{"Incremental", 2, LoopType::Incremental, {5, 10, 15, 20, 20}, 2, true},
                      LoopCase{"Endless", -1, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 5, 0}, 4, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenerTest, IntegersRoundAndVectorsAndColoursMoveComponentWise) {
    int count = 0;
    Vec2 point{0.0f, 10.0f};
    Engine::Vector3 position{1.0f, 2.0f, 3.0f};
    Engine::Color colour{1.0f, 1.0f, 1.0f, 0.0f};
    manager.To<int>([&] { return count; }, [&](int v) { count = v; }, 3, 1.0f).SetEase(Ease::Linear);
    manager.To<Vec2>([&] { return point; }, [&](const Vec2& v) { point = v; }, Vec2{4.0f, 0.0f}, 1.0f)
        .SetEase(Ease::Linear);
    // SetRelative turns the target into an offset: z goes from 3 to 3 + 1 = 4 and is 3.5 halfway,
    // while x and y stay where they are.
    manager.To<Engine::Vector3>([&] { return position; }, [&](const Engine::Vector3& v) { position = v; },
                                Engine::Vector3{0.0f, 0.0f, 1.0f}, 1.0f)
        .SetRelative()
        .SetEase(Ease::Linear);
    // Value takes its start as an argument instead of reading it through a getter.
    manager.Value<Engine::Color>(colour, Engine::Color{0.0f, 0.5f, 1.0f, 1.0f}, 1.0f,
                                 [&](const Engine::Color& c) { colour = c; })
        .SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(count, 2);  // 1.5 rounds to 2
    EXPECT_FLOAT_EQ(point.x, 2.0f);
    EXPECT_FLOAT_EQ(point.y, 5.0f);
    EXPECT_EQ(position, (Engine::Vector3{1.0f, 2.0f, 3.5f}));
    EXPECT_EQ(colour, (Engine::Color{0.5f, 0.75f, 1.0f, 0.5f}));
}

TEST_F(TweenerTest, FromAndRelativeTakeTheirValuesAsTheySay) {
    float from = 5.0f;
    float fromRelative = 5.0f;
    float fromValue = 5.0f;
    float relative = 5.0f;
    Linear(from, 1.0f, 1.0f).From();                        // jumps to 1 at once, back to 5
    Linear(fromRelative, -2.0f, 1.0f).From(true);            // jumps to 3, back to 5
    // The value given to From replaces the target 0 passed to Linear, and the tween ends at what
    // the variable holds when it starts.
    Linear(fromValue, 0.0f, 1.0f).From(9.0f, false);         // 9 → 5, taken at the start
    Linear(relative, 2.0f, 1.0f).SetRelative();              // 5 → 7 (start read on start)
    // The first two are written before any update has run; the third still holds its old value.
    EXPECT_EQ(from, 1.0f);
    EXPECT_EQ(fromRelative, 3.0f);
    EXPECT_EQ(fromValue, 5.0f);
    // Changed before the first update, so the relative tween runs from 6 to 8 and is at 7 halfway.
    relative = 6.0f;
    Step(0.5f);
    EXPECT_FLOAT_EQ(from, 3.0f);
    EXPECT_FLOAT_EQ(fromRelative, 4.0f);
    EXPECT_FLOAT_EQ(fromValue, 7.0f);
    EXPECT_FLOAT_EQ(relative, 7.0f);
    Step(0.5f);
    EXPECT_EQ(from, 5.0f);
    EXPECT_EQ(relative, 8.0f);
}

TEST_F(TweenerTest, UnscaledAndTimeScaledTweensUseTheirOwnClock) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    float fast = 0.0f;
    Linear(scaled, 1.0f, 1.0f);
    Linear(unscaled, 1.0f, 1.0f).SetUpdate(true);
    Linear(fast, 1.0f, 1.0f).SetTimeScale(2.0f);
    // The first argument is scaled time and the second is unscaled time.
    Step(0.0f, 0.25f);  // the game's time scale is 0
    Step(0.25f, 0.25f);
    // The scaled tween has received 0 + 0.25 s, the unscaled one 0.25 + 0.25 s, and the fast one
    // 0.25 s doubled.
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    EXPECT_FLOAT_EQ(fast, 0.5f);
}

TEST_F(TweenerTest, ControlsMoveAndStopIt) {
    float value = 0.0f;
    int completes = 0;
    int starts = 0;
    // Auto-kill is off so that the handle remains usable after completion, for the rewind and the
    // second run.
    Tweener tween = Linear(value, 10.0f, 2.0f).SetAutoKill(false).OnStart([&] { ++starts; }).OnComplete([&] {
        ++completes;
    });
    // Goto takes seconds, not a fraction: 1 s of 2 s gives 5. It also starts the tween, which
    // counts as the first OnStart.
    tween.Goto(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FALSE(tween.IsPlaying());  // Goto leaves it paused
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    tween.Play();
    // Playing continues from where Goto left it: 1.5 s of 2 s is 7.5.
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    // Jumping to the end by hand still reports completion.
    tween.GotoTotalProgress(1.0f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(tween.IsActive());  // moved to the end by hand: not killed
    EXPECT_FLOAT_EQ(tween.TotalProgress(), 1.0f);
    tween.Rewind();
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.IsComplete());
    tween.Restart();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(starts, 2);  // started again after the rewind
    tween.Complete();
    EXPECT_EQ(completes, 2);
    EXPECT_TRUE(tween.IsActive());  // auto-kill is off
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenerTest, CompleteAndKillWithCompletionEndAtTheEnd) {
    float a = 0.0f;
    float b = 0.0f;
    float endless = 0.0f;
    Tweener first = Linear(a, 10.0f, 1.0f);
    Tweener second = Linear(b, 10.0f, 1.0f);
    Tweener loop = Linear(endless, 10.0f, 1.0f).SetLoops(-1);
    // Complete jumps to the end at once, without waiting for an update, and auto-kill then ends
    // the tween.
    first.Complete();
    second.Kill(true);
    loop.Complete();  // no end to jump to
    EXPECT_EQ(a, 10.0f);
    EXPECT_EQ(b, 10.0f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(loop.IsActive());
}

// A handle outlives its tween safely: every query reads inactive and every operation does nothing,
// also from inside the tween's own callbacks.
TEST_F(TweenerTest, HandlesOfKilledTweensAreInert) {
    float value = 0.0f;
    int updates = 0;
    Tweener tween = Linear(value, 10.0f, 1.0f);
    // The handle is captured by copy and shares the tween with the outer one. mutable keeps that
    // copy non-const. After the Kill, the Goto and Restart that follow must not bring the tween
    // back.
    tween.OnUpdate([&, tween]() mutable {  // the callback holds its own tween's handle
        ++updates;
        tween.Kill();
        tween.Goto(0.5f);
        tween.Restart();
    });
    Step(0.25f);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(tween.Duration(), 0.0f);
    // The setters still return a handle, so a chain can go on after the tween is dead, and the
    // callback given here must never run.
    tween.SetLoops(3).OnComplete([] { FAIL(); }).Complete();
    tween.Kill(true);
    Step(1.0f);
    // The value written before the callback ran stays: 10 × 0.25.
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(updates, 1);
    Tweener empty;
    EXPECT_FALSE(empty.IsActive());
    // A default-constructed handle never had a tween and takes the same chain of calls without
    // effect.
    empty.Play().SetEase(Ease::InSine).Kill();
}

TEST_F(TweenerTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    float value = 0.0f;
    Linear(value, 10.0f, 1.0f).OnUpdate([] { throw std::runtime_error("broken"); });
    Step(0.5f);
    Step(0.5f);
    EXPECT_EQ(value, 10.0f);
    // One line per failing frame. The assertion stops the test before log[0] could read from an
    // empty log.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "A tween callback failed: broken");
}

TEST_F(TweenerTest, ATweenWhoseTargetIsGoneEndsQuietly) {
    float value = 0.0f;
    bool alive = true;
    int kills = 0;
    int completes = 0;
    Tweener linked = Linear(value, 10.0f, 1.0f).SetLink([&] { return alive; }).OnKill([&] { ++kills; });
    // The getter throws when the start value is read. Unlike an exception from a callback, this
    // ends the tween without a log line.
    Tweener throwing = manager.To<float>([]() -> float { throw std::logic_error("destroyed"); }, [](float) {},
                                         1.0f, 1.0f)
                           .OnComplete([&] { ++completes; });
    Step(0.5f);
    alive = false;
    Step(0.1f);
    // The link is checked before the value is written, so the last frame leaves it at 5 instead of
    // moving it to 6.
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FALSE(throwing.IsActive());
    EXPECT_EQ(kills, 1);
    // Losing the target kills a tween but does not complete it.
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace Platform::Tween
