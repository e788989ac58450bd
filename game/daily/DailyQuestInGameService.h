#pragma once

#include "framework/context/Hooks.h"

namespace Lanmere::Tandrel {
class Injector;
}  // namespace Lanmere::Tandrel

namespace Game {

class DailyQuestService;
class PlayerInventory;
struct WordFoundEvent;

// Counts a level's board words and its end for the daily quest, in every game mode. The day check
// runs when the scene starts; when the quest is not active then, nothing of the scene counts (even
// if it becomes active during the scene). A word counts with its length in UTF-16 units. Game
// scene, eager.
class DailyQuestInGameService final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

private:
    void OnWordFound(const WordFoundEvent& found);
    void OnLastWordFound();

    DailyQuestService* _dailyQuestService = nullptr;
    PlayerInventory* _playerInventory = nullptr;   // injected, not read
    bool _subscribed = false;
};

}  // namespace Game
