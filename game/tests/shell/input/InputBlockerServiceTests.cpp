/*
 * Checks that blocked input is counted by requester and comes back with the last unblock, when a
 * timed block runs out, or with a new scene. The blocker lives in a project context that outlasts
 * scene loads, while each scene creates its own event system, and the tests read the state of
 * input from the event system of the current scene.
 */
#include <gtest/gtest.h>

#include "framework/context/Context.h"
#include "framework/tests/support/ContextFixture.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/input/InputBlockerService.h"
#include "game/shell/scenes/SceneController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/EventSystem.h"

namespace Game {
namespace {

using Lanmere::Tandrel::Context;
using Platform::Engine::EventSystem;

// The blocker and the frame hub in a project context that survives scene loads; every scene has an
// event system of its own.
class InputBlockerServiceTest : public Lanmere::Tandrel::Tests::ContextFixture {
protected:
    // The scenes are registered before the loader is loaded, and the loader is loaded before the
    // context is made, so an event system already exists when the blocker is created.
    InputBlockerServiceTest() {
        SceneController::ResetForTests();
        for (const char* name : {"Loader", "Menu", "Game"}) {
            App().Scenes().Register(name, [] { Platform::Engine::GameObject::Create("EventSystem").AddComponent<EventSystem>(); });
        }
        SceneController::LoadLoader();
        Context& project = MakeContext(
            [](Context& c) {
                // The hub is a component of this same object, so keeping the object across loads
                // keeps the registered hub instance valid too.
                c.GetGameObject().SurviveSceneLoads();
                auto& hub = c.GetGameObject().AddComponent<MonoActionService>();
                c.Register<MonoActionService>().FromInstance(&hub).NonLazy();
                c.Register<InputBlockerService>().FromNew().NonLazy();
            },
            nullptr, "ProjectContext");
        blocker_ = project.Resolve<InputBlockerService>();
    }
    ~InputBlockerServiceTest() override { SceneController::ResetForTests(); }

    // The scene's event system, enabled or not.
    static EventSystem& SceneEventSystem() { return *Platform::Engine::FindObjectOfType<EventSystem>(); }
    // Looks the event system up on each call, because a scene load replaces it and a kept
    // reference would dangle.
    static bool InputOn() { return SceneEventSystem().Enabled(); }

    InputBlockerService* blocker_ = nullptr;
    // Requesters are told apart by address; the numbers stored here are never read.
    const int first_ = 1;
    const int second_ = 2;
};

TEST_F(InputBlockerServiceTest, InputReturnsWhenTheLastRequesterUnblocks) {
    blocker_->BlockRequest(&first_);
    blocker_->BlockRequest(&second_);
    EXPECT_FALSE(InputOn());
    // A disabled event system is no longer the current one, so code that asks for Current() gets
    // null during a block.
    EXPECT_EQ(EventSystem::Current(), nullptr);
    blocker_->UnblockRequest(&first_);
    EXPECT_FALSE(InputOn());
    blocker_->UnblockRequest(&second_);
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(blocker_->BlockState(), InputBlockerState::Unblocked);
}

// Requests are counted and not merged per requester: two blocks leave one after the first unblock
// and none after the second.
TEST_F(InputBlockerServiceTest, ARequesterBlockingTwiceNeedsTwoUnblocks) {
    blocker_->BlockRequest(&first_);
    blocker_->BlockRequest(&first_);
    blocker_->UnblockRequest(&first_);
    EXPECT_FALSE(InputOn());
    blocker_->UnblockRequest(&first_);
    EXPECT_TRUE(InputOn());
}

TEST_F(InputBlockerServiceTest, UnblockingAStrangerChangesNothing) {
    // An unblock with nothing blocked must not leave a credit that would cancel the next block.
    blocker_->UnblockRequest(&second_);
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(blocker_->BlockState(), InputBlockerState::Unblocked);
    blocker_->BlockRequest(&first_);
    blocker_->UnblockRequest(&second_);
    EXPECT_FALSE(InputOn());
}

TEST_F(InputBlockerServiceTest, ATimedBlockEndsAfterItsGameTimeUnlessTheSceneChanges) {
    blocker_->BlockRequest(&first_, 1.6f);
    Step(1.0);
    EXPECT_FALSE(InputOn());
    // The steps add up to 1.7 s, just past the 1.6 s of the block.
    Step(0.7);
    EXPECT_TRUE(InputOn());

    blocker_->BlockRequest(&second_, 1.6f);
    SceneController::LoadMenu();  // the pending unblock stops with the old scene
    Step(0.1);
    blocker_->BlockRequest(&first_);
    // 2.1 s have now passed since the timed block, so a surviving timer would have fired. The
    // count of 1 is the untimed request alone; the timed one went with its scene.
    Step(2.0);
    EXPECT_FALSE(InputOn());
    EXPECT_EQ(blocker_->RequesterCount(), 1u);
}

TEST_F(InputBlockerServiceTest, ABlockAfterASceneChangeWhileBlockedBlocksTheNewScene) {
    blocker_->BlockRequest(&first_);
    SceneController::LoadGame();
    Step(0.1);
    EXPECT_TRUE(InputOn());  // the new scene's event system
    EXPECT_EQ(blocker_->BlockState(), InputBlockerState::Unblocked);
    // The request made in the old scene is forgotten and not carried over, so the block and
    // unblock that follow start from zero, with no leftover to keep input off.
    EXPECT_EQ(blocker_->RequesterCount(), 0u);

    blocker_->BlockRequest(&second_);
    EXPECT_FALSE(InputOn());
    blocker_->UnblockRequest(&second_);
    EXPECT_TRUE(InputOn());
}

}  // namespace
}  // namespace Game
