#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {

class ResourcePack;

// The packaged resources: files under the content folder named by their resource path plus an
// extension ("Levels/English/12" is "<content>/Levels/English/12.json"). Extensions are tried in
// the order of Extensions; the first file found is the resource. A missing resource, or a path that
// could leave the content folder, is an ordinary std::nullopt / false answer.
//
// A resource without a loose file may lie in a pack ("Levels/German/12" in
// "<content>/Packs/German.pack": the pack named by the path's second segment, see ResourcePack).
// Loose files come first, so a file beside a pack takes the place of its entry. A pack is opened
// once per process and file (reopened when the file changes), whichever Resources asks for it.
//
// The content folder is, in this order, the one set by code, the SOVI_CONTENT_DIR environment
// variable, or the source tree's content/ folder fixed at build time.
class Resources final {
public:
    Resources();
    explicit Resources(std::filesystem::path contentFolder);

    const std::filesystem::path& ContentFolder() const { return contentFolder_; }
    void SetContentFolder(std::filesystem::path contentFolder);

    // Whether the resource exists: at most one file-status query per extension, no read.
    bool Exists(std::string_view resourcePath) const;
    // The file that holds the resource: its loose file, or the pack that holds it.
    std::optional<std::filesystem::path> Find(std::string_view resourcePath) const;
    // The file of a resource of another kind, with its own extension (".png", ".ttf").
    std::optional<std::filesystem::path> Find(std::string_view resourcePath, std::string_view extension) const;
    // The resource's content as UTF-8 text (a leading byte-order mark dropped) or as bytes.
    std::optional<std::string> LoadText(std::string_view resourcePath) const;
    std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view resourcePath) const;

    // A resource path is relative, "/"-separated, and has no empty, "." or ".." segment, no
    // backslash and no NUL character. Other paths are refused.
    static bool IsValidPath(std::string_view resourcePath);
    // SOVI_CONTENT_DIR when set, else the build's default.
    static std::filesystem::path DefaultContentFolder();

    static constexpr std::array<std::string_view, 3> Extensions = {".json", ".txt", ".bytes"};
    // The folder of the packs under the content folder, and their extension.
    static constexpr std::string_view PackFolder = "Packs";
    static constexpr std::string_view PackExtension = ".pack";

private:
    std::optional<std::filesystem::path> FindLoose(std::string_view resourcePath) const;
    // The pack that holds the resource (no loose file consulted), or nullptr.
    std::shared_ptr<const ResourcePack> FindPack(std::string_view resourcePath) const;

    std::filesystem::path contentFolder_;
};

}  // namespace Platform::Engine
