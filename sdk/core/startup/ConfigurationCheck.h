#pragma once

namespace Lanmere::Corvane::Core::Internal {

// Start-up check of the packaged configuration assets (CorvaneData, ResourceData, DeveloperData,
// ScreenShotData, UserDataSettings): each is read now, and one that is packaged but does not read
// is a broken build. Its "DATA" error line names the file and the reason at every log level. An
// asset that is not packaged at all is no error here (the SDK runs on its defaults). Main thread.
class ConfigurationCheck {
public:
    ConfigurationCheck() = delete;

    // True when every packaged configuration asset reads.
    static bool AllReadable();
};

}  // namespace Lanmere::Corvane::Core::Internal
