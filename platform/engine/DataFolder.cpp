/*
 * Chooses the folder for the program's data, creates it on demand and reports why it can't be
 * written. The constructors only settle an absolute path; Path and EnsureExists create the folder
 * at first use and remember success in an atomic flag, while WriteProblem ignores that flag and
 * tests the disk anew each time.
 */
#include "platform/engine/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <system_error>

#include "platform/engine/Files.h"

namespace Platform::Engine {

namespace fs = std::filesystem;

namespace {

fs::path MakeAbsolute(fs::path path) {
    if (path.empty()) path = DataFolder::DefaultPath();
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    // Normalising is purely textual: "a/../b" becomes "b" without looking at the disk. If no
    // absolute form can be had, the given path is kept.
    return (error ? path : absolute).lexically_normal();
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) return user->pw_dir;
    std::error_code error;
    return fs::current_path(error);
}

}  // namespace

DataFolder::DataFolder() : DataFolder(DefaultPath()) {}

DataFolder::DataFolder(fs::path path) : path_(MakeAbsolute(std::move(path))) {}

// An atomic can't be copied, so its value is loaded and passed on; this is why both copy
// operations are written out.
DataFolder::DataFolder(const DataFolder& other) : path_(other.path_), created_(other.created_.load()) {}

DataFolder& DataFolder::operator=(const DataFolder& other) {
    path_ = other.path_;
    created_.store(other.created_.load());
    return *this;
}

const fs::path& DataFolder::Path() const {
    // The path is returned even when the folder could not be made; call EnsureExists or
    // WriteProblem to learn of that.
    EnsureExists();
    return path_;
}

bool DataFolder::EnsureExists() const {
    if (created_.load(std::memory_order_acquire)) return true;
    std::error_code error;
    fs::create_directories(path_, error);
    // The directory test decides, not the error from creating it, so a folder that already exists
    // counts as success.
    bool exists = fs::is_directory(path_, error);
    if (exists) created_.store(true, std::memory_order_release);
    return exists;
}

std::optional<std::string> DataFolder::WriteProblem() const {
    std::error_code made;
    fs::create_directories(path_, made);
    // A separate error code keeps the reason for the failed creation from being overwritten by the
    // checks that follow.
    std::error_code looked;
    if (!fs::is_directory(path_, looked)) {
        if (fs::exists(path_, looked)) return "'" + path_.string() + "' is not a folder";
        return "cannot make the folder '" + path_.string() + "'" + (made ? ": " + made.message() : std::string());
    }
    created_.store(true, std::memory_order_release);
    // A file written and removed again shows what the folder allows: the device's own answer.
    const fs::path probe = path_ / ".sovi-write-check";
    const std::uint8_t byte = 0;
    const FileResult written = Files::WriteAllBytesSynced(probe, std::span<const std::uint8_t>(&byte, 1));
    // Deleted before the result is examined, so that a failed write doesn't leave a partial probe
    // file behind.
    Files::Delete(probe);
    if (!written) return written.Error;
    return std::nullopt;
}

fs::path DataFolder::DefaultPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        fs::path base(xdg);
        if (base.is_absolute()) return base / "sovi";  // relative values are invalid and ignored
    }
    return HomeFolder() / ".local" / "share" / "sovi";
}

}  // namespace Platform::Engine
