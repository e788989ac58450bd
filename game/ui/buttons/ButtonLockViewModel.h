#pragma once

#include "game/ui/buttons/ButtonLockType.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/Listener.h"

namespace Game {

// What a button's lock shows and does: its state, its three colours and what a tap on the locked
// button runs (may be empty).
struct ButtonLockViewModel {
    using Action = Platform::ListenerList<void()>;

    ButtonLockType LockType = ButtonLockType::Locked;
    Platform::Engine::Color PrimaryColor;
    Platform::Engine::Color BackgroundColor;
    Platform::Engine::Color BackgroundHaloColor;
    Action LockedClickAction;
};

}  // namespace Game
