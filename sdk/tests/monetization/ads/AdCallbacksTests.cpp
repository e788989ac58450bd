/*
 * Checks who hears an ad event, in what order and for how long. AdCallbacks keeps a scene-scoped
 * and a persistent list for each format and event; a scene unload empties the former. A loaded
 * rewarded or interstitial ad is also passed on to the rewarded interstitial load lists, while
 * dismissals stay within their own format. The listeners here append to one shared vector, so its
 * content shows the order across all lists.
 */
#include "sdk/monetization/ads/AdCallbacks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "sdk/core/logging/Log.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Monetization {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class AdCallbacksTest : public Tests::CorvaneFixture {
protected:
    AdCallbacksTest() {
        Core::Log::SetLogRate(Core::LogLevel::Info);
        // The scene has to be registered before the start; having it loaded lets a later LoadScene
        // cause an unload.
        App().Scenes().Register("Menu", [] {});
        App().Start("Menu");
    }
    // Writes the value as tenths cut to a whole number, so 1.5 is recorded as "name:15". The name
    // is captured by value because the listener outlives this call.
    AdCallbacks::EcpmListener Heard(std::string name) {
        return AdCallbacks::EcpmListener::FromCallable(
            [this, name](float value) { heard.push_back(name + ":" + std::to_string(static_cast<int>(value * 10))); });
    }
    AdCallbacks::Action Dismissed(std::string name) {
        return AdCallbacks::Action::FromCallable([this, name] { heard.push_back(name); });
    }
    std::vector<std::string> heard;
};

// Listeners are added in the reverse of the expected order, which shows that the order comes from
// the lists: the format's own before the rewarded interstitial ones, and in each pair the
// scene-scoped before the persistent.
TEST_F(AdCallbacksTest, LoadsReachTheirOwnAndTheRewardedInterstitialListsInOrderWithOneValue) {
    AdCallbacks::AddPersistentRewardedInterAdLoadListener(Heard("ri-persistent"));
    AdCallbacks::AddRewardedInterAdLoadListener(Heard("ri"));
    AdCallbacks::AddPersistentRewardedAdLoadListener(Heard("rewarded-persistent"));
    AdCallbacks::AddRewardedAdLoadListener(Heard("rewarded"));
    AdCallbacks::AddPersistentInterstitialAdLoadListener(Heard("inter-persistent"));
    AdCallbacks::NotifyRewardedAdLoaded(1.5f);
    EXPECT_THAT(heard, ElementsAre("rewarded:15", "rewarded-persistent:15", "ri:15", "ri-persistent:15"));
    heard.clear();
    AdCallbacks::NotifyInterstitialAdLoaded(0.2f);
    // No scene-scoped interstitial listener was added, so the persistent one comes first.
    EXPECT_THAT(heard, ElementsAre("inter-persistent:2", "ri:2", "ri-persistent:2"));
}

TEST_F(AdCallbacksTest, ASceneUnloadEmptiesOnlyTheSceneScopedLists) {
    AdCallbacks::AddRewardedAdLoadListener(Heard("rewarded"));
    AdCallbacks::AddPersistentRewardedAdLoadListener(Heard("rewarded-persistent"));
    AdCallbacks::AddInterstitialAdDismissedListener(Dismissed("inter-dismissed"));
    AdCallbacks::AddPersistentInterstitialAdDismissedListener(Dismissed("inter-dismissed-persistent"));
    AdCallbacks::AddRewardedAdDismissedListener(Dismissed("rewarded-dismissed"));
    App().Scenes().LoadScene("Menu");
    // The load takes effect in the next frame; without this step the scene-scoped lists would
    // still be filled.
    Step();
    AdCallbacks::NotifyRewardedAdLoaded(1);
    AdCallbacks::NotifyInterstitialAdDismissed();
    AdCallbacks::NotifyRewardedAdDismissed();
    // The rewarded dismissal had a scene-scoped listener only, so raising it leaves no trace.
    EXPECT_THAT(heard, ElementsAre("rewarded-persistent:10", "inter-dismissed-persistent"));
}

TEST_F(AdCallbacksTest, AFailingListenerStopsNothingAndTheRewardedInterstitialDismissalsAreNeverRaised) {
    // The second argument names the listener in the error line. It is added first, so that the
    // listeners after it and the following list prove that the event went on.
    AdCallbacks::AddPersistentRewardedAdLoadListener(
        AdCallbacks::EcpmListener::FromCallable([](float) { throw std::runtime_error("listener fault"); }, "Faulty"));
    AdCallbacks::AddPersistentRewardedAdLoadListener(Heard("after"));
    AdCallbacks::AddPersistentRewardedInterAdLoadListener(Heard("next-list"));
    AdCallbacks::AddPersistentRewardedInterAdDismissedListener(Dismissed("ri-dismissed-persistent"));
    AdCallbacks::AddRewardedInterAdDismissedListener(Dismissed("ri-dismissed"));
    AdCallbacks::AddPersistentRewardedAdDismissedListener(Dismissed("rewarded-dismissed-persistent"));
    // Held in a variable because the removal below needs the same listener.
    const auto twice = Dismissed("twice");
    AdCallbacks::AddPersistentInterstitialAdDismissedListener(twice);
    AdCallbacks::AddPersistentInterstitialAdDismissedListener(twice);
    AdCallbacks::NotifyRewardedAdLoaded(3);
    AdCallbacks::NotifyRewardedAdDismissed();
    AdCallbacks::NotifyInterstitialAdDismissed();
    // Takes out one of the two entries, not both.
    AdCallbacks::RemovePersistentInterstitialAdDismissedListener(twice);
    AdCallbacks::NotifyInterstitialAdDismissed();
    // "twice" is heard two times while it is listed twice and once more after the removal, three
    // in all. Neither "ri-dismissed" listener appears.
    EXPECT_THAT(heard, ElementsAre("after:30", "next-list:30", "rewarded-dismissed-persistent", "twice", "twice", "twice"));
    EXPECT_THAT(SdkLines(Platform::Engine::LogType::Error), Contains("CORVANE/EXEC: Faulty method is broken."));
}

}  // namespace
}  // namespace Lanmere::Corvane::Monetization
