#pragma once

// Stand-in for the maker's Android gallery plug-in, the Java class com.lanmere.gallery.GallerySaver,
// answered through the Java bridge (AndroidJava) once Install has registered it. Its static method
// saveImage(path, objectName, successMethod, errorMethod) copies the PNG file at `path` into the
// device's gallery and answers later by a message to the named scene object (ObjectMessages): the
// success method with an empty text, or the error method with the reason. There is no device
// gallery here: the copy goes into the folder "Gallery" of the data folder as "image_<n>.png", and
// every call is written to "gallery.jsonl" there (the path, the receiver, both method names and the
// answer). It fails as the plug-in does: "Permission denied" without the storage permission
// (AndroidPermission), "File not found: <path>" for a missing file, the system's words when the copy
// cannot be written. Tests read the record and the gallery's files. Main thread.

#include <filesystem>

#include "platform/services/ServiceRecord.h"

namespace Platform::Services {

class GalleryPlugin {
public:
    static constexpr const char* ClassName = "com.lanmere.gallery.GallerySaver";
    static constexpr const char* SaveImageMethod = "saveImage";
    static constexpr const char* FolderName = "Gallery";

    GalleryPlugin() = delete;

    // Registers the class with the Java bridge; the gallery and the record go into `dataFolder`.
    static void Install(const std::filesystem::path& dataFolder);
    static void Uninstall();

    // The gallery's folder; empty while not installed.
    static std::filesystem::path Folder();
    static ServiceRecord& Record();
};

}  // namespace Platform::Services
