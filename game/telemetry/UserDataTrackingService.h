// Stand-in: tracks the player's inventory, levels and sessions as user properties (comes with the telemetry)
#pragma once

#include <cstdint>

#include "framework/context/Hooks.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class PlayerInventory;
struct LastWordFoundEvent;

// Stand-in of the tracking of the player's data as user properties (inventory amounts, levels,
// sessions). It sends nothing here; what it already answers are the counts the level-end milestones
// read: the levels reached (the LevelNumber item), the sets completed (SetNumber), the words found
// (TotalFoundWordsNumber), and the normal-mode levels completed since the process started (one per
// LastWordFoundEvent of GameMode::Game). Without the inventory the item counts are 0. App-wide.
class UserDataTrackingService final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    std::int32_t CompletedLevelCount() const;
    std::int32_t CompletedSetCount() const;
    std::int32_t TotalFoundWords() const;

    std::int32_t completedLevelCountInCurrentSession = 0;

private:
    void OnLastWordFound(const LastWordFoundEvent& payload);

    PlayerInventory* _playerInventory = nullptr;
    bool following_ = false;
};

}  // namespace Game
