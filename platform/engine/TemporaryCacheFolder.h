#pragma once

#include <filesystem>

namespace Platform::Engine {

// The app's temporary cache folder, for files the app may lose between runs (pictures handed to
// the gallery or the share sheet): "cache" in the running application's data folder, created when
// its path is asked for. A device's system empties such a folder when it needs room; nothing does
// here, so what the app writes there stays until it removes it. Main thread; needs a live Application.
class TemporaryCacheFolder {
public:
    TemporaryCacheFolder() = delete;

    static constexpr const char* FolderName = "cache";

    // The folder's path; still answered when the folder cannot be made (the writes then fail).
    static std::filesystem::path Path();
};

}  // namespace Platform::Engine
