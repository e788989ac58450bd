// Any bytes as UTF-8: every conversion answers, the sanitised text is valid, converting it through
// UTF-16 and UTF-32 gives it back, and the lengths agree with the conversions.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/runtime/Utf.h"

namespace Utf = Platform::Utf;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = Fuzz::Text(data, size);
    const std::string clean = Utf::Sanitize(text);
    if (!Utf::IsValid(clean)) std::abort();
    if (Utf::IsValid(text) && clean != text) std::abort();

    const std::u16string utf16 = Utf::ToUtf16(text);
    const std::u32string utf32 = Utf::ToUtf32(text);
    if (utf16.size() != Utf::Utf16Length(text) || utf32.size() != Utf::CodePointCount(text)) std::abort();
    if (Utf::ToUtf8(utf16) != clean || Utf::ToUtf8(utf32) != clean) std::abort();

    std::u32string walked;
    for (char32_t c : Utf::CodePoints(text)) walked += c;
    if (walked != utf32) std::abort();
    return 0;
}
