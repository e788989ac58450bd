#pragma once

#include <string>
#include <utility>

namespace Platform::Engine {

// The outcome of a file operation: expected failures (a missing file, a full disk, a refused
// permission) are values, never exceptions. Error holds a short description for the log.
struct FileResult {
    bool Succeeded = false;
    std::string Error;

    static FileResult Success() { return {true, {}}; }
    static FileResult Failure(std::string error) { return {false, std::move(error)}; }

    explicit operator bool() const { return Succeeded; }
};

}  // namespace Platform::Engine
