#pragma once

#include <filesystem>
#include <string>

namespace Lanmere::Corvane::Core::Internal {

// What the persistent data asks of the device services above it without including them: the
// application's persistent data path (NativeData::PersistentDataPath), below which its folder lies.
// Filled in once, when the SDK's types are registered (Lanmere::Corvane::RegisterTypes), before any
// domain is read. Main thread.
class DataHooks {
public:
    DataHooks() = delete;

    static inline const std::string& (*PersistentDataPath)() = nullptr;

    // The path, or the empty path while nothing is filled in.
    static std::filesystem::path PersistentDataRoot() {
        return PersistentDataPath != nullptr ? std::filesystem::path(PersistentDataPath()) : std::filesystem::path();
    }
};

}  // namespace Lanmere::Corvane::Core::Internal
