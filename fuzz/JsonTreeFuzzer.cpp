// The SDK's JSON reader on any text: it gives a tree or throws JsonException, nothing else. A list
// or map it gives from valid UTF-8 is written back and read again to the same text. (Texts keep
// malformed UTF-8 as it came and the writer puts U+FFFD in its place, so two member names that
// differ only in malformed bytes become one on the second read: such input is only parsed.) The
// written text is also read with enough white space after it that the reader makes the tree in its
// arena: it writes the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/runtime/Utf.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/json/JsonException.h"
#include "sdk/core/json/detail/JsonArena.h"

using namespace Lanmere::Corvane::Tools;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    JsonObject tree;
    try {
        tree = CorvaneJson::Deserialize(Fuzz::Text(data, size));
    } catch (const JsonException&) {
        return 0;
    }
    // Touch every typed accessor once; they must answer for every kind.
    (void)tree.LongValue();
    (void)tree.DoubleValue();
    (void)tree.BoolValue();
    (void)tree.ArrayValue().size();
    (void)tree.DictValue().size();
    if (tree.AsList() == nullptr && tree.AsMap() == nullptr) return 0;
    if (!Platform::Utf::IsValid(Fuzz::Text(data, size))) return 0;
    const std::string written = tree.StringValue();
    JsonObject again;
    try {
        again = CorvaneJson::Deserialize(written);
    } catch (const JsonException&) {
        std::abort();   // the writer's own text must read
    }
    if (again.StringValue() != written) std::abort();
    const JsonObject large = CorvaneJson::Deserialize(written + std::string(detail::JsonArena::kSmallestText, ' '));
    if (large.StringValue() != written) std::abort();
    return 0;
}
