// Stand-in: tracks the daily quest's rows, strategies and rewards, from "DailyQuestData" (comes with the quests)
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/quest/SubPopupBlocker.h"

namespace Game {

// Stand-in of the daily quest's rows, strategies and rewards (kept in the text file
// "DailyQuestData"). It tracks nothing here but the popups open over its flow: OnSubPopupOpened
// adds a token to `openSubPopups`, OnSubPopupClosed removes it (nothing when it is not there), and
// whether the day's quest may send its reminder, a settable flag (off by default). The quest comes
// with the daily quest and koi collection.
class DailyQuestService final {
public:
    void OnSubPopupOpened(const SubPopupBlocker* blocker) { openSubPopups.push_back(blocker); }
    void OnSubPopupClosed(const SubPopupBlocker* blocker) {
        const auto found = std::find(openSubPopups.begin(), openSubPopups.end(), blocker);
        if (found != openSubPopups.end()) openSubPopups.erase(found);
    }

    // The quest's data is rolled over for today and the quest is active for the player.
    bool CanSendNotification() const { return canSendNotification; }

    std::vector<const SubPopupBlocker*> openSubPopups;
    bool canSendNotification = false;
    // What the menu asks (plain settable values here): the quests are on for the player, a claim or
    // a koi is waiting to force the popup open, and the quest popup is open.
    bool QuestsActive = false;
    bool ShouldForceOpen = false;
    bool popupOpen = false;
    // What the menu's quest button and its holder animation ask (settable here): the remote switch,
    // new progress since it was last seen (SetProgressMadeSeen clears it, counted), the quests to
    // claim, a pending koi introduction and the level the quests open at.
    bool RemoteConfigActive() const { return remoteConfigActive; }
    void SetProgressMadeSeen() {
        HasAnyProgressMade = false;
        ++progressMadeSeen;
    }
    std::int32_t GetUpdatedQuestCount() const { return updatedQuestCount; }
    bool remoteConfigActive = false;
    bool HasAnyProgressMade = false;
    bool HasPendingNewKoiIntro = false;
    std::int32_t DailyQuestUnlockLevel = 0;
    std::int32_t updatedQuestCount = 0;
    int progressMadeSeen = 0;   // SetProgressMadeSeen calls
};

}  // namespace Game
