/*
 * Offers a picture to other apps through the Android share chooser, saving it to the gallery first
 * when its name is new to this process. The map from name to gallery address carries the result of
 * one Share call to the next.
 */
#include "sdk/device/SocialMediaManager.h"

#include <map>
#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/RuntimePlatform.h"
#include "platform/services/ShareSheet.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"

namespace Lanmere::Corvane::Tools {
namespace {

// The gallery addresses of the pictures saved in this process, by name.
std::map<std::string, std::string>& SavedAddresses() {
    static std::map<std::string, std::string> addresses;
    return addresses;
}

}  // namespace

void SocialMediaManager::Share(const std::vector<std::uint8_t>& image, const std::string& imageName) {
    if (Platform::Engine::Application::Current().Settings().PlatformKind != Platform::Engine::RuntimePlatform::Android) return;
    std::string address;
    // The lookup goes by name alone; on a hit the image bytes of this call are not used.
    if (const auto saved = SavedAddresses().find(imageName); saved != SavedAddresses().end()) {
        address = saved->second;
    } else {
        const std::optional<std::string> added = Platform::Services::ShareSheet::SaveImage(image, imageName);
        if (!added) {
            Core::Log::Error(Core::Internal::Tag::MEDIA, "Failed to save image to gallery");
            return;
        }
        address = *added;
        // Reached only after a successful save, so a refused picture leaves no entry and the next
        // share of that name tries the save again.
        SavedAddresses().emplace(imageName, address);
    }
    Platform::Services::ShareSheet::Share(ChooserTitle, ImageType, address,
                                          Platform::Services::ShareSheet::GrantReadUriPermission |
                                              Platform::Services::ShareSheet::GrantWriteUriPermission);
}

void SocialMediaManager::ResetForTests() { SavedAddresses().clear(); }

}  // namespace Lanmere::Corvane::Tools
