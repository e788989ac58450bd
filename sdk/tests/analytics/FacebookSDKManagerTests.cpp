/*
 * Drives the Facebook bridge through the FacebookSDK facade against a SocialClient whose login and
 * graph answers the tests choose. A login ends in a callback, the id kept in UserData and a
 * facebook_login event, which the placeholder analytics manager holds for inspection. The event's
 * status is 1 for a login made by the client, 0 for one answered from the stored id and -1 for a
 * failed one. The count of login requests shows whether the client was asked at all.
 */
#include "sdk/analytics/FacebookSDKManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/services/SocialClient.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/user/UserData.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Data {
namespace {

using SocialClient = Platform::Services::SocialClient;
using GameData::EventParam;
using GameData::FacebookSDK;
using GameData::Internal::AnalyticsManagerPlaceholder;

class FacebookSDKManagerTest : public Tests::CorvaneFixture {
protected:
    // The client initialised, as the start-up's post-consent phase leaves it.
    FacebookSDKManagerTest() {
        // The client has to be installed before Init, because a newly installed client that was
        // not initialised makes Login throw, as the last test shows.
        SocialClient::Install(DataFolder());
        Step();
        FacebookSDK::Init();
    }

    // The index counts from 0 in the order of logging; a missing event makes at() throw instead of
    // reading past the end.
    static std::vector<EventParam> LoginEvent(std::size_t index) {
        return *AnalyticsManagerPlaceholder::Current()->EventsNamed("facebook_login").at(index).Parameters;
    }
    static std::optional<std::string> Login() {
        // The starting text tells a callback that never ran from one that answered with an empty
        // id. The callback writes to a local variable, so this helper relies on the answer coming
        // before Login returns.
        std::optional<std::string> answered = "not called";
        FacebookSDK::Login([&answered](const std::optional<std::string>& id) { answered = id; });
        return answered;
    }
};

TEST_F(FacebookSDKManagerTest, AStoredIdAnswersOnlyWhileTheClientHoldsALiveLoginOfIt) {
    ASSERT_NE(dynamic_cast<FacebookSDKManager*>(&FacebookSDK::Instance()), nullptr);
    EXPECT_EQ(Login(), "social-user-1");
    EXPECT_EQ(SocialClient::LoginRequests(), 1);
    EXPECT_EQ(Core::UserData::GetFBID(), "social-user-1");
    EXPECT_EQ(LoginEvent(0), (std::vector<EventParam>{EventParam("status", 1), EventParam("id", "social-user-1")}));

    EXPECT_EQ(Login(), "social-user-1");  // answered from the stored id: the token is live
    EXPECT_EQ(SocialClient::LoginRequests(), 1);
    EXPECT_EQ(LoginEvent(1), (std::vector<EventParam>{EventParam("status", 0), EventParam("id", "social-user-1")}));

    // A stored id without a live token of that user (expired, or copied in) is no login.
    SocialClient::ExpireToken();
    // The new answer differs from the stored id, so a reply wrongly taken from the store would
    // show.
    SocialClient::SetLoginAnswer("social-user-2");
    EXPECT_EQ(Login(), "social-user-2");
    EXPECT_EQ(SocialClient::LoginRequests(), 2);
    // The token is live again but belongs to social-user-2, so the mismatch alone forces the third
    // request.
    Core::UserData::SetFBID("someone-else");
    EXPECT_EQ(Login(), "social-user-2");
    EXPECT_EQ(SocialClient::LoginRequests(), 3);
}

TEST_F(FacebookSDKManagerTest, AFailedLoginClearsTheIdAndLogoutMakesTheNextLoginAskAgain) {
    EXPECT_EQ(Login(), "social-user-1");
    bool loggedOut = false;
    FacebookSDK::Logout([&loggedOut] { loggedOut = true; });
    EXPECT_TRUE(loggedOut);
    EXPECT_EQ(Core::UserData::GetFBID(), "");
    // The event still carries the id although UserData is already empty, so the id has to be read
    // before it is cleared.
    EXPECT_EQ(*AnalyticsManagerPlaceholder::Current()->EventsNamed("facebook_logout")[0].Parameters,
              (std::vector<EventParam>{EventParam("id", "social-user-1")}));

    SocialClient::SetLoginAnswer(std::nullopt);
    // A failed login reaches the caller as an empty string, not as an absent value.
    EXPECT_EQ(Login(), "");
    EXPECT_EQ(SocialClient::LoginRequests(), 2);
    EXPECT_EQ(LoginEvent(1), (std::vector<EventParam>{EventParam("status", -1), EventParam("id", "")}));
}

TEST_F(FacebookSDKManagerTest, InitActivatesTheAppAndTheClientsInterfacePausesTheGame) {
    FacebookSDK::Init();
    EXPECT_TRUE(FacebookSDK::IsInitialized());
    SocialClient::ShowInterface(true);
    EXPECT_EQ(App().TimeScale(), 0.0);
    SocialClient::ShowInterface(false);
    EXPECT_EQ(App().TimeScale(), 1.0);

    FacebookSDK::LogAdImpression(0.002f);
    FacebookSDK::LogIAPEvent("gems", 1.0f, "USD");
    // The last line is still the ad impression although LogIAPEvent ran after it, so that call
    // adds no line of its own. The value shows the digits of 0.002f widened to double, and only
    // the start of the line is compared.
    const auto lines = SocialClient::Record().Lines();
    EXPECT_EQ(lines.back().rfind(R"({"call":"app_event","name":"AdImpression","value_to_sum":0.00200000009499490)", 0), 0u);
    EXPECT_NE(lines.back().find(R"("parameters":{"fb_currency":"USD"})"), std::string::npos);
}

TEST_F(FacebookSDKManagerTest, TheFriendListIsReadFromTheAnswersData) {
    EXPECT_EQ(Login(), "social-user-1");
    SocialClient::SetGraphAnswer("/me/friends", {R"({"data":[{"Id":"1","Name":"Ann"},{"Id":"2","Name":"Bo"}]})", {}});
    // The pointer starts out null so that the assertion can tell whether the callback ran.
    std::shared_ptr<std::vector<GameData::FacebookFriendData>> friends;
    FacebookSDK::GetFriendList([&friends](const auto& list) { friends = list; });
    ASSERT_NE(friends, nullptr);
    ASSERT_EQ(friends->size(), 2u);
    EXPECT_EQ((*friends)[1].Name, "Bo");
}

TEST_F(FacebookSDKManagerTest, ALoginBeforeInitFailsAndTheFriendListNeedsALogin) {
    Core::Log::SetLogRate(Core::LogLevel::Error);
    std::size_t answers = 0;
    FacebookSDK::GetFriendList([&answers](const auto& list) {
        ++answers;
        EXPECT_TRUE(list->empty());
    });
    EXPECT_EQ(answers, 2u);  // the error answer, then the list itself
    const auto errors = SdkLines(Platform::Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("CORVANE/FB: Failed to get friend list: no logged-in user", 0), 0u) << errors[0];

    // The new client has not seen the Init of the fixture, so Login must throw before any request
    // goes out.
    SocialClient::Uninstall();
    SocialClient::Install(DataFolder());
    EXPECT_THROW(Login(), std::logic_error);
    EXPECT_EQ(SocialClient::LoginRequests(), 0);
}

}  // namespace
}  // namespace Lanmere::Corvane::Data
