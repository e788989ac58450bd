#pragma once

#include <string>
#include <vector>

#include "framework/events/Event.h"

namespace Game {

// Sent by DailyQuestService; followed by AnalyticsEventDispatcher. Registered app-wide.
struct DailyQuestCompletedEvent : Lanmere::Tandrel::Event {
    std::vector<std::string> CompletedQuests;   // ids of the quests completed
};

}  // namespace Game
