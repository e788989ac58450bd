#include "platform/tests/support/EngineFixture.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/engine/LogConsole.h"

namespace Platform::Engine::Tests {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sovi-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Cannot create a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

ApplicationSettings EngineFixture::TestSettings() const {
    ApplicationSettings settings;
    settings.PlatformKind = RuntimePlatform::Android;
    settings.Language = SystemLanguage::English;
    settings.Clock = ClockMode::Manual;
    settings.StartUtc = DateTime(2026, 1, 5, 12, 0, 0, DateTimeKind::Utc);
    settings.DataPath = dataFolder_.Path();
    return settings;
}

EngineFixture::EngineFixture() : app_(std::make_unique<Application>(TestSettings())) {}

EngineFixture::~EngineFixture() {
    app_.reset();
    if (sinkId_ != 0) LogConsole::RemoveSink(sinkId_);
}

void EngineFixture::StepFrames(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) app_->Step(seconds);
}

void EngineFixture::Restart(ApplicationSettings settings) {
    app_.reset();
    app_ = std::make_unique<Application>(std::move(settings));
}

const std::vector<LogEntry>& EngineFixture::CaptureLog() {
    if (!capture_) {
        capture_ = std::make_shared<Capture>();
        sinkId_ = LogConsole::AddSink([capture = capture_](const LogEntry& entry) {
            std::lock_guard lock(capture->mutex);
            capture->entries.push_back(entry);
        });
    }
    return capture_->entries;
}

bool EngineFixture::Logged(LogType type, const std::string& message) {
    for (const LogEntry& entry : CaptureLog()) {
        if (entry.Type == type && entry.Message == message) return true;
    }
    return false;
}

}  // namespace Platform::Engine::Tests
