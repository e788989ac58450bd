/*
 * Loads a pack's dictionary and index into memory, then serves entries from the still open file.
 * Open checks sizes and order before relying on them and returns nullptr at the first mismatch.
 * All paths sit in one string, and entries refer to it by offset and length. Read looks the path
 * up by binary search, fetches the compressed bytes and inflates them with a stream of its own, so
 * calls share only data that no longer changes.
 */
#include "platform/engine/ResourcePack.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace Platform::Engine {

namespace {

constexpr std::array<char, 8> PACK_MAGIC = {'S', 'O', 'V', 'I', 'P', 'A', 'C', 'K'};
constexpr std::uint32_t PACK_VERSION = 1;
constexpr std::size_t PACK_HEADER_SIZE = 20;
constexpr std::size_t PACK_ENTRY_SIZE = 12;
constexpr std::uint32_t PACK_DICTIONARY_LIMIT = 32 * 1024;

// Little-endian whatever the host: bytes 01 02 00 00 give 513. Widening before the shift keeps the
// top byte out of the sign bit of an int.
std::uint32_t ReadU32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// Loops because pread may return fewer bytes than asked; end of file or an error fails the whole
// read. pread leaves the descriptor's file position alone, so concurrent reads do not disturb each
// other.
bool ReadAt(int descriptor, std::uint8_t* into, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t got = ::pread(descriptor, into, size, offset);
        if (got <= 0) return false;
        into += got;
        size -= static_cast<std::size_t>(got);
        offset += got;
    }
    return true;
}

}  // namespace

ResourcePack::~ResourcePack() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::unique_ptr<ResourcePack> ResourcePack::Open(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    std::unique_ptr<ResourcePack> pack(new ResourcePack());
    pack->file_ = file;
    // From here the pack owns the descriptor, so each early return below closes it through the
    // destructor.
    pack->descriptor_ = descriptor;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || status.st_size < static_cast<off_t>(PACK_HEADER_SIZE)) return nullptr;
    const auto fileSize = static_cast<std::uint64_t>(status.st_size);
    std::array<std::uint8_t, PACK_HEADER_SIZE> header{};
    if (!ReadAt(descriptor, header.data(), header.size(), 0)) return nullptr;
    if (std::memcmp(header.data(), PACK_MAGIC.data(), PACK_MAGIC.size()) != 0 || ReadU32(header.data() + 8) != PACK_VERSION) {
        return nullptr;
    }
    // The header is 8 magic bytes, then the version at 8, the entry count at 12 and the dictionary
    // size at 16.
    const std::uint32_t count = ReadU32(header.data() + 12);
    const std::uint32_t dictionarySize = ReadU32(header.data() + 16);
    if (dictionarySize > PACK_DICTIONARY_LIMIT || PACK_HEADER_SIZE + dictionarySize > fileSize) return nullptr;
    pack->dictionary_.resize(dictionarySize);
    if (!ReadAt(descriptor, pack->dictionary_.data(), dictionarySize, PACK_HEADER_SIZE)) return nullptr;
    // The index runs from the dictionary to the first entry's data; it is read in one piece.
    const std::uint64_t indexStart = PACK_HEADER_SIZE + dictionarySize;
    // An index entry takes at least 14 bytes, so 980 remaining bytes allow at most 70 entries.
    // Checking this first keeps a false count from driving a huge allocation.
    if (count > (fileSize - indexStart) / (2 + PACK_ENTRY_SIZE)) return nullptr;
    // The index length is not stored, so this takes the largest it could be, with 65535-byte
    // paths, capped at the end of the file. Any entry data read along with it is ignored.
    std::vector<std::uint8_t> index(static_cast<std::size_t>(std::min<std::uint64_t>(fileSize - indexStart,
                                                                                       count * (2ULL + 65535 + PACK_ENTRY_SIZE))));
    if (!ReadAt(descriptor, index.data(), index.size(), static_cast<off_t>(indexStart))) return nullptr;
    pack->entries_.reserve(count);
    std::size_t at = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (at + 2 > index.size()) return nullptr;
        const std::uint16_t pathSize = static_cast<std::uint16_t>(index[at] | index[at + 1] << 8);
        at += 2;
        // The path and the 12 bytes after it must both fit before either is touched.
        if (at + pathSize + PACK_ENTRY_SIZE > index.size()) return nullptr;
        Entry entry;
        // An offset, not a pointer, because appending more paths may move the string's buffer.
        entry.pathOffset = static_cast<std::uint32_t>(pack->paths_.size());
        entry.pathSize = pathSize;
        pack->paths_.append(reinterpret_cast<const char*>(index.data() + at), pathSize);
        at += pathSize;
        entry.offset = ReadU32(index.data() + at);
        entry.stored = ReadU32(index.data() + at + 4);
        entry.size = ReadU32(index.data() + at + 8);
        at += PACK_ENTRY_SIZE;
        // The sum is made in 64 bits, so two large 32-bit values cannot wrap round and pass.
        if (static_cast<std::uint64_t>(entry.offset) + entry.stored > fileSize) return nullptr;
        // Paths must rise strictly, which rejects duplicates as well as disorder; FindEntry's
        // binary search depends on it.
        if (!pack->entries_.empty() && !(pack->PathOf(pack->entries_.back()) < pack->PathOf(entry))) return nullptr;
        pack->entries_.push_back(entry);
    }
    pack->paths_.shrink_to_fit();
    return pack;
}

const ResourcePack::Entry* ResourcePack::FindEntry(std::string_view resourcePath) const {
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), resourcePath,
                                        [this](const Entry& entry, std::string_view path) { return PathOf(entry) < path; });
    return found != entries_.end() && PathOf(*found) == resourcePath ? &*found : nullptr;
}

std::optional<std::string> ResourcePack::Read(std::string_view resourcePath) const {
    const Entry* entry = FindEntry(resourcePath);
    if (entry == nullptr) return std::nullopt;
    std::vector<std::uint8_t> stored(entry->stored);
    if (!ReadAt(descriptor_, stored.data(), stored.size(), static_cast<off_t>(entry->offset))) return std::nullopt;
    std::string out(entry->size, '\0');
    z_stream stream{};
    // Negative window bits select raw deflate, without the zlib header and checksum. In this mode
    // the dictionary can be set right away, before any input.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
    bool sound = dictionary_.empty() ||
                 inflateSetDictionary(&stream, dictionary_.data(), static_cast<uInt>(dictionary_.size())) == Z_OK;
    if (sound) {
        stream.next_in = stored.data();
        stream.avail_in = static_cast<uInt>(stored.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        // The output buffer has exactly the indexed size, so a longer entry cannot reach the
        // stream's end and a shorter one fails the total_out comparison.
        sound = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.total_out == entry->size;
    }
    // Runs on success and failure alike, since the stream was initialised and holds zlib's memory.
    inflateEnd(&stream);
    if (!sound) return std::nullopt;
    return out;
}

}  // namespace Platform::Engine
