// Stand-in: saves a picture to the device's gallery through the platform's plug-in, asking for the storage permission first (comes with the profile and support screens)
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Platform::Engine { class Texture2D; }

namespace Game {

// Stand-in of the gallery saver: there is no device gallery here, so SaveTexture writes the picture
// as PNG "saved.png" into the folder "Gallery" of the app's data folder and answers through the
// callbacks: success once the file is written, the error text when it cannot be (no picture, a
// folder or file that cannot be written). There is no permission to ask: PermissionDenied (false
// unless a test says so) stands for the player's refusal, which the savers ask before saving.
class GallerySaverAndroid {
public:
    static constexpr const char* FOLDER = "Gallery";
    static constexpr const char* FILE_NAME = "saved.png";

    static void SaveTexture(const std::shared_ptr<Platform::Engine::Texture2D>& texture, const std::function<void()>& onSuccess,
                            const std::function<void(const std::string&)>& onError);
    // Where the last picture goes.
    static std::filesystem::path SavedFile();
    // Whether the storage permission is refused.
    static bool& PermissionDenied() {
        static bool denied = false;
        return denied;
    }
};

}  // namespace Game
