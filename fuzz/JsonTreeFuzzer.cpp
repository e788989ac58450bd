// The SDK's JSON reader on any text: it gives a tree or throws JsonException, nothing else. A tree
// it gives is written back and read again to the same tree's text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzInput.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/json/JsonException.h"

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
    const std::string written = tree.StringValue();
    JsonObject again;
    try {
        again = CorvaneJson::Deserialize(written);
    } catch (const JsonException&) {
        std::abort();   // the writer's own text must read
    }
    if (again.StringValue() != written) std::abort();
    return 0;
}
