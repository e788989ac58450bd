#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/listeners/Listener.h"
#include "game/ui/buttons/ButtonVFXData.h"

namespace Platform::Engine { class CanvasGroup; }

namespace Game {

class AvatarRenderTextureService;
class ProfileColorConfigProvider;

// One statistic card of the profile popup.
struct CardData {
    std::string count;         // a plain decimal number
    std::string description;   // localised
};

// What the profile popup's controller gives its view at each opening (the services are the
// controller's, not owned).
struct ProfilePopupViewModel {
    std::array<CardData, 4> profileCards;
    std::int32_t totalDaysPlayed = 0;
    std::string profileName;
    Lanmere::Tandrel::ListenerList<void(int)> OnAvatarSelected;
    Lanmere::Tandrel::ListenerList<void()> OnAvatarPress;
    Lanmere::Tandrel::ListenerList<void()> OnAvatarRelease;
    Lanmere::Tandrel::ListenerList<void(const std::string&)> OnUsernameSaved;
    ::Game::ButtonVFXData ButtonVFXData;
    ::Game::ProfileColorConfigProvider* ProfileColorConfigProvider = nullptr;
    ::Game::AvatarRenderTextureService* AvatarRenderTextureService = nullptr;
    Platform::Engine::CanvasGroup* GlowGroup = nullptr;
    std::int32_t CurrentAvatarIndex = 0;
    bool IsFromIntroductionPopup = false;
    std::string avatarDescriptionBaseKey = "AvatarsDesc";
    std::string profileNameTextKey = "ProfileIntroCompleteTitle";
};

}  // namespace Game
