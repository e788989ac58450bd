#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {

// A pack of packaged resources: one file ("<content>/Packs/German.pack") holding many small
// resources by their resource path ("Levels/German/12"), each compressed on its own as raw deflate
// with a preset dictionary that the pack carries (tools/levelgen/pack.py writes it; see there for
// the layout). Open reads the header and the sorted index once; Read finds an entry by binary
// search, reads its few hundred bytes at their offset and inflates them. A pack that is not one, or
// whose index points outside the file, does not open. Safe to call from any thread once opened.
class ResourcePack final {
public:
    ~ResourcePack();
    ResourcePack(const ResourcePack&) = delete;
    ResourcePack& operator=(const ResourcePack&) = delete;

    // The pack in that file, or nullptr when it is missing or is no sound pack.
    static std::unique_ptr<ResourcePack> Open(const std::filesystem::path& file);

    const std::filesystem::path& File() const { return file_; }
    std::size_t Count() const { return entries_.size(); }
    bool Contains(std::string_view resourcePath) const { return FindEntry(resourcePath) != nullptr; }
    // The entry's bytes; std::nullopt for a path the pack lacks or an entry that does not inflate.
    std::optional<std::string> Read(std::string_view resourcePath) const;

private:
    struct Entry {
        std::uint32_t pathOffset = 0;  // into paths_
        std::uint16_t pathSize = 0;
        std::uint32_t offset = 0;
        std::uint32_t stored = 0;
        std::uint32_t size = 0;
    };

    ResourcePack() = default;
    const Entry* FindEntry(std::string_view resourcePath) const;
    std::string_view PathOf(const Entry& entry) const { return std::string_view(paths_).substr(entry.pathOffset, entry.pathSize); }

    std::filesystem::path file_;
    int descriptor_ = -1;
    std::vector<std::uint8_t> dictionary_;
    std::string paths_;
    std::vector<Entry> entries_;  // sorted by path bytes, as written
};

}  // namespace Platform::Engine
