#pragma once

namespace Game {

// The state of the lock over a feature button. ImpendingUnlock is asked for when the unlock is about
// to be shown: the lock hides and counts as unlocked at once.
enum class ButtonLockType { Locked = 0, Unlocked = 1, ImpendingUnlock = 2 };

}  // namespace Game
