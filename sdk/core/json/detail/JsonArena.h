#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Lanmere::Corvane::Tools::detail {

// The room a parse of a large text makes its lists, maps, long texts and long member names in:
// blocks cut one after the other from chunks of 8 KiB pages, as a pool allocator does, instead of
// one heap block each. Every page begins with its chunk's address (chunks are aligned to the page
// size, so a block finds its page, and so its chunk, from its own address), and a chunk goes back to
// the heap once its arena is done with it and the last of its blocks is released, on whatever thread
// that happens. So the values made in an arena are plain values like any other: moved, kept past the
// parse, changed, destroyed one by one, handed to another thread.
//
// Allocate answers nullptr, and the caller makes a heap block of its own, for a block larger than
// kLargestBlock and for every block of a text shorter than kSmallestText (whose whole tree is small:
// a chunk would mostly stay empty). Chunk sizes follow how much room the text has needed so far for
// what it has read, so that the last chunk holds little unused room. An arena is used by one thread;
// Release may be called from any.
class JsonArena {
public:
    static constexpr std::size_t kPageBytes = 8 * 1024;
    static constexpr std::size_t kLargestBlock = 1024;
    static constexpr std::size_t kSmallestText = 32 * 1024;

    // `text` is the text being read and `position` the reader's place in it, read when a chunk is
    // made.
    JsonArena(std::string_view text, const std::size_t& position) noexcept : text_(text), position_(position) {}
    ~JsonArena() { Let(chunk_, made_); }
    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;

    // Room for `bytes` (at least one), aligned to eight bytes, or nullptr (see above).
    void* Allocate(std::size_t bytes) {
        const std::size_t need = (bytes + 7) & ~std::size_t{7};
        if (static_cast<std::size_t>(pageEnd_ - next_) < need && !NextPage(need)) return nullptr;
        char* block = next_;
        next_ += need;
        ++made_;
        return block;
    }
    // Gives back a block that Allocate made.
    static void Release(void* block) noexcept;

private:
    // A chunk's count: the blocks cut from it and not released yet, plus kHeld while the arena may
    // still cut blocks from it (the arena counts the blocks it cuts on its own meanwhile). It sits
    // after the first page's chunk address.
    struct Chunk {
        std::atomic<std::uint32_t> live;
    };
    static constexpr std::uint32_t kHeld = 1u << 31;
    static constexpr std::size_t kLargestChunkPages = 8;

    // Moves to the next page of the chunk, or to a new chunk; false when the block is better on its own.
    bool NextPage(std::size_t need);
    void NewChunk();
    // Hands a chunk that `made` blocks were cut from over to them: it goes with the last of them.
    static void Let(Chunk* chunk, std::uint32_t made) noexcept;
    static void Free(Chunk* chunk) noexcept;

    std::string_view text_;
    const std::size_t& position_;
    Chunk* chunk_ = nullptr;
    char* next_ = nullptr;
    char* pageEnd_ = nullptr;
    char* chunkEnd_ = nullptr;
    std::uint32_t made_ = 0;       // blocks cut from the current chunk
    std::size_t madeBytes_ = 0;    // the room of the chunks made so far
};

}  // namespace Lanmere::Corvane::Tools::detail
