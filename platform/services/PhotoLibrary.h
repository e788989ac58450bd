#pragma once

// Stand-in for the other platform's native gallery call: the photo library that the game's
// GallerySaver hands a PNG file to. SaveImage(path, objectName) copies the file into the device's
// photos and answers later by a message to the named scene object (ObjectMessages), with the fixed
// handler names of that platform's saver: "OnSaveSuccess" with "Saved to Photos", "OnSaveDenied"
// with "Photo library access denied" when the player refused the storage permission
// (AndroidPermission stands for the photo-library authorisation here), "OnSaveError" with the
// reason otherwise ("File not found: <path>", "No photo library on this device" while not
// installed, the system's words when the copy cannot be written). There is no device here: the
// copy goes into the folder "Photos" of the data folder as "photo_<n>.png", and every call is
// written to "photos.jsonl" there (the path, the receiver and the answer). Main thread.

#include <filesystem>
#include <string>

#include "platform/services/ServiceRecord.h"

namespace Platform::Services {

class PhotoLibrary {
public:
    static constexpr const char* FolderName = "Photos";
    static constexpr const char* SuccessMethod = "OnSaveSuccess";
    static constexpr const char* ErrorMethod = "OnSaveError";
    static constexpr const char* DeniedMethod = "OnSaveDenied";

    PhotoLibrary() = delete;

    // The photos and the record go into `dataFolder`.
    static void Install(const std::filesystem::path& dataFolder);
    static void Uninstall();

    static void SaveImage(const std::filesystem::path& file, const std::string& objectName);

    // The photos' folder; empty while not installed.
    static std::filesystem::path Folder();
    static ServiceRecord& Record();
};

}  // namespace Platform::Services
