/*
 * Gives an SDK test a new engine application on top of freshly reset process-wide state, and lets
 * it read back what the engine logged. Construction resets the SDK, starts the log capture, then
 * makes the application; destruction drops the application, resets again and ends the capture. In
 * between, the test drives time through the step calls and may swap the application with Restart,
 * which leaves the statics and the capture alone. The log queries all read that one capture, so
 * their results build up across restarts until ClearLog is called.
 */
#include "sdk/tests/support/CorvaneFixture.h"

#include "platform/engine/DeepLinks.h"
#include "platform/engine/Network.h"
#include "platform/runtime/Culture.h"
#include "platform/services/BottomScreenBlocker.h"
#include "platform/services/LaunchIntent.h"
#include "platform/services/OutsideServices.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/SecondStoreClient.h"
#include "platform/services/ServiceAnswers.h"
#include "platform/services/StorePurchasing.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/analytics/EventRate.h"
#include "sdk/analytics/FacebookSDK.h"
#include "sdk/analytics/FirebaseAnalyticsManager.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/base/EntryPoints.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/config/ScreenShotData.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/connectivity/ConnectionTracker.h"
#include "sdk/core/connectivity/PeriodicUpdater.h"
#include "sdk/core/deeplink/DeeplinkManager.h"
#include "sdk/core/engine/BaseMonoManager.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/location/ReflectionHelper.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/orientation/OrientationManager.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/core/startup/Initializer.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/core/ui/BackButtonHelper.h"
#include "sdk/core/ui/UIElements.h"
#include "sdk/core/user/UserData.h"
#include "sdk/core/user/UserDataSettings.h"
#include "sdk/device/AssetBundleManager.h"
#include "sdk/device/DeviceClassifier.h"
#include "sdk/device/GeoLocation.h"
#include "sdk/device/NativeData.h"
#include "sdk/device/PlayPassManager.h"
#include "sdk/device/PreciseLocale.h"
#include "sdk/device/PushNotificationManager.h"
#include "sdk/device/NativePopup.h"
#include "sdk/monetization/purchases/PaymentProviderSettings.h"
#include "sdk/monetization/purchases/StorePurchaserReflectionHelper.h"
#include "sdk/device/NotificationManager.h"
#include "sdk/device/UserDataSynchronizer.h"
#include "sdk/device/UserIdentification.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/ads/BannerConfig.h"
#include "sdk/monetization/ads/BottomArea.h"
#include "sdk/monetization/ads/AdPlaceholders.h"
#include "sdk/monetization/ads/FullscreenAdConfig.h"
#include "sdk/monetization/privacy/GdprManager.h"
#include "sdk/monetization/privacy/NativeConsentManager.h"
#include "sdk/monetization/privacy/PrivacyManager.h"
#include "sdk/monetization/privacy/PrivacyNoticeManager.h"
#include "sdk/monetization/privacy/TCFManager.h"
#include "platform/services/ConsentFormService.h"
#include "platform/services/SystemBrowser.h"
#include "platform/services/TrackingAuthorization.h"
#include "sdk/tests/support/TrackerReset.h"

