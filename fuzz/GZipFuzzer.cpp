// Any bytes given to the GZip reader: a member's content or nothing. What it gives, compressed
// again, reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "platform/runtime/GZip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto content = Platform::GZip::Decompress(Fuzz::Bytes(data, size));
    if (!content) return 0;
    const auto again = Platform::GZip::Decompress(Platform::GZip::Compress(*content));
    if (!again || *again != *content) std::abort();
    return 0;
}
