#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/ui/toasts/BaseToastMessageModel.h"
#include "platform/engine/math/Color.h"

namespace Game {

// A progress toast: its colours (lightPrimaryContainer is carried for the template and read by
// nothing), header and description, the count it starts at out of maxProgress, the bar's starting
// fill (0 to 1), whether the step is complete (then the count, the bar and a check mark finish it)
// and the sound played when that finish starts.
struct ProgressToastMessageModel : BaseToastMessageModel {
    Platform::Engine::Color lightMediumContrastPrimary;
    Platform::Engine::Color lightPrimaryContainer;
    Platform::Engine::Color lightPrimary;
    Platform::Engine::Color finishedColor;
    Platform::Engine::Color headerColor;
    std::string headerText;
    std::string descriptionText;
    std::int32_t progressTextFirstInteger = 0;
    std::int32_t maxProgress = 0;
    float initialProgress = 0.0f;
    bool complete = false;
    std::function<void()> soundAction;
};

}  // namespace Game
