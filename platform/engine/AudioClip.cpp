/*
 * Turns WAV and Ogg Vorbis bytes into immutable shared clips and keeps those loaded by resource
 * path in one process-wide cache. Load finds the file through the live application's resources and
 * hands its bytes to FromBytes, which reads only the headers for rate, channels and length.
 * FromSamples builds a WAV in memory and goes through the same parser. The encoded bytes stay in
 * the clip, and PcmSample reads 16-bit WAV samples straight from them. The cache has no lock, so
 * Load and ReleaseUnused must not run at the same time on different threads.
 */
#include "platform/engine/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"

namespace Platform::Engine {
namespace {

// Does no bounds check: the caller must know that at + 3 is inside the vector. Each byte is
// widened before its shift, since a top byte of 128 or more shifted by 24 would not fit a signed
// int.
std::uint32_t ReadLittle32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t ReadLittle16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// What a parser learns without decoding. The PCM fields are offsets, not pointers, so they stay
// valid when the byte vector is moved into the clip.
struct ClipShape {
    int frequency = 0;
    int channels = 0;
    float length = 0;
    std::size_t pcmOffset = 0;   // the first byte of a 16-bit WAV's samples
    std::size_t pcmFrames = 0;   // frames of 16-bit samples (0 for other encodings)
};

// RIFF/WAVE: the "fmt " chunk's rate, channels and bits, and the "data" chunk's size.
std::optional<ClipShape> WavShape(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    ClipShape shape;
    int bits = 0;
    std::size_t at = 12;
    // Walks the chunks, each an 8-byte header (tag, size) and a body. Unknown chunks are skipped,
    // and a file that ends before a "data" chunk gives no shape.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = ReadLittle32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && body + 16 <= bytes.size()) {
            shape.channels = ReadLittle16(bytes, body + 2);
            shape.frequency = static_cast<int>(ReadLittle32(bytes, body + 4));
            bits = ReadLittle16(bytes, body + 14);
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            // The "fmt " chunk has to come before "data", because the length cannot be worked out
            // without it.
            if (shape.frequency <= 0 || shape.channels <= 0 || bits <= 0) return std::nullopt;
            // A declared size larger than the rest of the file is cut to the bytes present. For
            // 16-bit stereo at 44100 Hz, 176400 bytes are 176400 / 4 = 44100 frames, or 1 second.
            const std::size_t available = std::min<std::size_t>(size, bytes.size() - body);
            const double frames = static_cast<double>(available) / (shape.channels * (bits / 8));
            shape.length = static_cast<float>(frames / shape.frequency);
            if (bits == 16) {
                shape.pcmOffset = body;
                shape.pcmFrames = available / (static_cast<std::size_t>(shape.channels) * 2);
            }
            return shape;
        }
        // Chunk bodies are padded to an even size, so a 5-byte body moves on by 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

// Ogg Vorbis: the identification header's rate and channels, the last page's granule position.
std::optional<ClipShape> OggShape(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 58 || std::memcmp(bytes.data(), "OggS", 4) != 0) return std::nullopt;
    const std::uint8_t segments = bytes[26];
    // The first page's header is 27 bytes plus one byte per segment; the identification packet
    // follows it.
    const std::size_t packet = 27 + segments;
    if (packet + 16 > bytes.size() || std::memcmp(bytes.data() + packet + 1, "vorbis", 6) != 0) return std::nullopt;
    ClipShape shape;
    shape.channels = bytes[packet + 11];
    shape.frequency = static_cast<int>(ReadLittle32(bytes, packet + 12));
    if (shape.frequency <= 0 || shape.channels <= 0) return std::nullopt;
    // Searches backwards for the last page header. The first position tried is size - 27, so a
    // whole fixed header fits behind each one, and the 58-byte minimum keeps the subtraction from
    // wrapping.
    for (std::size_t at = bytes.size() - 27 + 1; at-- > 0;) {
        if (std::memcmp(bytes.data() + at, "OggS", 4) != 0) continue;
        std::uint64_t granule = 0;
        // The granule position is 64-bit little-endian at byte 6 of the page, so it is read from
        // its top byte down. It counts frames: 88200 at 44100 Hz is 2 seconds.
        for (int i = 7; i >= 0; --i) granule = granule << 8 | bytes[at + 6 + i];
        shape.length = static_cast<float>(static_cast<double>(granule) / shape.frequency);
        return shape;
    }
    return std::nullopt;
}

// The transparent comparator lets Load search with a string_view without building a string.
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& ClipCache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromBytes(std::string name, std::vector<std::uint8_t> bytes) {
    // The content decides the encoding, not a file extension. Bytes that neither parser accepts
    // give null.
    std::optional<ClipShape> shape = WavShape(bytes);
    Encoding encoding = Encoding::Wav;
    if (!shape) {
        shape = OggShape(bytes);
        encoding = Encoding::Ogg;
    }
    if (!shape) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->bytes_ = std::move(bytes);
    clip->encoding_ = encoding;
    clip->frequency_ = shape->frequency;
    clip->channels_ = shape->channels;
    clip->length_ = shape->length;
    clip->pcmOffset_ = shape->pcmOffset;
    clip->pcmFrames_ = shape->pcmFrames;
    return clip;
}

// The samples are taken as one channel. A frequency of 0 or less gives null, as the parser refuses
// it.
std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, int frequency,
                                                        const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> bytes;
    const auto put32 = [&bytes](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const auto put16 = [&bytes](std::uint16_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    const auto tag = [&bytes](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    // The RIFF size leaves out its own 8-byte header: 100 samples make 200 data bytes, a size of
    // 236 and 244 bytes in all.
    put32(36 + dataSize);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(static_cast<std::uint32_t>(frequency));
    put32(static_cast<std::uint32_t>(frequency * 2));
    put16(2);
    put16(16);
    tag("data");
    put32(dataSize);
    for (std::int16_t sample : samples) put16(static_cast<std::uint16_t>(sample));
    return FromBytes(std::move(name), std::move(bytes));
}

float AudioClip::PcmSample(std::size_t frame, int channel) const {
    // Other encodings have pcmFrames_ 0, so they read as silence here.
    if (frame >= pcmFrames_ || channel < 0 || channel >= channels_) return 0;
    const std::size_t at = pcmOffset_ + (frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)) * 2;
    const auto value = static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes_[at] | bytes_[at + 1] << 8));
    // Maps to -1 up to just below 1: -32768 gives -1 and 16384 gives 0.5.
    return static_cast<float>(value) / 32768.0f;
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resourcePath) {
    auto& cache = ClipCache();
    // The key is the path without extension. A cached clip is returned even when no application is
    // live.
    if (const auto found = cache.find(resourcePath); found != cache.end()) return found->second;
    Application* app = Application::TryCurrent();
    if (app == nullptr || !Resources::IsValidPath(resourcePath)) return nullptr;
    for (std::string_view extension : {std::string_view(".ogg"), std::string_view(".wav")}) {
        const std::optional<std::filesystem::path> file = app->Content().Find(resourcePath, extension);
        if (!file) continue;
        std::ifstream in(*file, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t slash = resourcePath.rfind('/');
        // The clip is named after the last path part: "music/theme" becomes "theme".
        auto clip = FromBytes(std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1)),
                              std::move(bytes));
        // Failures are not cached, so a later call reads the file again.
        if (clip) cache.emplace(std::string(resourcePath), clip);
        return clip;
    }
    return nullptr;
}

void AudioClip::ReleaseUnused() {
    auto& cache = ClipCache();
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 means that only the cache holds the clip. Clips in use stay, so a later
        // Load shares the same object.
        it = it->second.use_count() == 1 ? cache.erase(it) : std::next(it);
    }
}

}  // namespace Platform::Engine
