#pragma once

#include <string>

#include "framework/listeners/Listener.h"

namespace Game {

// What the daily card claim popup's view shows: the card's title and description, the tap's action
// and what runs once the card has appeared.
struct DailyCardClaimModel {
    std::string HeaderText;
    std::string DescriptionText;
    Lanmere::Tandrel::ListenerList<void()> CloseAction;
    Lanmere::Tandrel::ListenerList<void()> CardAppearedCallback;
};

}  // namespace Game
