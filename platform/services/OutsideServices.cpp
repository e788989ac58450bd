/*
 * Switches all the service clients on and off together by calling each one's own static install
 * and uninstall in a fixed order. No state is held here; each client keeps its own.
 */
#include "platform/services/OutsideServices.h"

#include "platform/services/AnalyticsClient.h"
#include "platform/services/AttributionClient.h"
#include "platform/services/CloudSaveClient.h"
#include "platform/services/ConsentFormService.h"
#include "platform/services/GalleryPlugin.h"
#include "platform/services/GameServicesClient.h"
#include "platform/services/HelpDeskClient.h"
#include "platform/services/InAppReviewClient.h"
#include "platform/services/HeaderBiddingClient.h"
#include "platform/services/MediationSdk.h"
#include "platform/services/MessagingClient.h"
#include "platform/services/PhotoLibrary.h"
#include "platform/services/SecondMediationSdk.h"
#include "platform/services/SecondStoreClient.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/SocialClient.h"
#include "platform/services/StorePurchasing.h"
#include "platform/services/SystemBrowser.h"
#include "platform/services/TrackingAuthorization.h"
#include "platform/services/VibrationPlugin.h"

namespace Platform::Services {

// Every client but the last gets the same data folder. ConsentFormService has no call here, though
// UninstallAll resets it.
void OutsideServices::InstallAll(const std::filesystem::path& dataFolder) {
    AnalyticsClient::Install(dataFolder);
    MessagingClient::Install(dataFolder);
    AttributionClient::Install(dataFolder);
    SocialClient::Install(dataFolder);
    GameServicesClient::Install(dataFolder);
    CloudSaveClient::Install(dataFolder);
    HelpDeskClient::Install(dataFolder);
    InAppReviewClient::Install(dataFolder);
    SystemBrowser::Install(dataFolder);
    TrackingAuthorization::Install(dataFolder);
    StorePurchasing::Install(dataFolder);
    SecondStoreClient::Install(dataFolder);
    MediationSdk::Install(dataFolder);
    HeaderBiddingClient::Install(dataFolder);
    SecondMediationSdk::Install(dataFolder);
    GalleryPlugin::Install(dataFolder);
    PhotoLibrary::Install(dataFolder);
    ShareSheet::Install(dataFolder);
    // Takes no folder, and has no counterpart in UninstallAll.
    VibrationPlugin::Install();
}

// Runs in the order of installation, not in reverse. It blocks while MessagingClient finishes its
// queued deliveries, so a receiver running then finds AnalyticsClient already uninstalled and the
// clients further down still installed. It must not be called from a messaging receiver, which
// would wait for itself.
void OutsideServices::UninstallAll() {
    AnalyticsClient::Uninstall();
    MessagingClient::Uninstall();
    AttributionClient::Uninstall();
    SocialClient::Uninstall();
    GameServicesClient::Uninstall();
    CloudSaveClient::Uninstall();
    HelpDeskClient::Uninstall();
    InAppReviewClient::Uninstall();
    SystemBrowser::Uninstall();
    TrackingAuthorization::Uninstall();
    // Reset rather than Uninstall, as this service is not among those InstallAll sets up.
    ConsentFormService::Reset();
    StorePurchasing::Uninstall();
    SecondStoreClient::Uninstall();
    MediationSdk::Uninstall();
    HeaderBiddingClient::Uninstall();
    SecondMediationSdk::Uninstall();
    GalleryPlugin::Uninstall();
    PhotoLibrary::Uninstall();
    ShareSheet::Uninstall();
}

}  // namespace Platform::Services
