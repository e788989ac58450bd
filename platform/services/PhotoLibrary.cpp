/*
 * Copies a picture into a process-wide photos folder and reports the outcome twice: a line in the
 * record first, then a message to the scene object. Install and Uninstall set or clear the folder
 * path and hand the record the same data folder or none. SaveImage tests the permission, then the
 * source file, then the folder, and the first that fails decides the answer.
 */
#include "platform/services/PhotoLibrary.h"

#include <mutex>
#include <system_error>

#include "platform/engine/AndroidPermission.h"
#include "platform/engine/ObjectMessages.h"

namespace Platform::Services {
namespace {

struct PhotosFolder {
    std::mutex mutex;
    std::filesystem::path path;
};

PhotosFolder& ThePhotosFolder() {
    static PhotosFolder folder;
    return folder;
}

}  // namespace

void PhotoLibrary::Install(const std::filesystem::path& dataFolder) {
    {
        const std::lock_guard lock(ThePhotosFolder().mutex);
        ThePhotosFolder().path = dataFolder / FolderName;
    }
    Record().Open(dataFolder);
}

void PhotoLibrary::Uninstall() {
    {
        const std::lock_guard lock(ThePhotosFolder().mutex);
        ThePhotosFolder().path.clear();
    }
    Record().Open(std::nullopt);
}

std::filesystem::path PhotoLibrary::Folder() {
    const std::lock_guard lock(ThePhotosFolder().mutex);
    return ThePhotosFolder().path;
}

ServiceRecord& PhotoLibrary::Record() {
    static ServiceRecord record("photos.jsonl");
    return record;
}

void PhotoLibrary::SaveImage(const std::filesystem::path& file, const std::string& objectName) {
    std::string method = SuccessMethod;
    std::string message = "Saved to Photos";
    std::filesystem::path copy;
    std::error_code code;
    // Works on one copy of the path, so an Uninstall during the call cannot change the target
    // halfway.
    const std::filesystem::path folder = Folder();
    if (!Engine::AndroidPermission::HasUserAuthorizedPermission(Engine::AndroidPermission::ExternalStorageWrite)) {
        method = DeniedMethod;
        message = "Photo library access denied";
    } else if (!std::filesystem::is_regular_file(file, code)) {
        // A directory ends up here too, since only a regular file passes; the error-code overload
        // answers false instead of throwing.
        method = ErrorMethod;
        message = "File not found: " + file.string();
    } else if (folder.empty()) {
        method = ErrorMethod;
        message = "No photo library on this device";
    } else {
        std::filesystem::create_directories(folder, code);
        // Takes the lowest free number: with photo_1.png and photo_2.png present, the third pass
        // stops at photo_3.png. An error from create_directories or exists ends the loop and skips
        // the copy.
        for (int number = 1; !code; ++number) {
            copy = folder / ("photo_" + std::to_string(number) + ".png");
            if (!std::filesystem::exists(copy, code)) break;
        }
        if (!code) std::filesystem::copy_file(file, copy, code);
        if (code) {
            method = ErrorMethod;
            message = code.message();
            // An empty path keeps the "copy" field out of the record when nothing was saved.
            copy.clear();
        }
    }
    JsonLine line("saveImage");
    line.Text("path", file.string()).Text("object", objectName).Text("answer", method).Text("message", message);
    if (!copy.empty()) line.Text("copy", copy.string());
    Record().Write(line);
    Engine::ObjectMessages::Send(objectName, method, message);
}

}  // namespace Platform::Services
