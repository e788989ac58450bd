/*
 * Copies an image file into a numbered gallery file when the Java bridge calls the registered
 * method, then reports to a scene object by message. Install sets the folder, opens the record and
 * registers SaveImage; from then on a call goes through argument checks, the copy, a record line
 * and the message. The folder path is shared under a lock, and an empty path means no gallery is
 * installed.
 */
#include "platform/services/GalleryPlugin.h"

#include <any>
#include <mutex>
#include <string>
#include <system_error>

#include "platform/engine/AndroidPermission.h"
#include "platform/engine/ObjectMessages.h"
#include "platform/services/AndroidJava.h"

namespace Platform::Services {
namespace {

// The gallery's folder while installed, made on first use.
struct GalleryFolder {
    std::mutex mutex;
    std::filesystem::path path;
};

GalleryFolder& TheGalleryFolder() {
    static GalleryFolder folder;
    return folder;
}

// Accepts either form in which a text may arrive and turns a null pointer into an empty text. The
// pointer form of any_cast gives null on another type instead of throwing, so both can be tried
// before the Java-style exception.
std::string TextArgument(const AndroidJava::Arguments& arguments, std::size_t index) {
    if (index >= arguments.size()) throw AndroidJavaException("java.lang.NoSuchMethodError: saveImage needs four texts");
    if (const auto* text = std::any_cast<std::string>(&arguments[index])) return *text;
    if (const auto* text = std::any_cast<const char*>(&arguments[index])) return *text != nullptr ? *text : "";
    throw AndroidJavaException("java.lang.ClassCastException: saveImage takes texts");
}

// The copy into the gallery: its path, or the reason it failed in `error`.
std::filesystem::path CopyIntoGallery(const std::filesystem::path& source, std::string& error) {
    if (!Engine::AndroidPermission::HasUserAuthorizedPermission(Engine::AndroidPermission::ExternalStorageWrite)) {
        error = "Permission denied";
        return {};
    }
    std::error_code code;
    // With an error code this returns false rather than throwing, so a directory or an unreadable
    // path is also answered as not found.
    if (!std::filesystem::is_regular_file(source, code)) {
        error = "File not found: " + source.string();
        return {};
    }
    const std::filesystem::path folder = GalleryPlugin::Folder();
    if (folder.empty()) {
        error = "No gallery on this device";
        return {};
    }
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, code);
    if (code) {
        error = code.message();
        return {};
    }
    std::filesystem::path copy;
    // Takes the lowest free number: with image_1.png and image_3.png present, the copy becomes
    // image_2.png. If the test itself fails, the loop ends too and copy_file reports the reason.
    for (int number = 1;; ++number) {
        copy = folder / ("image_" + std::to_string(number) + ".png");
        if (!std::filesystem::exists(copy, code)) break;
    }
    std::filesystem::copy_file(source, copy, code);
    if (code) {
        error = code.message();
        return {};
    }
    return copy;
}

std::any SaveImage(const AndroidJava::Arguments& arguments) {
    // All four texts are read first, so a malformed call throws before anything is copied or
    // recorded.
    const std::string path = TextArgument(arguments, 0);
    const std::string objectName = TextArgument(arguments, 1);
    const std::string successMethod = TextArgument(arguments, 2);
    const std::string errorMethod = TextArgument(arguments, 3);
    std::string error;
    const std::filesystem::path copy = CopyIntoGallery(path, error);
    JsonLine line(GalleryPlugin::SaveImageMethod);
    line.Text("path", path).Text("object", objectName).Text("success", successMethod).Text("error", errorMethod);
    // The empty path, not the error text, marks a failure. In both branches the record is written
    // before the message, so a receiver that reads it finds its own call there.
    if (copy.empty()) {
        GalleryPlugin::Record().Write(line.Text("answer", errorMethod).Text("message", error));
        Engine::ObjectMessages::Send(objectName, errorMethod, error);
    } else {
        GalleryPlugin::Record().Write(line.Text("answer", successMethod).Text("copy", copy.string()));
        Engine::ObjectMessages::Send(objectName, successMethod, "");
    }
    return {};
}

}  // namespace

void GalleryPlugin::Install(const std::filesystem::path& dataFolder) {
    {
        const std::lock_guard lock(TheGalleryFolder().mutex);
        // Set before the method is registered, so the first call through the bridge already finds
        // a folder. The lock ends with the block.
        TheGalleryFolder().path = dataFolder / FolderName;
    }
    Record().Open(dataFolder);
    AndroidJava::RegisterStatic(ClassName, SaveImageMethod, &SaveImage);
}

void GalleryPlugin::Uninstall() {
    {
        const std::lock_guard lock(TheGalleryFolder().mutex);
        TheGalleryFolder().path.clear();
    }
    Record().Open(std::nullopt);
}

std::filesystem::path GalleryPlugin::Folder() {
    const std::lock_guard lock(TheGalleryFolder().mutex);
    return TheGalleryFolder().path;
}

ServiceRecord& GalleryPlugin::Record() {
    static ServiceRecord record("gallery.jsonl");
    return record;
}

}  // namespace Platform::Services
