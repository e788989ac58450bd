/*
 * Moves a TweenWrapper through a two-second tween by hand and checks which callbacks fire, in
 * which order and with which values. Wrapping pauses the tween; GoTo then runs the callbacks for
 * the stretch it covers and only afterwards brings the tween to the new time. Callbacks write into
 * one shared list that Take empties, so an expectation covers just the moves since the last one.
 * Further tests cover disposal, unusable tweens, and callbacks that throw or alter the callback
 * list.
 */
#include "framework/tween/TweenWrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/tests/support/FacadeCapture.h"
#include "framework/tween/TweenBackwardCheckpointCallback.h"
#include "framework/tween/TweenBackwardEndCallback.h"
#include "framework/tween/TweenBackwardStartCallback.h"
#include "framework/tween/TweenBackwardUpdateCallback.h"
#include "framework/tween/TweenForwardCheckpointCallback.h"
#include "framework/tween/TweenForwardEndCallback.h"
#include "framework/tween/TweenForwardNormalizedCheckpointCallback.h"
#include "framework/tween/TweenForwardStartCallback.h"
#include "framework/tween/TweenNormalizedUpdateCallback.h"
#include "framework/tween/TweenUpdateCallback.h"
#include "platform/tween/TweenManager.h"

namespace Lanmere::Tandrel::Animation {

// Kept outside the unnamed namespace, so its qualified name is the plain one that the error report
// spells out.
struct NotATween {};

namespace {

using Strings = std::vector<std::string>;

// A 2-second linear tween of `value` from 0 to 2 on a manager of the test's own, with the
// framework's facades captured.
class TweenWrapperTest : public ::testing::Test {
protected:
    TweenWrapperTest() {
        tweens.SetLogSink([](std::string_view) {});
        // Range and duration are both 2 and the ease is linear, so value equals the time: at 0.25
        // s it is 0.25. It starts at -1, outside the range, so that the first write shows.
        tween = tweens.Value<float>(0.0f, 2.0f, 2.0f, [this](float v) { value = v; })
                    .SetEase(Platform::Tween::Ease::Linear);
    }

    TweenActionCallback::Action Note(std::string name) {
        return Listener<void()>::FromCallable([this, name] { fired.push_back(name); });
    }
    // Keeps four characters of the number and cuts rather than rounds: time 0.25 is 0.125 of the
    // duration, to_string gives 0.125000 and the list shows 0.12.
    TweenActionFCallback::Action NoteValue(std::string name) {
        return Listener<void(float)>::FromCallable(
            [this, name](float v) { fired.push_back(name + " " + std::to_string(v).substr(0, 4)); });
    }
    Strings Take() { return std::exchange(fired, {}); }

