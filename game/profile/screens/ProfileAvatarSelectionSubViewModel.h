#pragma once

#include <cstdint>

#include "framework/listeners/Listener.h"
#include "game/ui/buttons/ButtonVFXData.h"

namespace Game {

class AvatarRenderTextureService;
class ProfileColorConfigProvider;

// What a profile screen gives its avatar row: the pick handler (called with the avatar index), the
// press and release feedback of every tile, the ripple data, the palettes, the render service and the
// avatar selected when the row is shown. The pointers are the screen's; none is owned.
struct ProfileAvatarSelectionSubViewModel {
    Lanmere::Tandrel::ListenerList<void(int)> OnAvatarSelected;
    Lanmere::Tandrel::ListenerList<void()> OnPress;
    Lanmere::Tandrel::ListenerList<void()> OnRelease;
    ::Game::ButtonVFXData ButtonVFXData;
    ::Game::ProfileColorConfigProvider* ProfileColorConfigProvider = nullptr;
    ::Game::AvatarRenderTextureService* AvatarRenderTextureService = nullptr;
    std::int32_t SelectedAvatarIndex = 0;
};

}  // namespace Game
