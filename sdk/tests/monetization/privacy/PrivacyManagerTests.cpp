/*
 * Runs the whole consent flow as the game starts it and checks which dialog appears, when the
 * request ends and when the post-consent phase begins. A first request goes to the form service,
 * to the California popup if that service answers NotNeeded, or to the plain notice when there are
 * no ads. Timing matters throughout: an early request waits while the loader is held, up to five
 * seconds after Init. Location, remote value, resources and network are set before Init, and
 * Settle lets the form service's threads deliver before the results are read.
 */
#include "sdk/monetization/privacy/PrivacyManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Network.h"
#include "platform/services/ConsentFormService.h"
#include "platform/services/SystemBrowser.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/startup/Initializer.h"
#include "sdk/core/user/UserData.h"
#include "sdk/device/GeoLocation.h"
#include "sdk/monetization/privacy/GdprManager.h"
#include "sdk/monetization/privacy/PrivacyNoticeManager.h"
#include "sdk/monetization/privacy/PrivacyViews.h"
#include "sdk/monetization/privacy/TCFManager.h"
#include "sdk/tests/monetization/privacy/PrivacyFixture.h"

namespace Lanmere::Corvane::Privacy {
namespace {

using Core::Internal::Initializer;
using Platform::Services::ConsentFormService;

class PrivacyManagerTest : public Tests::PrivacyFixture {
protected:
    // The post-consent phase's runs: each one marks the initializer.
    static bool PostPrivacyRan() { return Initializer::PostPrivacySystemsInitialized(); }
    static void InGermanyWithGoogle() {
        Tools::GeoLocation::SetAnswer({"DE", "", true}, true, true);
        // The remote value selects the form service, and the location makes its form apply. The
        // tests set both before Init, which starts loading the form.
        Remote("CRV_consent_manager", "google");
    }
    static void WithoutAds() {
        // The current data is copied before it is replaced, so AdsAvailable is the one setting
        // that changes.
        auto resources = std::make_unique<Core::ResourceData>(*Core::ResourceData::Instance());
        resources->AdsAvailable = false;
        Core::ResourceData::SetInstanceForTests(std::move(resources));
    }
};

TEST_F(PrivacyManagerTest, ARequestLongAfterInitStartsAtOnceAndAnEarlyOneWaitsAFrameAndAtMostUntilFiveSeconds) {
    PrivacyManager::Init();
    // With a hold that never ends, elapsed time is the one thing left that can let a request
    // through.
    PrivacyManager::SetLoaderHoldForTests([] { return true; });
    // Six frames of 1 s put the request 6 s after Init, beyond the limit of 5 s, so it has nothing
    // to wait for.
    StepFrames(6, 1.0);
    auto late = PrivacyManager::AskConsentAsync(false);
    EXPECT_FALSE(late.IsRunning()) << "the flow ran in the same frame";
    EXPECT_TRUE(PostPrivacyRan());

    // The second half needs a fresh start, since the time counts from Init. The fixture's
    // constructor ran once, so the scene and the connection listener are set up again by hand.
    ResetSdk();
    Restart();
    App().Scenes().Register("Loader", [] {});
    App().Start("Loader");
    Core::ConnectionListener::Init();
    PrivacyManager::Init();
    PrivacyManager::SetLoaderHoldForTests([] { return true; });
    StepFrames(60);  // 1 s after Init
    auto early = PrivacyManager::AskConsentAsync(false);
    EXPECT_TRUE(early.IsRunning());
    int frames = 0;
    // The cap keeps a request that never ends from hanging the test. It then fails on the frame
    // count.
    while (early.IsRunning() && frames < 1000) {
        Step();
        ++frames;
    }
    EXPECT_GE(frames, 1);
    // The request comes 1 s after Init, which leaves 5 - 1 = 4 s, or 240 frames. The margin of 2
    // allows for rounding in the summed frame times.
    EXPECT_NEAR(frames, 4 * 60, 2) << "the hold never ends, the wait does 5 s after Init";
}

TEST_F(PrivacyManagerTest, OnlyOneRequestRunsAndALaterStartUpRequestIsRefused) {
    PrivacyManager::Init();
    auto first = PrivacyManager::AskConsentAsync(false);
    // The second call is turned away while the first waits, and its routine ends without
    // disturbing the one that runs.
    auto second = PrivacyManager::AskConsentAsync(false);
    EXPECT_TRUE(first.IsRunning());
    EXPECT_FALSE(second.IsRunning()) << "the second ends at once";
    StepFrames(5);
    Settle();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(PostPrivacyRan());

    // The first request is over by now, so it is not a running flow that stops this one: a
    // start-up request is accepted once, and later ones have to be revisits.
    PrivacyManager::AskConsent(false);
    StepFrames(2);
    EXPECT_TRUE(Logged("AskConsent called with isRevisiting = false, but it's not the first request"));
    EXPECT_FALSE(PrivacyManager::ConsentFlowRunning());
}

TEST_F(PrivacyManagerTest, InGermanyTheFirstRequestShowsTheFormThenStartsThePostConsentPhaseOnce) {
    InGermanyWithGoogle();
    PrivacyManager::Init();
    EXPECT_TRUE(PrivacyManager::LoaderHoldRequired()) << "the form loads";
    // The form loads on the service's threads. Settle waits for them and then steps, so the result
    // is handled on the main thread.
    Settle();
    EXPECT_FALSE(PrivacyManager::LoaderHoldRequired()) << "loaded";
    auto request = PrivacyManager::AskConsentAsync(false);
    StepFrames(2);
    ASSERT_NE(ConsentFormService::ShownForm(), nullptr);
    // The post-consent phase must not begin while the form is still unanswered.
    EXPECT_FALSE(PostPrivacyRan());
    ConsentFormService::Answer(true);
    Settle();
    EXPECT_FALSE(request.IsRunning());
    EXPECT_TRUE(PostPrivacyRan());
    EXPECT_EQ(TCFManager::GetShowCount(), 1);
    EXPECT_EQ(GdprManager::PrivacyPanel(), nullptr) << "the California popup follows only NotNeeded";

    // The revisit opens the privacy-options form and leaves the post-consent phase alone.
    PrivacyManager::AskConsent(true);
    StepFrames(2);
    EXPECT_NE(ConsentFormService::ShownForm(), nullptr);
}

TEST_F(PrivacyManagerTest, InCaliforniaTheOwnPopupFollowsTheFormServicesNotNeeded) {
    Tools::GeoLocation::SetAnswer({"US", "CA", true}, true, true);
    PrivacyManager::Init();
    auto request = PrivacyManager::AskConsentAsync(false);
    StepFrames(3);
    // The California popup is reached through this status, so the form service has to answer first
    // even though its form does not apply.
    EXPECT_EQ(TCFManager::Status(), TCFStatus::NotNeeded);
    ASSERT_NE(GdprManager::PrivacyPanel(), nullptr);
    Internal::PrivacyViews::FindButton(*GdprManager::PrivacyPanel(), "PlayButton")->Press();
    StepFrames(2);
    EXPECT_FALSE(request.IsRunning());
    EXPECT_TRUE(PostPrivacyRan());

    // The answer stored a moment ago would keep a start-up request from opening the popup. A
    // revisit opens it regardless.
    PrivacyManager::AskConsent(true);  // revisit: the popup again
    StepFrames(2);
    EXPECT_NE(GdprManager::PrivacyPanel(), nullptr);
}

TEST_F(PrivacyManagerTest, WithoutAdsTheNoticeIsShownAndARevisitOpensThePrivacyPolicy) {
    WithoutAds();
    PrivacyManager::Init();
    auto request = PrivacyManager::AskConsentAsync(false);
    StepFrames(2);
    ASSERT_NE(PrivacyNoticeManager::InfoPopup(), nullptr);
    // Closing the notice from code ends the wait just as its button does.
    PrivacyNoticeManager::ClosePopup();
    StepFrames(2);
    EXPECT_FALSE(request.IsRunning());
    EXPECT_TRUE(PostPrivacyRan());
    PrivacyManager::AskConsent(true);
    StepFrames(2);
    // The list holds exactly one address, so the first request opened no page and the revisit
    // opened the policy once.
    EXPECT_EQ(Platform::Services::SystemBrowser::Opened(),
              (std::vector<std::string>{Core::CorvaneData::Instance()->PrivacyPolicy}));
}

TEST_F(PrivacyManagerTest, OfflineNothingHoldsTheLoaderAndTheProgressReAskRunsTheFlowAgain) {
    Platform::Engine::Network::SetInternetReachability(Platform::Engine::NetworkReachability::NotReachable);
    // The listener is reset and started again after each change of the network so that it reads
    // the new state.
    Core::ConnectionListener::ResetForTests();
    Core::ConnectionListener::Init();
    InGermanyWithGoogle();
    PrivacyManager::Init();
    EXPECT_EQ(PrivacyManager::RequiredProgress(), 5);
    EXPECT_FALSE(PrivacyManager::LoaderHoldRequired());
    auto request = PrivacyManager::AskConsentAsync(false);
    StepFrames(2);
    EXPECT_FALSE(request.IsRunning());
    // Offline, the form counts as failed and the request ends within two frames instead of waiting
    // for a connection.
    EXPECT_EQ(TCFManager::Status(), TCFStatus::FailedToLoad);

    Platform::Engine::Network::SetInternetReachability(Platform::Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Core::ConnectionListener::ResetForTests();
    Core::ConnectionListener::Init();
    // The required progress is 5, so 4 must start nothing and reaching 5 asks again. The log line
    // is there as soon as SetProgress returns.
    Core::UserData::SetProgress(4);
    EXPECT_FALSE(PrivacyManager::ConsentFlowRunning());
    Core::UserData::SetProgress(5);
    EXPECT_TRUE(Logged("Showing level based privacy consent"));
    StepFrames(2);
    // The form now has to load before it can be shown: frames start the flow, Settle brings in the
    // load, and the last frames show the form.
    Settle();
    StepFrames(2);
    EXPECT_NE(ConsentFormService::ShownForm(), nullptr) << "the form this time";
}

TEST_F(PrivacyManagerTest, TheLoaderSceneLeavingEarlySchedulesTheRequestUnlessOneStartsFirst) {
    PrivacyManager::Init();
    PrivacyManager::SetLoaderHoldForTests([] { return true; });
    StepFrames(120);  // 2 s
    App().Scenes().LoadScene("Menu");
    Step();
    EXPECT_FALSE(PrivacyManager::ConsentFlowRunning()) << "scheduled 3 s later";
    // The scene changed one frame ago, so this makes 179 frames of the 180 in 3 s and the request
    // is still to come. Four more pass the mark.
    StepFrames(178);
    EXPECT_FALSE(PrivacyManager::ConsentFlowRunning());
    StepFrames(4);
    // The flow may still be running or already be through after these few frames, and either shows
    // that the request was made.
    EXPECT_TRUE(PrivacyManager::ConsentFlowRunning() || PostPrivacyRan());

    ResetSdk();
    Restart();
    App().Scenes().Register("Loader", [] {});
    App().Scenes().Register("Menu", [] {});
    App().Start("Loader");
    PrivacyManager::Init();
    PrivacyManager::SetLoaderHoldForTests([] { return true; });
    StepFrames(120);
    App().Scenes().LoadScene("Menu");
    Step();
    // The hold is lifted so that the request below runs at once, well before the scheduled one is
    // due.
    PrivacyManager::SetLoaderHoldForTests([] { return false; });
    auto request = PrivacyManager::AskConsentAsync(false);  // cancels the scheduled one
    StepFrames(5);
    EXPECT_FALSE(request.IsRunning());
    ClearLog();
    // 300 frames are 5 s, past the 3 s at which the scheduled request would have come. Had it not
    // been cancelled, it would have been a second start-up request and left the refusal line in
    // the cleared log.
    StepFrames(300);
    EXPECT_FALSE(Logged("it's not the first request")) << "no second, automatic request";
}

}  // namespace
}  // namespace Lanmere::Corvane::Privacy