    Tests::FacadeCapture facades;
    Platform::Tween::TweenManager tweens;
    Platform::Tween::Tweener tween;
    float value = -1.0f;
    Strings fired;
};

TEST_F(TweenWrapperTest, MovesFireWhatTheyCrossBothWays) {
    TweenWrapper wrapper(tween);
    EXPECT_EQ(wrapper.Library(), TweenWrapper::TweenLibrary::PropertyEngine);
    EXPECT_FALSE(tween.IsPlaying());  // paused by the wrapper
    wrapper.AddCallback(std::make_shared<TweenForwardStartCallback>(Note("forward start")));
    wrapper.AddCallback(std::make_shared<TweenForwardCheckpointCallback>(0.5f, Note("forward 0.5")));
    wrapper.AddCallback(std::make_shared<TweenForwardCheckpointCallback>(1.5f, Note("forward 1.5")));
    wrapper.AddCallback(std::make_shared<TweenForwardEndCallback>(Note("forward end")));
    wrapper.AddCallback(std::make_shared<TweenBackwardStartCallback>(Note("backward start")));
    wrapper.AddCallback(std::make_shared<TweenBackwardCheckpointCallback>(1.5f, Note("backward 1.5")));
    wrapper.AddCallback(std::make_shared<TweenBackwardCheckpointCallback>(0.5f, Note("backward 0.5")));
    wrapper.AddCallback(std::make_shared<TweenBackwardEndCallback>(Note("backward end")));
    wrapper.AddCallback(std::make_shared<TweenUpdateCallback>(NoteValue("update")));
    wrapper.AddCallback(std::make_shared<TweenNormalizedUpdateCallback>(NoteValue("normalized")));
    wrapper.AddCallback(std::make_shared<TweenBackwardUpdateCallback>(NoteValue("backward update")));

    wrapper.GoTo(1.0f);
    // Leaving 0 fires the start and passing 0.5 its checkpoint; 1.5 still lies ahead. The entries
    // follow the order in which the callbacks were added.
    EXPECT_EQ(Take(), (Strings{"forward start", "forward 0.5", "update 1.00", "normalized 0.50"}));
    EXPECT_EQ(wrapper.CurrentTime(), 1.0f);
    EXPECT_EQ(value, 1.0f);  // the tween shows the time

    wrapper.GoTo(2.0f);
    EXPECT_EQ(Take(), (Strings{"forward 1.5", "forward end", "update 2.00", "normalized 1.00"}));
    EXPECT_EQ(wrapper.CurrentTime(), 2.0f);
    // At the end only the way back is left, so the direction turns; reaching 0 turns it forward
    // again.
    EXPECT_EQ(wrapper.Direction, TweenDirection::Backward);
    EXPECT_EQ(value, 2.0f);

    // One move may pass several checkpoints: from 2 to 0.25 it fires 1.5 and 0.5, then the update
    // callbacks once with the final time.
    wrapper.GoTo(0.25f);
    EXPECT_EQ(Take(), (Strings{"backward start", "backward 1.5", "backward 0.5", "update 0.25", "normalized 0.12",
                               "backward update 0.25"}));
    EXPECT_EQ(value, 0.25f);

    wrapper.GoToNormalized(-3.0f);  // clamped to 0
    EXPECT_EQ(Take(), (Strings{"backward end", "update 0.00", "normalized 0.00", "backward update 0.00"}));
    EXPECT_EQ(wrapper.Direction, TweenDirection::Forward);
    EXPECT_EQ(value, 0.0f);

    wrapper.GoTo(5.0f);  // clamped to 2: from the start straight to the end
    EXPECT_EQ(wrapper.CurrentTime(), 2.0f);
    EXPECT_EQ(wrapper.Direction, TweenDirection::Backward);
    EXPECT_TRUE(tween.IsActive());  // moved to its end by hand: not killed
    EXPECT_TRUE(facades.Reports().empty());
}

TEST_F(TweenWrapperTest, ANormalizedCheckpointFiresOnlyWhenCrossed) {
    struct Case {
        float from;
        bool fires;
    };
    // 0.75 of 2 s is 1.5 s: a move from 1.0 passes it, a move from 1.6 starts beyond it.
    for (const Case c : {Case{1.0f, true}, Case{1.6f, false}}) {
        TweenWrapper wrapper(tween);
        wrapper.GoTo(c.from);
        // Added after the first move, so that only the second one can fire it.
        wrapper.AddCallback(std::make_shared<TweenForwardNormalizedCheckpointCallback>(0.75f, Note("0.75")));
        wrapper.GoTo(2.0f);
        EXPECT_EQ(Take(), c.fires ? Strings{"0.75"} : Strings{}) << "from " << c.from;
    }
}

TEST_F(TweenWrapperTest, DisposeEndsTheWrapperAndItsTween) {
    TweenWrapper wrapper(tween, TweenDirection::Backward);
    EXPECT_EQ(wrapper.CurrentTime(), 2.0f);  // starts at rest at the end it was given
    wrapper.GoTo(1.5f);
    wrapper.Dispose();
    wrapper.Dispose();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(wrapper.Direction, TweenDirection::Forward);
    EXPECT_EQ(wrapper.CurrentTime(), 0.0f);
    const std::string disposed = "Cannot access a disposed object.\nObject name: 'TweenWrapper'.";
    // The text matters as well as the type, hence the catch. FAIL returns from the test if GoTo
    // does not throw.
    try {
        wrapper.GoTo(1.0f);
        FAIL() << "GoTo after Dispose";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(error.what(), disposed);
    }
    EXPECT_THROW(wrapper.AddCallback(nullptr), std::logic_error);
    EXPECT_THROW(wrapper.Kill(), std::logic_error);
}

TEST_F(TweenWrapperTest, SetUpErrorsAreReportedOrThrown) {
    try {
        TweenWrapper wrapper{Platform::Tween::Tween()};
        FAIL() << "an empty handle";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "Value cannot be null.\nParameter name: tweenOrSequence");
    }
    const int* nothing = nullptr;
    EXPECT_THROW(TweenWrapper{nothing}, std::invalid_argument);

    // An unknown type does not throw as the two null cases above do: it is reported and gives a
    // wrapper of duration 0, where a move still fires the end callback.
    TweenWrapper unknown{NotATween{}};
    EXPECT_EQ(unknown.Library(), TweenWrapper::TweenLibrary::Unknown);
    EXPECT_EQ(unknown.Duration(), 0.0f);
    unknown.AddCallback(std::make_shared<TweenForwardEndCallback>(Note("end")));
    unknown.GoTo(1.0f);  // only the callbacks run
    EXPECT_EQ(Take(), Strings{"end"});

    Platform::Tween::Sequence empty = tweens.NewSequence();
    TweenWrapper zero(empty);
    // The first two reports belong to unknown, for its type and its zero duration, the last to the
    // empty sequence.
    EXPECT_EQ(facades.Reports(),
              (Strings{"Unsupported tween type: Lanmere.Tandrel.Animation.NotATween",
                       "Tween duration must be greater than zero.", "Tween duration must be greater than zero."}));
}

TEST_F(TweenWrapperTest, CallbacksMayFailButMayNotChangeTheList) {
    TweenWrapper wrapper(tween);
    wrapper.AddCallback(std::make_shared<TweenForwardStartCallback>(
        Listener<void()>::FromCallable([] { throw std::runtime_error("broken"); }, "Broken")));
    wrapper.AddCallback(std::make_shared<TweenForwardStartCallback>(Note("next")));
    wrapper.GoTo(0.5f);
    EXPECT_EQ(Take(), Strings{"next"});
    EXPECT_EQ(facades.Reports(), Strings{"broken"});

    // Does nothing itself; it is only the entry that the callback added before it tries to remove.
    auto remover = std::make_shared<TweenUpdateCallback>(TweenActionFCallback::Action());
    wrapper.AddCallback(std::make_shared<TweenUpdateCallback>(
        Listener<void(float)>::FromCallable([&](float) { wrapper.RemoveCallback(remover); })));
    wrapper.AddCallback(remover);
    // Unlike the exception above, which was reported and let the next callback run, a change of
    // the list during a move comes out of GoTo.
    EXPECT_THROW(wrapper.GoTo(1.0f), std::logic_error);
    EXPECT_EQ(value, 0.5f);  // the move failed before the tween was driven
}

}  // namespace
}  // namespace Lanmere::Tandrel::Animation
