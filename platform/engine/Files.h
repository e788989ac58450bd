#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AsyncFileWrite.h"
#include "platform/engine/FileResult.h"

namespace Platform::Engine {

// Whole-file operations on the local file system. Every failure is a value: reads answer
// std::nullopt, the others a FileResult with the reason. Writes happen in place (truncate, then
// write); callers that must keep the old content whole until the new one is complete write a
// temporary file and Replace the old one with it. Safe to call from any thread.
class Files final {
public:
    Files() = delete;

    // Whether a regular file (or a link to one) exists at the path.
    static bool Exists(const std::filesystem::path& path);
    static bool DirectoryExists(const std::filesystem::path& path);

    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path);
    // The same, with the reason of a failure in `outcome` (a missing file, a refused open, a read
    // error of the device).
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path, FileResult& outcome);
    // The file as UTF-8 text; a leading UTF-8 byte-order mark is dropped.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);

    // Creates the file or cuts it to length 0, then writes the whole content. The folder must exist.
    static FileResult WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static FileResult WriteAllText(const std::filesystem::path& path, std::string_view text);
    // WriteAllBytes that also flushes the content to the device (fsync) before it answers, so a
    // rename that follows cannot leave a short file behind after a power cut.
    static FileResult WriteAllBytesSynced(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // Flushes a folder's entries (renames, creations, deletions in it) to the device.
    static FileResult SyncDirectory(const std::filesystem::path& folder);
    // The same on a thread of its own, through a 4096-byte buffer; the caller does not wait. A
    // failure leaves what was written so far (the file may be cut or partly written).
    static AsyncFileWrite WriteAllBytesAsync(std::filesystem::path path, std::vector<std::uint8_t> bytes);

    // Deletes a file; a file that is already missing is not an error.
    static FileResult Delete(const std::filesystem::path& path);
    // Moves a file to a new name, also across file systems; refuses to overwrite an existing file.
    static FileResult Move(const std::filesystem::path& from, const std::filesystem::path& to);
    // Replaces the existing file `destination` by `source` in one step (a rename over it), keeping no
    // backup: the destination holds either the old or the new content, never a mix. Both must exist.
    static FileResult Replace(const std::filesystem::path& source, const std::filesystem::path& destination);

    // Moves a file out of the way, next to itself, under the first free name of <file><suffix>,
    // <file><suffix>.2, <file><suffix>.3 … (at most MaxAsideCopies), never over an earlier copy.
    // The name it got, or std::nullopt when it could not be moved (the file stays where it was).
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix);
    static constexpr int MaxAsideCopies = 1000;

    // Creates the folder and any missing parents; an existing folder is not an error.
    static FileResult CreateDirectory(const std::filesystem::path& path);
    // Deletes the folder with everything in it (links are removed, not followed); a missing folder
    // is not an error, a path that names a file is.
    static FileResult DeleteDirectory(const std::filesystem::path& path);
    // The regular files directly inside the folder, sorted by name; empty when the folder is missing.
    static std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

    // The buffer size of the asynchronous write.
    static constexpr std::size_t AsyncBufferSize = 4096;
};

}  // namespace Platform::Engine
