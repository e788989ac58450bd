/*
 * Answers lookups of resource paths by trying a loose file under the content folder and then an
 * entry in a pack. FindLoose and FindPack do the searching, and Exists, the one-argument Find,
 * LoadText and LoadBytes combine them in that order. Each search passes IsValidPath before the
 * path is joined to the folder, so those callers need no check of their own. Opened packs are kept
 * in a static table inside SharedPack, behind a mutex.
 */
#include "platform/engine/Resources.h"

#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <system_error>

#include "platform/engine/Files.h"
#include "platform/engine/ResourcePack.h"

#ifndef SOVI_DEFAULT_CONTENT_DIR
#define SOVI_DEFAULT_CONTENT_DIR "content"
#endif

namespace Platform::Engine {

namespace fs = std::filesystem;

namespace {

// The packs opened so far, by file, with the size and change time they were opened at: shared by
// every Resources of the process (the SDK makes short-lived ones), reopened when the file changes.
struct OpenPack {
    std::shared_ptr<const ResourcePack> pack;
    off_t size = 0;
    std::int64_t changed = 0;
};

// A missing or non-regular file is answered with nullptr before the table is touched, so asking
// for a pack that doesn't exist adds no entry.
std::shared_ptr<const ResourcePack> SharedPack(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
    // Kept in nanoseconds, so that two writes within one second can still differ: 2 s and 5 ns
    // give 2000000005.
    const std::int64_t changed = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    static std::mutex mutex;
    static std::map<std::string, OpenPack, std::less<>> packs;
    // Held across Open too: of two threads asking for a new file at once, the second waits and
    // finds the first one's pack.
    const std::lock_guard lock(mutex);
    OpenPack& open = packs[file.string()];
    // A new entry has a null pack and is filled here. Replacing a pack leaves callers that still
    // hold the old one undisturbed, as their shared_ptr keeps it alive.
    if (open.pack == nullptr || open.size != status.st_size || open.changed != changed) {
        open.pack = ResourcePack::Open(file);
        open.size = status.st_size;
        open.changed = changed;
    }
    return open.pack;
}

}  // namespace

Resources::Resources() : Resources(DefaultContentFolder()) {}

Resources::Resources(fs::path contentFolder) : contentFolder_(std::move(contentFolder)) {}

void Resources::SetContentFolder(fs::path contentFolder) {
    contentFolder_ = std::move(contentFolder);
}

fs::path Resources::DefaultContentFolder() {
    // A variable set to empty text counts as unset.
    if (const char* folder = std::getenv("SOVI_CONTENT_DIR"); folder != nullptr && *folder != '\0') return folder;
    return SOVI_DEFAULT_CONTENT_DIR;
}

bool Resources::IsValidPath(std::string_view resourcePath) {
    if (resourcePath.empty() || resourcePath.front() == '/') return false;
    if (resourcePath.find('\0') != std::string_view::npos || resourcePath.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The bound is inclusive to catch a trailing slash: in "Levels/" the second pass starts at 7,
    // the size, and finds an empty segment. After an ordinary last segment, start is size + 1 and
    // the loop ends.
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
    if (auto file = FindLoose(resourcePath)) return file;
    // This is the pack file itself, not a file with the resource's content; LoadText and LoadBytes
    // give the content.
    if (auto pack = FindPack(resourcePath)) return pack->File();
    return std::nullopt;
}

std::optional<fs::path> Resources::FindLoose(std::string_view resourcePath) const {
    if (!IsValidPath(resourcePath)) return std::nullopt;
    std::string base = (contentFolder_ / fs::path(resourcePath)).string();
    for (std::string_view extension : Extensions) {
        fs::path candidate = base;
        // Appends to the last segment and replaces nothing, so "a.b" becomes "a.b.json".
        candidate += extension;
        if (Files::Exists(candidate)) return candidate;
    }
    return std::nullopt;
}

// Looks at loose files alone; packs aren't consulted for a given extension.
std::optional<fs::path> Resources::Find(std::string_view resourcePath, std::string_view extension) const {
    if (!IsValidPath(resourcePath)) return std::nullopt;
    fs::path candidate = contentFolder_ / fs::path(resourcePath);
    candidate += extension;
    if (Files::Exists(candidate)) return candidate;
    return std::nullopt;
}

std::shared_ptr<const ResourcePack> Resources::FindPack(std::string_view resourcePath) const {
    if (!IsValidPath(resourcePath)) return nullptr;
    // The second segment names the pack; a path of fewer than three segments lies in none.
    const std::size_t first = resourcePath.find('/');
    // Without a first slash, npos + 1 wraps to 0 and this search finds none either, so the test
    // below covers both cases.
    const std::size_t second = resourcePath.find('/', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) return nullptr;
    // For "Levels/German/12" the slashes are at 6 and 13, so 6 characters from 7 on give "German".
    fs::path file = contentFolder_ / PackFolder / fs::path(resourcePath.substr(first + 1, second - first - 1));
    file += PackExtension;
    auto pack = SharedPack(file);
    // The pack is asked for the whole resource path, including the segment that named it.
    return pack != nullptr && pack->Contains(resourcePath) ? pack : nullptr;
}

bool Resources::Exists(std::string_view resourcePath) const {
    return FindLoose(resourcePath).has_value() || FindPack(resourcePath) != nullptr;
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) const {
    // Once a loose file is found its read decides the answer, and the pack isn't tried.
    if (auto file = FindLoose(resourcePath)) return Files::ReadAllText(*file);
    auto pack = FindPack(resourcePath);
    if (pack == nullptr) return std::nullopt;
    auto text = pack->Read(resourcePath);
    if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view resourcePath) const {
    if (auto file = FindLoose(resourcePath)) return Files::ReadAllBytes(*file);
    auto pack = FindPack(resourcePath);
    if (pack == nullptr) return std::nullopt;
    // Unlike in LoadText, a leading byte-order mark from the pack stays, since bytes are handed
    // out as stored.
    auto text = pack->Read(resourcePath);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

}  // namespace Platform::Engine
