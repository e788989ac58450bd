#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>

namespace Platform::Engine {

// The folder where the app keeps its persistent files (preferences, SDK data files, text files).
// By default "$XDG_DATA_HOME/sovi", else "~/.local/share/sovi"; the app's --data-dir and the tests
// give another one. The path is made absolute when the folder is set, and the folder is created
// the first time its path is asked for (and again later if it could not be made then).
class DataFolder final {
public:
    // The default location.
    DataFolder();
    explicit DataFolder(std::filesystem::path path);

    DataFolder(const DataFolder& other);
    DataFolder& operator=(const DataFolder& other);

    // The folder's path, after creating the folder when it is missing. Never fails: when the folder
    // cannot be made, the path is still answered and the file operations on it report the error.
    const std::filesystem::path& Path() const;
    // Creates the folder when missing; whether it exists afterwards.
    bool EnsureExists() const;
    // Why the folder cannot keep the app's files, or none when it can: it cannot be made or is no
    // folder, or a file cannot be written in it (a read-only file system, no space left, no
    // permission), with the system's own words for the cause. Writes and removes a small file.
    std::optional<std::string> WriteProblem() const;

    // "$XDG_DATA_HOME/sovi" when that variable holds an absolute path, else "$HOME/.local/share/sovi"
    // (the home folder from the user database when HOME is unset).
    static std::filesystem::path DefaultPath();

private:
    std::filesystem::path path_;
    mutable std::atomic<bool> created_{false};
};

}  // namespace Platform::Engine
