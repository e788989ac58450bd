#include "game/profile/UiCaptureAndShare.h"

#include <memory>

#include "game/profile/GallerySaverAndroid.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"

namespace Game {

void UiCaptureAndShare::CaptureRoutine(bool justSave, const std::function<void()>& onSaved,
                                       const std::function<void(const std::string&)>& onError,
                                       const std::function<void()>& onPermissionDenied) {
    if (justSave && GallerySaverAndroid::PermissionDenied()) {
        if (onPermissionDenied) onPermissionDenied();
        return;
    }
    Platform::Display::OffscreenDisplay display(Platform::Engine::Screen::Width(), Platform::Engine::Screen::Height());
    const std::shared_ptr<Platform::Engine::Texture2D> picture = display.Render();
    GallerySaverAndroid::SaveTexture(picture, onSaved, onError);
}

}  // namespace Game
