/*
 * Checks how triggers move a small door machine: Fire returns true and takes the target when the
 * current state has an entry for the trigger, and otherwise returns false and leaves the state
 * alone. Each test gets its own machine from MakeDoor, so added entries stay within one test.
 */
#include "game/shell/utilities/FiniteStateMachine.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

enum class Door { Closed, Open, Locked };
enum class Action { Push, Pull, Lock, Knock };

FiniteStateMachine<Door, Action> MakeDoor() {
    FiniteStateMachine<Door, Action> door(Door::Closed);
    door.AddTransition(Door::Closed, Action::Push, Door::Open);
    door.AddTransition(Door::Open, Action::Pull, Door::Closed);
    door.AddTransition(Door::Closed, Action::Lock, Door::Locked);
    // Open stays Open here, so only the result of Fire tells this move from an ignored trigger.
    door.AddTransition(Door::Open, Action::Knock, Door::Open);
    return door;
}

TEST(FiniteStateMachine, FiresOnlyTheCurrentStatesEntries) {
    auto door = MakeDoor();
    EXPECT_EQ(door.CurrentState(), Door::Closed);
    // Pull has an entry for Open only.
    EXPECT_FALSE(door.Fire(Action::Pull));
    EXPECT_EQ(door.CurrentState(), Door::Closed);
    EXPECT_TRUE(door.Fire(Action::Push));
    EXPECT_EQ(door.CurrentState(), Door::Open);
    // A transition to the same state moves.
    EXPECT_TRUE(door.Fire(Action::Knock));
    EXPECT_EQ(door.CurrentState(), Door::Open);
    EXPECT_TRUE(door.Fire(Action::Pull));
    EXPECT_TRUE(door.Fire(Action::Lock));
    // A state without entries takes no trigger.
    for (Action action : {Action::Push, Action::Pull, Action::Lock, Action::Knock}) EXPECT_FALSE(door.Fire(action));
    EXPECT_EQ(door.CurrentState(), Door::Locked);
}

TEST(FiniteStateMachine, AddingAPairAgainKeepsTheLastTarget) {
    auto door = MakeDoor();
    // MakeDoor maps this pair to Open, so ending in Locked shows that the later entry replaced it.
    door.AddTransition(Door::Closed, Action::Push, Door::Locked);
    EXPECT_TRUE(door.Fire(Action::Push));
    EXPECT_EQ(door.CurrentState(), Door::Locked);
}

}  // namespace
}  // namespace Game
