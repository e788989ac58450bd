// Any text read into a level asset and into a bare level record: the reader fills the record or
// throws JsonException, nothing else.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "game/core/levels/Level.h"
#include "game/core/levels/LevelAsset.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/json/JsonException.h"

using namespace Lanmere::Corvane::Tools;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = Fuzz::Text(data, size);
    try {
        const auto asset = CorvaneJson::Deserialize<Game::LevelAsset>(text);
        (void)asset;
    } catch (const JsonException&) {
    }
    try {
        const auto level = CorvaneJson::Deserialize<Game::Level>(text);
        (void)level;
    } catch (const JsonException&) {
    }
    return 0;
}
