#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/math/Color.h"

namespace Game {

// The music player's view model: its close and what to tell the opener when the closing starts.
struct MusicPlayerPopupViewModel {
    std::function<void()> OnCloseClicked;
    std::function<void()> OnStartedClosing;
    Platform::Engine::Color LightPrimary;
    Platform::Engine::Color DarkPrimary;
    Platform::Engine::Color LightOnPrimary;
};

// One song row of the music player.
struct MusicHolderViewModel {
    std::string SongName;
    std::string PlayingText;
    bool IsPlaying = false;
    std::int32_t Index = 0;
    std::function<void(std::int32_t)> OnClickAction;
    Platform::Engine::Color DarkPrimary;
    Platform::Engine::Color LightOnPrimary;
};

}  // namespace Game
