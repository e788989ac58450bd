/*
 * Hands a whole-array write to the engine's file service, moving path and bytes along so that this
 * layer adds no copy of the array.
 */
#include "sdk/core/routines/AsyncFileWriter.h"

#include <utility>

#include "platform/engine/Files.h"

namespace Lanmere::Corvane::Tools {

Platform::Engine::AsyncFileWrite AsyncFileWriter::WriteAllBytesAsync(std::filesystem::path path,
                                                                     std::vector<std::uint8_t> bytes) {
    return Platform::Engine::Files::WriteAllBytesAsync(std::move(path), std::move(bytes));
}

}  // namespace Lanmere::Corvane::Tools
