/*
 * Derives the folder from the running application's data path at each call, and keeps a failed
 * creation from throwing.
 */
#include "platform/engine/TemporaryCacheFolder.h"

#include <system_error>

#include "platform/engine/Application.h"

namespace Platform::Engine {

std::filesystem::path TemporaryCacheFolder::Path() {
    std::filesystem::path folder = Application::Current().Data().Path() / FolderName;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder;
}

}  // namespace Platform::Engine
