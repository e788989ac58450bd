#pragma once

#include <string>
#include <vector>

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct DailyQuestCompletedEvent : Lanmere::Tandrel::Event {
    std::vector<std::string> CompletedQuests;   // ids of the quests completed
};

}  // namespace Game
