#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Lanmere::Corvane::Tools {

// The SDK's share facade. On Android, Share puts the PNG picture into the device's gallery under
// `imageName` (once per name in a process: a later share of the same name reuses the picture's
// gallery address) and opens the system share chooser "Share Image" with a send intent of type
// "image/png" carrying the address, with read and write grants for the app the player picks. A picture
// the gallery refuses logs the "MEDIA" error "Failed to save image to gallery" and shares nothing.
// On the other platforms (the placeholder service) Share does nothing. Main thread.
class SocialMediaManager {
public:
    static constexpr const char* ChooserTitle = "Share Image";
    static constexpr const char* ImageType = "image/png";

    SocialMediaManager() = delete;

    static void Share(const std::vector<std::uint8_t>& image, const std::string& imageName);

    // Tests: forgets the gallery addresses saved so far.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Tools
