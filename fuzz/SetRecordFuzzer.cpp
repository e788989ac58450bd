// Any text read into a set asset: the reader fills the record or throws JsonException, nothing else.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "game/core/levels/SetAsset.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/json/JsonException.h"

using namespace Lanmere::Corvane::Tools;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto set = CorvaneJson::Deserialize<Game::SetAsset>(Fuzz::Text(data, size));
        (void)set.LevelCount();
    } catch (const JsonException&) {
    }
    return 0;
}
