// Any text given to the Base64 reader: bytes or nothing. Bytes it gives, encoded again, read back
// the same; any bytes encoded read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "platform/runtime/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto decoded = Platform::Base64::Decode(Fuzz::Text(data, size))) {
        const auto again = Platform::Base64::Decode(Platform::Base64::Encode(*decoded));
        if (!again || *again != *decoded) std::abort();
    }
    const auto bytes = Fuzz::Bytes(data, size);
    const auto back = Platform::Base64::Decode(Platform::Base64::Encode(bytes));
    if (!back || !std::equal(back->begin(), back->end(), bytes.begin(), bytes.end())) std::abort();
    return 0;
}
