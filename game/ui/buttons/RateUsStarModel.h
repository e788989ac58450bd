#pragma once

#include "framework/listeners/Listener.h"

namespace Game {

class IRateUsStarView;

// One star of the rate-us popup: its index, what the pointer entering it reports (the index) and its
// view (not owned).
struct RateUsStarModel {
    int Index = 0;
    Lanmere::Tandrel::ListenerList<void(int)> OnTriggerEnter;
    IRateUsStarView* RateUsStarView = nullptr;
};

}  // namespace Game
