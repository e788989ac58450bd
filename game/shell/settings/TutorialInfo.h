#pragma once

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"

namespace Game {

// Whether a one-shot tutorial is done: its item in the player inventory holds more than 0. App-wide
// and eager; GetTutorialDone works once the registered instance has initialised (false before,
// since nothing is known yet). The instance pointer is cleared when it is dismissed.
class TutorialInfo final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in) { in(_playerInventory); }

    void Initialize() override { _Instance = this; }
    void Dismiss() override {
        if (_Instance == this) _Instance = nullptr;
    }

    // The item only names the tutorial's item class; its own fields are not read.
    template <class TItem>
    static bool GetTutorialDone(const TItem& /*tutorialItem*/) {
        return _Instance != nullptr && _Instance->_playerInventory->template Get<TItem>() > 0;
    }

private:
    static inline TutorialInfo* _Instance = nullptr;

    PlayerInventory* _playerInventory = nullptr;
};

}  // namespace Game
