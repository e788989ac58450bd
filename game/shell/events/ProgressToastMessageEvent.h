#pragma once

#include <cstdint>
#include <string>

#include "framework/events/Event.h"

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct ProgressToastMessageEvent : Lanmere::Tandrel::Event {
    std::string HeaderText;         // title line
    std::string DescriptionText;    // text under the title
    std::int32_t MaxProgress = 0;   // steps of the bar
    float InitialProgress = 0.0f;   // share of MaxProgress filled when it appears (0 to 1)
    bool Complete = false;          // shows the bar completed
};

}  // namespace Game
