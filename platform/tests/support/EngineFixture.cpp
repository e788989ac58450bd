/*
 * Gives each test one application on a temporary data folder, replaces it on Restart and attaches
 * a log capture at the first request.
 */
#include "platform/tests/support/EngineFixture.h"

#include <utility>

namespace Platform::Engine::Tests {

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
    // The application goes first, so that what it logs while being destroyed still reaches the
    // capture.
    app_.reset();
    log_.reset();
}

void EngineFixture::StepFrames(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) app_->Step(seconds);
}

void EngineFixture::Restart(ApplicationSettings settings) {
    // Assigning alone would build the new application while the old one was still alive.
    app_.reset();
    app_ = std::make_unique<Application>(std::move(settings));
}

const std::vector<LogEntry>& EngineFixture::CaptureLog() {
    if (!log_) log_.emplace();
    return log_->Live();
}

bool EngineFixture::Logged(LogType type, const std::string& message) {
    // If this starts the capture, earlier messages are not found: call CaptureLog before the
    // action under test.
    CaptureLog();
    return log_->Count(type, message) > 0;
}

}  // namespace Platform::Engine::Tests
