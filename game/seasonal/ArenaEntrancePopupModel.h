#pragma once

#include <string>

#include "game/ui/buttons/BaseTextButtonModel.h"
#include "platform/engine/math/Color.h"

namespace Game {

// The arena entrance popup's text colours: the title, the description and the arena's name.
struct ArenaEntranceColorData {
    Platform::Engine::Color HeaderTextColor;
    Platform::Engine::Color DescriptionTextColor;
    Platform::Engine::Color NirvanaTextColor;
};

// The arena entrance popup's texts: the title, the description and the time left in the week.
struct ArenaEntranceTextData {
    std::string TitleText;
    std::string DescriptionText;
    std::string RemainingTimeText;
};

// What the arena entrance popup shows: its colours and texts, the play button's model, and whether
// this is the last-level arena (every chapter done: no week to count down).
struct ArenaEntrancePopupModel {
    ArenaEntranceColorData ColorData;
    BaseTextButtonModel PlayButtonModel;
    ArenaEntranceTextData TextData;
    bool IsLastLevelCompleted = false;
};

}  // namespace Game
