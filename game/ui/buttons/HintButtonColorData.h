#pragma once

#include "platform/engine/math/Color.h"

namespace Game {

// The hint buttons' colours, filled by their controllers from the colour provider.
struct HintButtonColorData {
    Platform::Engine::Color BackgroundColor;
    Platform::Engine::Color IconColor;
    Platform::Engine::Color BadgeBackgroundNormalColor;
    Platform::Engine::Color BadgeBackgroundErrorColor;
    Platform::Engine::Color BadgeNormalTextColor;
    Platform::Engine::Color BadgeErrorTextColor;
    Platform::Engine::Color BadgeNormalImageColor;
    Platform::Engine::Color BadgeErrorImageColor;
    Platform::Engine::Color TutorialBgColor;
    Platform::Engine::Color TutorialIconColor;
    Platform::Engine::Color DarkPrimary;
};

}  // namespace Game
