/*
 * Checks when the idle shine on the hint button appears: after 30 s of waiting, on the fifth
 * failed attempt, and not again once shown for that level in the session. Enter builds a scene,
 * takes a baseline of the recorded shines and starts the level; the tests then mix Run, which
 * moves time, with Send, which delivers game events. Shines are counted in one static list that
 * grows over all levels of a test, so each Enter returns its own starting point in it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/levels/Level.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/HintButtonPressedEvent.h"
#include "game/shell/events/InvalidInputEvent.h"
#include "game/shell/events/LetterUntouchEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/WordNotFoundEvent.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/RecordedAnimations.h"
#include "game/animations/ButtonAnimation.h"
#include "game/ui/buttons/BaseHintButtonView.h"
#include "game/ui/buttons/HintButtonController.h"
#include "platform/engine/GameObject.h"
#include "game/ui/buttons/HintIdleAnimationController.h"
#include "sdk/core/session/SessionTracker.h"

namespace Game::Tests {
namespace {

using Lanmere::Corvane::Core::SessionTracker;

// A level screen with the hint button's controller and the idle shine; Enter(level) makes a fresh
// scene (as every level does) on that level number and starts it. Time moves in frames of 0.5 s.
class HintIdleAnimationControllerTest : public GameFixture {
    Tests::RecordedAnimations recordedAnimations_;  // the animation stand-ins' lists fill from here on

protected:
    HintIdleAnimationControllerTest() { ButtonAnimation::Reset(); }

    void InstallProject(Context& context) override {
        // The service is a component, so it is added to the project's own object and bound as a
        // ready instance.
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        context.Register<PlayerInventory>().FromNew();
        EventRegistration::Register(context, EventScope::App);
    }

    // The shines asked for since the last Enter.
    struct Shines {
        std::size_t from = 0;
        // The list must not be reset while a Shines is in use: the unsigned difference would wrap.
        // An older Shines also goes on counting after the next Enter, so read it before entering
        // again.
        int idleAnimations() const { return static_cast<int>(ButtonAnimation::Shines().size() - from); }
    };

    Shines& Enter(int levelNumber) {
        auto& inventory = Resolve<PlayerInventory>();
        // The inventory adds amounts, so the difference is added: 40 to 41 adds 1, and entering 40
        // again adds 0.
        inventory.Add<LevelNumberItem>(levelNumber - inventory.Get<LevelNumberItem>(), "test");
        BaseHintButtonView* view = Platform::Engine::GameObject::Instantiate(
            BaseHintButtonView::MakeTemplate("HintButton").GetGameObject()).GetComponent<BaseHintButtonView>();
        MakeScene([view](Context& context) {
            EventRegistration::Register(context, EventScope::Game);
            context.Register<HintButtonController>().FromNew().WithArguments(view);
            context.Register<HintIdleAnimationController>().FromNew().NonLazy();
        });
        level_.Initialize();
        // Taken before NewGameEvent, so that a shine caused by the start itself would be counted.
        shines_.push_back(std::make_unique<Shines>(Shines{ButtonAnimation::Shines().size()}));
        Current().SendEvent(NewGameEvent{{}, &level_, nullptr}, nullptr);
        return *shines_.back();
    }
    // Adding 0.5 rounds to the nearest frame: 29.5 s gives 59.5, cut to 59 frames of 0.5 s.
    void Run(double seconds) { StepFrames(static_cast<int>(seconds * 2 + 0.5), 0.5); }
    // The default argument allows Send<E>() for events without data, while a passed event gives
    // its own type.
    template <class E>
    void Send(E event = {}) { Current().SendEvent(std::move(event), nullptr); }

    Level level_;
    // Held by pointer so that the references returned by Enter stay valid when the vector grows.
    std::vector<std::unique_ptr<Shines>> shines_;
};

TEST_F(HintIdleAnimationControllerTest, ThirtySecondsWithoutAReleaseOrAHintShineOnceAndEachRestartsTheWait) {
    auto& button = Enter(40);
    Run(29);
    Send<LetterUntouchEvent>();   // the 30 s count from this release
    Run(29);
    Send<HintButtonPressedEvent>();
    // 87.5 s have now passed in the level, but only 29.5 s since the press; the next second
    // crosses the 30 s.
    Run(29.5);
    EXPECT_EQ(button.idleAnimations(), 0);
    Run(1);
    EXPECT_EQ(button.idleAnimations(), 1);
    Send<LetterUntouchEvent>();   // shown: nothing more this level
    Run(60);
    EXPECT_EQ(button.idleAnimations(), 1);
}

TEST_F(HintIdleAnimationControllerTest, AFadeOutStopsTheWaitAndTheFadeBackInStartsItFromZero) {
    auto& button = Enter(40);
    Run(20);
    Send(FadeUIEvent{{}, 0.0f, 0.5f, 1.0f, {}, false});
    Run(25);
    EXPECT_EQ(button.idleAnimations(), 0);
    Send(FadeUIEvent{{}, 1.0f, 0.5f, 0.0f, {}, false});
    // With the 20 s from before the fade carried over, this would be 49.5 s and a shine would
    // already show.
    Run(29.5);
    EXPECT_EQ(button.idleAnimations(), 0);
    Run(1);
    EXPECT_EQ(button.idleAnimations(), 1);
}

TEST_F(HintIdleAnimationControllerTest, TheFifthFailedAttemptShinesAtOnceWhateverCameBetween) {
    auto& button = Enter(40);
    // Both kinds of failure share one count: four are sent before the first check and the fifth
    // follows. No time is run, so the 30 s wait plays no part.
    Send<WordNotFoundEvent>();
    Send<InvalidInputEvent>();
    Send<WordNotFoundEvent>();
    Send<LetterUntouchEvent>();   // a found word in between resets nothing
    Send<InvalidInputEvent>();
    EXPECT_EQ(button.idleAnimations(), 0);
    Send<WordNotFoundEvent>();
    EXPECT_EQ(button.idleAnimations(), 1);
    Run(40);
    EXPECT_EQ(button.idleAnimations(), 1);
}

TEST_F(HintIdleAnimationControllerTest, OneShinePerSessionUpToItsLevelAndAgainInANewSession) {
    auto& first = Enter(40);
    Run(30);
    ASSERT_EQ(first.idleAnimations(), 1);
    auto& again = Enter(40);   // the same level again, same session
    Run(60);
    EXPECT_EQ(again.idleAnimations(), 0);
    auto& next = Enter(41);
    Run(30);
    EXPECT_EQ(next.idleAnimations(), 1);
    SessionTracker::IncreaseSessionCount();
    // Level 41 has already shone in the old session, so only the new session count lets it shine
    // again.
    auto& newSession = Enter(41);
    Run(30);
    EXPECT_EQ(newSession.idleAnimations(), 1);
}

TEST_F(HintIdleAnimationControllerTest, ACompletedLevelShowsNoShine) {
    auto& button = Enter(40);
    Run(10);
    Send<CompleteLevelEvent>();
    // In a running level this release would restart the wait; after completion it must not.
    Send<LetterUntouchEvent>();
    Run(60);
    EXPECT_EQ(button.idleAnimations(), 0);
}

}  // namespace
}  // namespace Game::Tests
