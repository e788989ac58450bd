#pragma once

#include <filesystem>
#include <string_view>

namespace Platform::Tests {

// A fresh, empty folder under the system's temporary folder ("<prefix>-XXXXXX", made atomically by
// mkdtemp), deleted with everything in it when the object goes. Unique per instance, so tests run in
// parallel do not meet. Every layer's tests and fixtures use this one.
class TempFolder {
public:
    explicit TempFolder(std::string_view prefix = "sovi-test");
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace Platform::Tests
