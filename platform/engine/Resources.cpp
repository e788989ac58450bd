#include "platform/engine/Resources.h"

#include <cstdlib>
#include <system_error>

#include "platform/engine/Files.h"

#ifndef SOVI_DEFAULT_CONTENT_DIR
#define SOVI_DEFAULT_CONTENT_DIR "content"
#endif

namespace Platform::Engine {

namespace fs = std::filesystem;

Resources::Resources() : Resources(DefaultContentFolder()) {}

Resources::Resources(fs::path contentFolder) : contentFolder_(std::move(contentFolder)) {}

void Resources::SetContentFolder(fs::path contentFolder) {
    contentFolder_ = std::move(contentFolder);
}

fs::path Resources::DefaultContentFolder() {
    if (const char* folder = std::getenv("SOVI_CONTENT_DIR"); folder != nullptr && *folder != '\0') return folder;
    return SOVI_DEFAULT_CONTENT_DIR;
}

bool Resources::IsValidPath(std::string_view resourcePath) {
    if (resourcePath.empty() || resourcePath.front() == '/') return false;
    if (resourcePath.find('\0') != std::string_view::npos || resourcePath.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= resourcePath.size()) {
        std::size_t end = resourcePath.find('/', start);
        if (end == std::string_view::npos) end = resourcePath.size();
        std::string_view segment = resourcePath.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> Resources::Find(std::string_view resourcePath) const {
    if (!IsValidPath(resourcePath)) return std::nullopt;
    std::string base = (contentFolder_ / fs::path(resourcePath)).string();
    for (std::string_view extension : Extensions) {
        fs::path candidate = base;
        candidate += extension;
        if (Files::Exists(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<fs::path> Resources::Find(std::string_view resourcePath, std::string_view extension) const {
    if (!IsValidPath(resourcePath)) return std::nullopt;
    fs::path candidate = contentFolder_ / fs::path(resourcePath);
    candidate += extension;
    if (Files::Exists(candidate)) return candidate;
    return std::nullopt;
}

bool Resources::Exists(std::string_view resourcePath) const {
    return Find(resourcePath).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) const {
    auto file = Find(resourcePath);
    return file ? Files::ReadAllText(*file) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view resourcePath) const {
    auto file = Find(resourcePath);
    return file ? Files::ReadAllBytes(*file) : std::nullopt;
}

}  // namespace Platform::Engine
