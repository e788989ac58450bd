// The persistent data store's loading of a domain file. The first byte picks what the rest is:
// 0 — the JSON text a domain file holds, stored the way a save stores it (GZip, then XXTEA under the
// domain's key), so the run reaches the parse and the values; anything else — the file's bytes as
// they are. Either way the domain loads its values or sets the file aside and starts empty, and
// never throws.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "platform/PlatformTypes.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/CorvaneTypes.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/data/PersistentDataDomain.h"
#include "sdk/core/security/CorvaneEncryption.h"

using Lanmere::Corvane::Core::PersistentDataDomain;
using Lanmere::Corvane::Tools::CorvaneEncryption;

namespace {

constexpr const char* kDomain = "Fuzz";

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sovi-fuzz-data-" + std::to_string(::getpid()));
    return folder;
}

}  // namespace

// The store's error lines go through the SDK's log, which is made by its registered type name.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    auto& registry = Platform::TypeRegistry::Global();
    Platform::RegisterTypes(registry);
    Lanmere::Corvane::RegisterTypes(registry);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto rest = Fuzz::Bytes(data + 1, size - 1);
    std::vector<std::uint8_t> file;
    if (data[0] == 0) {
        file = CorvaneEncryption::Encrypt(PersistentDataDomain::Compress(Fuzz::Text(rest.data(), rest.size())),
                                          PersistentDataDomain::KeyText(kDomain));
    } else {
        file.assign(rest.begin(), rest.end());
    }

    const std::filesystem::path& folder = Folder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(folder / PersistentDataDomain::FileNameFor(kDomain), std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    try {
        const auto domain = std::make_shared<PersistentDataDomain>(kDomain, folder);
        (void)domain->Count();
        // The analytics stand-in keeps every reported exception: dropped, so runs do not pile up.
        Lanmere::Corvane::GameData::Analytics::ResetInstance();
    } catch (const std::exception& error) {
        // A file that was read never makes the domain throw.
        std::fprintf(stderr, "the domain threw: %s\n", error.what());
        std::abort();
    }
    return 0;
}