namespace Lanmere::Corvane::Tests {

using Platform::Engine::LogEntry;
using Platform::Engine::LogType;

// Without a line break, find gives npos and substr then takes the whole text, so one-line and
// empty messages come back unchanged. For example, "CORVANE/TAG: hello\n10:00" becomes
// "CORVANE/TAG: hello".
std::string FirstLine(std::string_view text) { return std::string(text.substr(0, text.find('\n'))); }

// Built anew on each call but with the same folder path, so an application made by Restart finds
// the files its predecessor wrote. A test that wants one setting different can change the returned
// copy and hand it to Restart.
Platform::Engine::ApplicationSettings CorvaneFixture::TestSettings() const {
    Platform::Engine::ApplicationSettings settings;
    settings.DataPath = dataFolder_.Path();
    settings.PlatformKind = Platform::Engine::RuntimePlatform::Android;
    settings.Language = Platform::Engine::SystemLanguage::English;
    settings.Clock = Platform::Engine::ClockMode::Manual;
    // A fixed start keeps dates and elapsed times repeatable from run to run. After
    // AdvanceClock(3600) from here, the wall clock reads 11:00:00 UTC.
    settings.StartUtc = Platform::DateTime(2024, 3, 4, 10, 0, 0, Platform::DateTimeKind::Utc);
    return settings;
}

// Static and run while no application exists, both before the first one is made and after the last
// is gone, so nothing added here may rely on app_ or log_. A new SDK class with static state needs
// its own line, or one test's values leak into the next. Core::PersistentData is not in this list:
// PersistentDataFixture resets it, after waiting for the save thread.
void CorvaneFixture::ResetSdk() {
    Platform::Services::RemoteConfigService::ResetForTests();  // first: no completion arrives afterwards
    Platform::Services::ConsentFormService::Reset();          // waits for the form's answers under way
    Core::Internal::Initializer::ResetForTests();
    Core::Internal::EntryPoints::Clear();
    Core::OrientationManager::ResetForTests();
    Core::Internal::UIElements::ResetForTests();
    BackButtonHelper::Clear();
    Tools::AssetBundleManager::ResetForTests();
    Tools::BottomArea::ResetForTests();
    Tools::Cloud::UserDataSynchronizer::ResetForTests();
    Tools::PlayPassManager::ResetForTests();
    ::UserIdentification::SetRequestingForTests({});
    Privacy::PrivacyManager::ResetForTests();
    Privacy::NativeConsentManager::ResetForTests();
    Privacy::GdprManager::ResetForTests();
    Privacy::PrivacyNoticeManager::ResetForTests();
    Privacy::TCFManager::ResetForTests();
    Platform::Services::TrackingAuthorization::Reset();
    Platform::Services::SystemBrowser::ResetForTests();
    Tools::NotificationManager::ResetForTests();
    Admin::SuperUser::ResetForTests();
    Core::Internal::ReflectionHelper::ResetForTests();
    // Derived fixtures set their log rate in their own constructors, which run after this reset; a
    // rate set before it would not last into the test.
    Core::Log::ResetForTests();
    Core::BaseMonoManager::ResetForTests();
    Core::UserData::ResetForTests();
    Core::UserDataSettings::ResetInstance();
    Core::SessionTracker::ResetForTests();
    Core::ConnectionTracker::ResetForTests();
    Core::ConnectionListener::ResetForTests();
    Core::PeriodicUpdater::ResetForTests();
    Core::AppPauseTracker::ResetForTests();
    // Assigned outright instead of reset, so a test that took the network down does not leave the
    // next one offline.
    Platform::Engine::Network::SetInternetReachability(Platform::Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Tools::Misc::Internal::MainThreadDispatcher::Clear();
    GameData::Analytics::ResetInstance();
    GameData::RemoteConfigManager::ResetInstance();
    Admin::RemoteConfigPanel::ResetForTests();
    Tools::NativeData::ResetInstance();
    Tools::DeviceClassifier::ResetInstance();
    Tools::PreciseLocale::ResetInstance();
    Tools::GeoLocation::Reset();
    Core::CorvaneData::ResetInstance();
    Core::ResourceData::ResetInstance();
    Core::DeveloperData::ResetInstance();
    Core::ScreenShotData::ResetInstance();
    Tools::Localization::ResetForTests();
    Tools::DeeplinkManager::ResetForTests();
    Platform::Engine::DeepLinks::ResetForTests();
    GameData::AppsFlyer::ResetForTests();
    GameData::FacebookSDK::ResetInstance();
    GameData::Internal::EventRate::ResetForTests();
    Data::FirebaseSDK::ResetForTests();
    Tools::PushNotificationManager::ResetInstance();
    ::UserIdentification::ResetForTests();
    Tools::NativePopup::ResetForTests();
    Platform::Services::StorePurchasing::ResetForTests();
    Platform::Services::SecondStoreClient::ResetForTests();
    Platform::Services::ServiceAnswers::ResetForTests();
    IAP::Internal::Store::StorePurchaserReflectionHelper::ResetForTests();
    IAP::PaymentProviderSettings::ResetInstance();
    Platform::Culture::SetCurrent("");
    Platform::Services::OutsideServices::UninstallAll();
    Platform::Services::BottomScreenBlocker::ResetForTests();
    Platform::Services::LaunchIntent::SetExtras(std::nullopt);
    Monetization::FullscreenAdConfig::ResetForTests();
    Monetization::BannerConfig::ResetForTests();
    Monetization::Ads::ResetForTests();
    Monetization::Internal::BannerPlaceholder::ResetForTests();
    ResetTrackers();
    // The trackers take their listeners off the analytics service, which makes one when there is
    // none: the next use makes it afresh, as a new process does once the outside services are in.
    GameData::Analytics::ResetInstance();
}

// The reset comes before the capture so that lines logged while cleaning up after earlier code
// stay out of the test's entries. The capture comes before the application so that lines logged
// during its construction are included.
CorvaneFixture::CorvaneFixture() {
    ResetSdk();
    log_.emplace(Platform::Engine::Tests::LogCapture::Echo::Off);
    app_ = std::make_unique<Platform::Engine::Application>(TestSettings());
}

// Destructors of derived fixtures have already run, with the application still alive. The
// application goes before the reset so that its shutdown cannot touch statics already cleared. The
// explicit resets are needed because members would otherwise be destroyed after this body, leaving
// ResetSdk to run under a live application.
CorvaneFixture::~CorvaneFixture() {
    app_.reset();
    ResetSdk();
    log_.reset();
}

// The time is per frame, not a total: StepFrames(3, 0.5) moves the application on by 1.5 seconds.
// Zero or a negative count runs no frame.
void CorvaneFixture::StepFrames(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) app_->Step(seconds);
}

// The clock goes back to the fixture's start time instead of carrying on from where the old
// application stood.
void CorvaneFixture::Restart() { Restart(TestSettings()); }

void CorvaneFixture::Restart(Platform::Engine::ApplicationSettings settings) {
    // Assigning the new application directly would construct it while the old one still lived;
    // emptying the pointer first keeps the two from overlapping. References obtained from App()
    // before this point dangle afterwards.
    app_.reset();
    app_ = std::make_unique<Platform::Engine::Application>(std::move(settings));
}

// Returns a copy, so a list taken earlier does not grow as more is logged.
std::vector<LogEntry> CorvaneFixture::Entries() const { return log_->Entries(); }

std::vector<std::string> CorvaneFixture::SdkLines(LogType type) const {
    std::vector<std::string> lines;
    // The temporary list lives until the loop ends, and the lines are copied out as strings, so
    // nothing returned refers back to it.
    for (const LogEntry& entry : Entries()) {
        // Searching backwards from position 0 can match at the very start and nowhere else, which
        // makes this a prefix test. A message that merely mentions "CORVANE/" further in is left
        // out.
        if (entry.Type == type && entry.Message.rfind("CORVANE/", 0) == 0) lines.push_back(FirstLine(entry.Message));
    }
    return lines;
}

// Keeps the order of the log and repeated lines, so a test can check the sequence across entry
// types.
std::vector<std::string> CorvaneFixture::SdkLines() const {
    std::vector<std::string> lines;
    for (const LogEntry& entry : Entries()) {
        if (entry.Message.rfind("CORVANE/", 0) == 0) lines.push_back(FirstLine(entry.Message));
    }
    return lines;
}

// The text is passed on whole, without the first-line cut that SdkLines makes, so a line taken
// from SdkLines lacks the time line that the full SDK entry carries.
int CorvaneFixture::CountEntries(LogType type, std::string_view message) const {
    return log_->Count(type, message);
}

// The capture itself stays in place, so the queries remain usable; call this to separate the lines
// of one phase of a test from those before it.
void CorvaneFixture::ClearLog() { log_->Clear(); }

}  // namespace Lanmere::Corvane::Tests
