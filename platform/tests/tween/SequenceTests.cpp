/*
 * Builds sequences from tweens, intervals and callbacks, then drives them with hand-chosen frame
 * times and compares the tweened variables and recorded calls. The manager advances a sequence,
 * and the sequence places its items on its own timeline, so the tests reason in timeline
 * positions. Each test first assembles its sequence, because items are refused once it has
 * started. Refusals are observed through the log and not through exceptions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tests/support/TweenFixture.h"
#include "platform/tween/Sequence.h"

namespace Platform::Tween {
namespace {

using SequenceTest = Tests::TweenFixture;

// The places of items: Append after everything, Join with the item added just before (a delayed
// tween's real start, an interval, a callback), Insert at a time, PrependInterval shifting it all.
TEST_F(SequenceTest, ItemsTakeTheirPlacesOnTheTimeline) {
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    std::vector<std::string> calls;
    Sequence sequence = manager.NewSequence();
    sequence.Append(Linear(a, 1.0f, 1.0f))                       // [0, 1]
        .Join(Linear(b, 1.0f, 0.5f).SetDelay(0.25f))            // [0.25, 0.75]
        .Join(Linear(c, 1.0f, 0.5f))                            // joins b's real start: [0.25, 0.75]
        .AppendInterval(0.5f)                                   // [1, 1.5]
        .Join(Linear(d, 1.0f, 0.5f))                            // with the interval: [1, 1.5]
        .AppendCallback([&] { calls.push_back("at 1.5"); })
        .Join(Linear(e, 1.0f, 1.0f))                            // with the callback: [1.5, 2.5]
        .Insert(0.5f, Linear(f, 1.0f, 0.5f))                    // [0.5, 1]
        .InsertCallback(2.0f, [&] { calls.push_back("at 2"); })
        .PrependInterval(0.5f);                                 // everything 0.5 later
    // The last item to end is e at 2.5, and the prepended interval adds 0.5.
    EXPECT_FLOAT_EQ(sequence.Duration(), 3.0f);

    // The times include the prepended 0.5. The row at 1.0 is therefore 0.5 on the timeline noted
    // above: a is halfway through [0, 1], b and c are halfway through [0.25, 0.75], and f is just
    // starting.
    struct Expect { float t, a, b, c, d, e, f; };
    const Expect frames[] = {
        {0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f},
        {1.5f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f}, {1.75f, 1.0f, 1.0f, 1.0f, 0.5f, 0.0f, 1.0f},
        {2.5f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 1.0f}, {3.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
    };
    float now = 0.0f;
    for (const Expect& x : frames) {
        // Step takes the length of a frame, so the absolute times of the table are turned into
        // differences.
        Step(x.t - now);
        now = x.t;
        EXPECT_FLOAT_EQ(a, x.a) << "a at " << now;
        EXPECT_FLOAT_EQ(b, x.b) << "b at " << now;
        EXPECT_FLOAT_EQ(c, x.c) << "c at " << now;
        EXPECT_FLOAT_EQ(d, x.d) << "d at " << now;
        EXPECT_FLOAT_EQ(e, x.e) << "e at " << now;
        EXPECT_FLOAT_EQ(f, x.f) << "f at " << now;
        // Timeline position 1.25, still before the callback at 1.5. Comparing floats exactly works
        // because now is copied from the table and these values have exact binary forms.
        if (now == 1.75f) {
            EXPECT_TRUE(calls.empty());
        }
        // Timeline position 2.0: a callback placed exactly where the frame lands has already
        // fired, and the two come in timeline order.
        if (now == 2.5f) {
            EXPECT_EQ(calls, (std::vector<std::string>{"at 1.5", "at 2"}));
        }
    }
    EXPECT_FALSE(sequence.IsActive());  // completed and killed, with its tweens
    EXPECT_EQ(manager.ActiveCount(), 0);
}

// A yoyo sequence plays backwards on odd cycles: values return and callbacks fire in both
// directions, once per crossing; items added later win going forward, rewinding restores the
// earliest start.
TEST_F(SequenceTest, YoyoCyclesRunTheTimelineBackAndForth) {
    float value = 0.0f;
    std::vector<std::string> calls;
    int steps = 0;
    Sequence sequence = manager.NewSequence();
    sequence.AppendCallback([&] { calls.push_back("start"); })
        .Append(Linear(value, 1.0f, 1.0f))
        .AppendCallback([&] { calls.push_back("middle"); })
        .Append(Linear(value, 3.0f, 1.0f))
        .AppendCallback([&] { calls.push_back("end"); })
        .SetLoops(3, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; });
    // One cycle lasts 2 s. The second tween starts from the 1 left by the first, so 1.5 s gives 1
    // + (3 - 1) × 0.5 = 2. The way back mirrors this down to 0 at 4 s, and the last frame is 0.5 s
    // into the third cycle.
    const float expected[] = {0.5f, 1.0f, 2.0f, 3.0f, 2.0f, 1.0f, 0.5f, 0.0f, 0.5f};
    for (float x : expected) {
        Step(0.5f);
        EXPECT_FLOAT_EQ(value, x);
    }
    // The callbacks at the two turning points appear once each, although one cycle ends and the
    // next begins there.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "middle", "end", "middle", "start"}));
    EXPECT_EQ(steps, 2);
    // This single frame covers the rest of the 6 s and passes the middle callback on its way to
    // the end.
    Step(1.5f);  // the third cycle ends
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(calls.back(), "end");
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, RestartCyclesRewindTheItemsAndFireAgain) {
    float value = 0.0f;
    int callbacks = 0;
    int innerStarts = 0;
    manager.NewSequence()
        .InsertCallback(0.0f, [&] { ++callbacks; })
        .Append(Linear(value, 1.0f, 1.0f).OnStart([&] { ++innerStarts; }))
        .SetLoops(3);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // 1.25 s in total is 0.25 s into the second cycle. The callback at time 0 fires again as that
    // cycle begins.
    Step(0.75f);  // into the second cycle
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(callbacks, 2);
    // Far more time than is left: the remaining cycle runs once, the callback fires one more time,
    // and the value stops at its end.
    Step(10.0f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(innerStarts, 1);  // the start values are read once
}

TEST_F(SequenceTest, SequencesNestAndTheOuterEaseShapesTheWhole) {
    float value = 0.0f;
    Sequence inner = manager.NewSequence();
    inner.Append(Linear(value, 1.0f, 1.0f));
    Sequence outer = manager.NewSequence();
    // The inner sequence occupies [1, 2] of a 2 s timeline. The ease bends the position on that
    // whole timeline, while the inner tween stays linear.
    outer.AppendInterval(1.0f).Append(inner).SetEase(Ease::InQuad);
    Step(1.0f);  // eased timeline: 2 × 0.25 = 0.5, inside the interval
    EXPECT_EQ(value, 0.0f);
    Step(0.5f);  // 2 × 0.5625 = 1.125
    EXPECT_FLOAT_EQ(value, 0.125f);
    EXPECT_TRUE(inner.IsNested());
}

TEST_F(SequenceTest, DelayIsPrependedAndDelaysAddUp) {
    float value = 0.0f;
    Sequence sequence = manager.NewSequence();
    sequence.Append(Linear(value, 1.0f, 1.0f)).SetDelay(0.5f).SetDelay(0.25f);
    // 1 + 0.5 + 0.25: the second delay adds to the first instead of replacing it.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.75f);
    Step(1.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(SequenceTest, KillingASequenceEndsTheTweensInsideButNotOthers) {
    float inside = 0.0f;
    float outside = 0.0f;
    int insideKills = 0;
    Tweener nested = Linear(inside, 1.0f, 1.0f).OnKill([&] { ++insideKills; });
    Sequence sequence = manager.NewSequence();
    // The tween made inside the callback belongs to the manager and not to the sequence. The
    // trailing interval keeps the sequence running after the callback, so there is still something
    // to kill.
    sequence.Append(nested).AppendCallback([&] { Linear(outside, 1.0f, 1.0f); }).AppendInterval(1.0f);
    Step(1.0f);
    // The nested tween has reached its end but still counts, because it lives as long as the
    // sequence that may play it again.
    EXPECT_EQ(manager.ActiveCount(), 3);  // the sequence, its tween and the tween its callback made
    nested.Kill();  // driven by the sequence: refused
    EXPECT_TRUE(nested.IsActive());
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "Kill: this tween is inside a sequence, which drives it");
    // Killing the root takes the nested tween along and fires its OnKill, which the refused call
    // above did not.
    sequence.Kill();
    EXPECT_FALSE(nested.IsActive());
    EXPECT_EQ(insideKills, 1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(outside, 0.5f);
}

TEST_F(SequenceTest, StartedTweensAndStartedSequencesCannotBePlaced) {
    float value = 0.0f;
    Tweener started = Linear(value, 1.0f, 1.0f);
    Sequence sequence = manager.NewSequence();
    sequence.AppendInterval(1.0f);
    // Any update starts both the loose tween and the sequence, which is what makes the next calls
    // invalid.
    Step(0.1f);
    Sequence other = manager.NewSequence();
    other.Append(started);
    // The message names Insert although Append was called, so a search of the log has to use that
    // name.
    EXPECT_EQ(log.back(), "Insert: a tween that has started cannot be placed in a sequence");
    sequence.AppendInterval(1.0f);
    EXPECT_EQ(log.back(),
              "AppendInterval: a sequence cannot change once it is inside another sequence or has started");
    // This sequence was made after the step and has not started, so containing itself is the
    // reason for the refusal.
    other.Append(other);
    EXPECT_EQ(log.back(), "Insert: a sequence cannot contain itself");
    EXPECT_FALSE(started.IsNested());
}

TEST_F(SequenceTest, DelayedCallRunsOnceAfterItsDelay) {
    int calls = 0;
    manager.DelayedCall(0.0f, [&] { ++calls; });
    // The last argument selects unscaled time, which the frame with no scaled time below relies
    // on.
    manager.DelayedCall(0.5f, [&] { ++calls; }, true);
    EXPECT_EQ(calls, 0);
    Step(0.0f, 0.0f);
    EXPECT_EQ(calls, 1);  // zero delay: on the next update
    Step(0.0f, 0.5f);     // unscaled time
    EXPECT_EQ(calls, 2);
    Step(1.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

// The wrapper's moves by hand: total progress both ways fires what is crossed.
TEST_F(SequenceTest, GotoTotalProgressMovesBothWays) {
    float value = 0.0f;
    std::vector<std::string> calls;
    Sequence sequence = manager.NewSequence();
    sequence.Append(Linear(value, 1.0f, 1.0f))
        .AppendCallback([&] { calls.push_back("half"); })
        .Append(Linear(value, 2.0f, 1.0f))
        .Pause();
    // The timeline is 2 s long, so 0.75 is 1.5 s: halfway through the second tween, from 1 to 2.
    // Going back to 0.25 lands at 0.5 s in the first tween and crosses the callback again.
    sequence.GotoTotalProgress(0.75f);
    EXPECT_FLOAT_EQ(value, 1.5f);
    sequence.GotoTotalProgress(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"half", "half"}));
    sequence.GotoTotalProgress(0.0f);
    EXPECT_EQ(value, 0.0f);
    Step(1.0f);
    EXPECT_EQ(value, 0.0f);  // still paused
}

}  // namespace
}  // namespace Platform::Tween
