// Stand-in: keeps the player's play streak by date, with its record and remote settings (comes with the daily puzzle)
#pragma once

#include "framework/context/ContextExtensions.h"
#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/ShowStreakPopupItem.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/ui/feedback/IStreakStatus.h"

namespace Game {

// Stand-in of the play streak, as far as the level logic and the popups use it: at every
// LastWordFoundEvent, while the feature is on (a settable switch here, off by default) and no streak
// was achieved today, it adds 1 to "ShowStreakPopup" (reason "streak_acquired") and advances the
// streak. "Today" is a settable flag: the streak's dates, its record and its remote configuration
// come with the retention features. App-wide, eager.
class StreakService final : public Lanmere::Tandrel::IInitializable,
                            public Lanmere::Tandrel::IDismissible,
                            public IStreakStatus {
public:
    void Inject(Lanmere::Tandrel::Injector& in) { in(_playerInventory); }

    void Initialize() override {
        FollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &StreakService::OnLastWordFound));
    }
    void Dismiss() override {
        UnfollowEvent<LastWordFoundEvent>(this,
                                          TANDREL_LISTENER(this, &StreakService::OnLastWordFound));
    }

    // The streak's last date is today and the streak is above 0.
    bool StreakAchievedToday() const override { return achievedToday && currentStreak > 0; }
    bool IsStreakActive() const override { return isActive; }
    int CurrentStreak() const { return currentStreak; }

    // What the menu's streak button asks (settable here): whether it shows (the streak's start is
    // before today or a streak is running), the check that marks a streak lost (counted), and the
    // lost streak's display after exactly one missed day.
    bool ShouldShowStreakButton() const { return showStreakButton; }
    void CheckCurrentStreak() { ++checkCurrentStreakCalls; }
    bool IsStreakLostByOneDay() const { return lostByOneDay; }
    int LostStreakDisplay() const { return lostStreakDisplay; }

    bool showStreakButton = false;
    bool lostByOneDay = false;
    int lostStreakDisplay = 0;
    int checkCurrentStreakCalls = 0;

    bool isActive = false;       // the streak feature is on
    bool achievedToday = false;  // a streak day was counted today
    int currentStreak = 0;

private:
    void OnLastWordFound(const LastWordFoundEvent& /*event*/) {
        if (!isActive || StreakAchievedToday()) return;
        _playerInventory->Add<ShowStreakPopupItem>(1, "streak_acquired");
        ++currentStreak;
        achievedToday = true;
    }

    PlayerInventory* _playerInventory = nullptr;
};

}  // namespace Game
