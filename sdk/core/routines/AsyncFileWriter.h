#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/engine/AsyncFileWrite.h"

namespace Lanmere::Corvane::Tools {

// Writes a byte array to a file without blocking the caller, from any thread.
class AsyncFileWriter {
public:
    AsyncFileWriter() = delete;

    // Creates the file or cuts an existing one to length 0, writes the whole array through a buffer
    // of 4096 bytes and closes the file, on a thread of the returned handle. The handle is the task:
    // it is done once the file is written and closed, and its result carries any failure of opening,
    // writing or closing (a missing folder fails and creates nothing). Nothing is logged, nothing is
    // thrown. The file is written in place, so a failure may leave it cut or partly written.
    static Platform::Engine::AsyncFileWrite WriteAllBytesAsync(std::filesystem::path path, std::vector<std::uint8_t> bytes);
};

}  // namespace Lanmere::Corvane::Tools
