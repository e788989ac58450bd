#include "sdk/core/json/detail/JsonArena.h"

#include <algorithm>
#include <new>

namespace Lanmere::Corvane::Tools::detail {

bool JsonArena::NextPage(std::size_t need) {
    if (need > kLargestBlock || text_.size() < kSmallestText) return false;
    if (pageEnd_ == chunkEnd_) {
        NewChunk();
        return true;
    }
    // The rest of the page stays unused: a block never spans two pages.
    *reinterpret_cast<Chunk**>(pageEnd_) = chunk_;
    next_ = pageEnd_ + sizeof(Chunk*);
    pageEnd_ += kPageBytes;
    return true;
}

void JsonArena::NewChunk() {
    // As many pages as the rest of the text will fill if it needs as much room per byte as the
    // part read so far did (one page at the start), within 1 … kLargestChunkPages.
    std::size_t pages = 1;
    if (madeBytes_ != 0 && position_ != 0 && position_ < text_.size()) {
        const double expected = static_cast<double>(madeBytes_) / static_cast<double>(position_) *
                                static_cast<double>(text_.size() - position_);
        pages = std::clamp<std::size_t>(static_cast<std::size_t>(expected / kPageBytes) + 1, 1, kLargestChunkPages);
    }
    const std::size_t bytes = pages * kPageBytes;
    auto* memory = static_cast<char*>(::operator new(bytes, std::align_val_t{kPageBytes}));
    // The chunk left behind gets no more blocks.
    Let(chunk_, made_);
    chunk_ = new (memory + sizeof(Chunk*)) Chunk{kHeld};
    *reinterpret_cast<Chunk**>(memory) = chunk_;
    made_ = 0;
    madeBytes_ += bytes;
    next_ = memory + sizeof(Chunk*) + sizeof(std::uint64_t);
    pageEnd_ = memory + kPageBytes;
    chunkEnd_ = memory + bytes;
}

void JsonArena::Let(Chunk* chunk, std::uint32_t made) noexcept {
    if (chunk == nullptr) return;
    const std::uint32_t unmade = kHeld - made;
    if (chunk->live.fetch_sub(unmade, std::memory_order_acq_rel) == unmade) Free(chunk);
}

void JsonArena::Release(void* block) noexcept {
    const auto page = reinterpret_cast<std::uintptr_t>(block) & ~std::uintptr_t{kPageBytes - 1};
    Chunk* chunk = *reinterpret_cast<Chunk**>(page);
    if (chunk->live.fetch_sub(1, std::memory_order_acq_rel) == 1) Free(chunk);
}

void JsonArena::Free(Chunk* chunk) noexcept {
    chunk->~Chunk();
    ::operator delete(reinterpret_cast<char*>(chunk) - sizeof(Chunk*), std::align_val_t{kPageBytes});
}

}  // namespace Lanmere::Corvane::Tools::detail
