/*
 * Makes a uniquely named folder and removes it with its contents at destruction.
 */
#include "platform/tests/support/TempFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace Platform::Tests {

TempFolder::TempFolder(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / std::string(prefix)).string() + "-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` then holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Cannot create a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace Platform::Tests
