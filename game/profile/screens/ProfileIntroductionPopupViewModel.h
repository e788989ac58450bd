#pragma once

#include <string>

#include "framework/listeners/Listener.h"
#include "game/ui/buttons/ButtonVFXData.h"

namespace Game {

class AvatarRenderTextureService;
class ProfileColorConfigProvider;

// What the profile introduction's controller gives its view for one showing: its handlers and the
// services the view's avatar row and colours use (the controller's, not owned).
struct ProfileIntroductionPopupViewModel {
    Lanmere::Tandrel::ListenerList<void(int)> OnAvatarSelected;
    Lanmere::Tandrel::ListenerList<void(const std::string&)> OnProfileNameEntered;
    Lanmere::Tandrel::ListenerList<void()> OnAvatarSelectionDone;
    Lanmere::Tandrel::ListenerList<void()> OnProfileNameEntryDone;
    Lanmere::Tandrel::ListenerList<void()> OnPress;
    Lanmere::Tandrel::ListenerList<void()> OnRelease;
    ::Game::ButtonVFXData ButtonVFXData;
    ::Game::ProfileColorConfigProvider* ProfileColorConfigProvider = nullptr;
    ::Game::AvatarRenderTextureService* AvatarRenderTextureService = nullptr;
};

}  // namespace Game
