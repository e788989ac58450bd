#include "game/profile/GallerySaverAndroid.h"

#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Texture2D.h"

namespace Game {

std::filesystem::path GallerySaverAndroid::SavedFile() {
    return Platform::Engine::Application::Current().Data().Path() / FOLDER / FILE_NAME;
}

void GallerySaverAndroid::SaveTexture(const std::shared_ptr<Platform::Engine::Texture2D>& texture,
                                      const std::function<void()>& onSuccess,
                                      const std::function<void(const std::string&)>& onError) {
    if (texture == nullptr) {
        if (onError) onError("no picture to save");
        return;
    }
    const std::filesystem::path file = SavedFile();
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error || !texture->SavePng(file)) {
        if (onError) onError("the picture cannot be written to " + file.string());
        return;
    }
    if (onSuccess) onSuccess();
}

}  // namespace Game
