/*
 * Carries ready-made button models, palette colours, the song name and callbacks from the calm
 * view's controller to its view, with no behaviour of its own.
 */
#pragma once

#include <functional>
#include <string>

#include "game/ui/buttons/BaseIconButtonModel.h"
#include "platform/engine/math/Color.h"

namespace Game {

// The calm view's toggles as it opens.
struct SerenityButtonsInitialModel {
    // Until the controller fills them in, music and ambient count as on and the like as off.
    bool MusicActive = true;
    bool AmbientActive = true;
    bool LikeActive = false;
};

// What the calm view's controller hands its view.
struct SerenityPopupViewModel {
    BaseIconButtonModel MusicButtonModel;
    BaseIconButtonModel AmbientButtonModel;
    BaseIconButtonModel LikeButtonModel;
    BaseIconButtonModel DownloadButtonModel;
    Platform::Engine::Color LightPrimary;
    Platform::Engine::Color DarkPrimary;
    Platform::Engine::Color LightOnPrimary;
    Platform::Engine::Color LightMediumContrastPrimary;
    std::function<void()> MusicPlayerButtonClicked;
    SerenityButtonsInitialModel InitialModel;
    std::string SongName;
    std::function<void()> SaveImagePermissionDeniedAction;
    std::function<void()> ImageSavedAction;
    // Takes a string, unlike the two callbacks above, so that a failed save can pass its message
    // on.
    std::function<void(const std::string&)> ImageSaveErrorAction;
};

}  // namespace Game
