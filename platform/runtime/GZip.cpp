/*
 * Packs and unpacks whole memory buffers with zlib's streaming calls. Both directions run the same
 * loop: Feed hands over input once the stream has used up its last piece, the output vector
 * doubles when full, and `written` marks where the next output goes. At the end the zlib state is
 * released and the vector is cut to `written`.
 */
#include "platform/runtime/GZip.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

namespace Platform::GZip {
namespace {

constexpr int GZipWindowBits = 15 + 16;  // the largest window, with the gzip wrapper
constexpr std::size_t MaxChunk = std::numeric_limits<uInt>::max();

// Feeds the next part of the input to the stream (zlib counts in 32-bit units).
void Feed(z_stream& stream, const std::uint8_t*& next, std::size_t& left) {
    // Both references are the caller's own variables, so left == 0 means the last piece has been
    // handed over, not that zlib has consumed it.
    if (stream.avail_in == 0 && left > 0) {
        const std::size_t chunk = std::min(left, MaxChunk);
        stream.next_in = const_cast<Bytef*>(next);
        stream.avail_in = uInt(chunk);
        next += chunk;
        left -= chunk;
    }
}

}  // namespace

std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GZipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    std::vector<std::uint8_t> out(std::max<std::size_t>(64, bytes.size() / 2));
    const std::uint8_t* next = bytes.data();
    std::size_t left = bytes.size();
    std::size_t written = 0;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        Feed(stream, next, left);
        if (written == out.size()) out.resize(out.size() * 2);
        const std::size_t room = std::min(out.size() - written, MaxChunk);
        stream.next_out = out.data() + written;
        stream.avail_out = uInt(room);
        // Z_FINISH starts with the last piece (at once for empty input) and is repeated until the
        // trailer is out; a full buffer merely takes another round.
        result = deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
        written += room - stream.avail_out;
        if (result == Z_STREAM_ERROR) {
            deflateEnd(&stream);
            throw std::runtime_error("gzip compression failed");
        }
    }
    deflateEnd(&stream);
    out.resize(written);
    return out;
}

std::vector<std::uint8_t> Compress(std::string_view text) {
    return Compress(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<std::uint8_t>> Decompress(std::span<const std::uint8_t> bytes) {
    z_stream stream{};
    if (inflateInit2(&stream, GZipWindowBits) != Z_OK) throw std::bad_alloc();
    // A first guess only: 1000 input bytes start with 4000 of output, then 8000, and so on.
    std::vector<std::uint8_t> out(std::max<std::size_t>(256, bytes.size() * 4));
    const std::uint8_t* next = bytes.data();
    std::size_t left = bytes.size();
    std::size_t written = 0;
    for (;;) {
        Feed(stream, next, left);
        if (written == out.size()) out.resize(out.size() * 2);
        const std::size_t room = std::min(out.size() - written, MaxChunk);
        stream.next_out = out.data() + written;
        stream.avail_out = uInt(room);
        const int result = inflate(&stream, Z_NO_FLUSH);
        written += room - stream.avail_out;
        if (result == Z_STREAM_END) break;  // end of the first member; the rest is ignored
        // There is always output room here, so no progress with all input used means the member is
        // cut short. Without this test such input, or an empty one, would loop forever.
        const bool stalled = result == Z_BUF_ERROR && stream.avail_in == 0 && left == 0;
        if ((result != Z_OK && result != Z_BUF_ERROR) || stalled) {
            inflateEnd(&stream);  // corrupt, not gzip, or cut short
            return std::nullopt;
        }
    }
    inflateEnd(&stream);
    out.resize(written);
    return out;
}

}  // namespace Platform::GZip
