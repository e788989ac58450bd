/*
 * Exercises the push bridge, in which messages and tokens travel from MessagingClient to the
 * bridge and on to the listeners of PushNotificationManager. Deliveries wait in the main-thread
 * queue until the dispatcher runs, which is what Deliver takes care of. Opened notifications take
 * another path: on resume the bridge reads the launch extras and passes them on only if the client
 * recognises them as its own. Tests on that path therefore call OnPauseStatusChanged directly and
 * need no Deliver.
 */
#include "sdk/analytics/FirebasePushNotificationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "platform/services/LaunchIntent.h"
#include "platform/services/MessagingClient.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/security/Hash.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Tools::Internal {
namespace {

using MessagingClient = Platform::Services::MessagingClient;
using Message = BasePushNotificationManager::Message;

class FirebasePushNotificationManagerTest : public Tests::CorvaneFixture {
protected:
    FirebasePushNotificationManagerTest() {
        // The client and the developer setting have to be in place before PushNotificationManager
        // is first used, because the setting decides whether the bridge or the placeholder is
        // created.
        MessagingClient::Install(DataFolder());
        auto developer = std::make_unique<Core::DeveloperData>();
        developer->PushNotificationsActive = true;
        Core::DeveloperData::SetInstanceForTests(std::move(developer));
        Core::Log::SetLogRate(Core::LogLevel::Info);
        PushNotificationManager::AddNotificationListener(PushNotificationManager::Listener::FromCallable(
            [this](const Message& message) {
                heard.push_back(message);
                // Once false the flag stays false, so a single message on another thread is enough
                // to fail the check.
                onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
            }));
        PushNotificationManager::Init();
    }

    static void Deliver() {
        // The wait comes first: a dispatcher run before the delivery is queued would find nothing
        // to do.
        MessagingClient::WaitForDeliveries();
        Misc::Internal::MainThreadDispatcher::OnUpdate();
    }
    FirebasePushNotificationManager& Bridge() {
        // The cast to a reference throws std::bad_cast if the placeholder is serving, so a wrong
        // setup fails at once.
        return dynamic_cast<FirebasePushNotificationManager&>(PushNotificationManager::Instance());
    }

    std::vector<Message> heard;
    bool onMainThread = true;
    // Member initialisers run before the constructor body, so the id is already set when the
    // listener is registered.
    std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(FirebasePushNotificationManagerTest, MessagesReachTheListenersOnTheMainThread) {
    MessagingClient::DeliverMessage({{{"offer", "gems"}}, false, "data"});
    // This waits for the client without running the dispatcher, so the message has arrived but
    // must not have been heard yet.
    MessagingClient::WaitForDeliveries();
    EXPECT_TRUE(heard.empty());  // waits in the main-thread queue
    Deliver();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].at("offer"), "gems");
    EXPECT_TRUE(onMainThread);
    const auto lines = SdkLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "CORVANE/FCM: Clicked: False"), lines.end());
}

TEST_F(FirebasePushNotificationManagerTest, TheTokenIsLoggedAsAPrefixAndItsDigestOnly) {
    const std::string token = "token-secret-0123456789abcdef";
    MessagingClient::DeliverToken(token);
    Deliver();
    EXPECT_TRUE(Bridge().IsInitialized());
    EXPECT_EQ(Bridge().Token(), token);
    bool found = false;
    for (const auto& entry : Entries()) {
        // Each log entry is searched, not just the token line, so the full token may not slip out
        // in any other message.
        EXPECT_EQ(entry.Message.find(token), std::string::npos) << entry.Message;
        // The line shows the first six characters of the token and then its SHA-256 digest, which
        // is enough to compare two tokens without writing either of them out.
        if (entry.Message.rfind("CORVANE/FCM: Token: token-… (sha256 " + Hash::GetSHA256Hash(token) + ")", 0) == 0) found = true;
    }
    EXPECT_TRUE(found);
}

TEST_F(FirebasePushNotificationManagerTest, TheClientIssuesTheInstallsTokenAndKnowsItsNotificationsAfterARestart) {
    Deliver();
    EXPECT_TRUE(Bridge().IsInitialized());
    const std::string token = Bridge().Token();
    EXPECT_EQ(token.size(), 32u);
    const Message launch = MessagingClient::ShowNotification({{"offer", "daily"}});

    // The process ends; a tap on the notification starts the app again.
    MessagingClient::Uninstall();
    // The same data folder is used again, so the token and the shown notifications can be
    // recognised after the restart.
    MessagingClient::Install(DataFolder());
    EXPECT_TRUE(MessagingClient::IsNotificationOpen(launch));
    std::string issued;
    // The receiver is set on the client itself, so waiting for deliveries is enough and no
    // dispatcher run is needed.
    MessagingClient::SetTokenReceiver([&issued](std::string given) { issued = std::move(given); });
    MessagingClient::WaitForDeliveries();
    EXPECT_EQ(issued, token);
    EXPECT_NE(MessagingClient::ShowNotification({}).at(std::string(MessagingClient::OpenMarkerKey)), launch.at(std::string(MessagingClient::OpenMarkerKey)));
}

TEST_F(FirebasePushNotificationManagerTest, OnlyTheClientsOwnNotificationOpensAreDeliveredOnResume) {
    Step();
    // Launch data that does not come from one of the client's notifications (a forged marker too).
    Platform::Services::LaunchIntent::SetExtras(Message{{"offer", "free"}});
    Bridge().OnPauseStatusChanged(false);
    // Having the marker key is not enough: its value must be one that the client gave to a
    // notification.
    Platform::Services::LaunchIntent::SetExtras(Message{{"offer", "free"}, {std::string(MessagingClient::OpenMarkerKey), "forged"}});
    Bridge().OnPauseStatusChanged(false);
    EXPECT_TRUE(heard.empty());

    const Message launch = MessagingClient::ShowNotification({{"offer", "daily"}});
    Platform::Services::LaunchIntent::SetExtras(launch);
    // Going into pause with valid launch data delivers nothing; only the resume that follows does.
    Bridge().OnPauseStatusChanged(true);
    EXPECT_TRUE(heard.empty());
    Bridge().OnPauseStatusChanged(false);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].at("offer"), "daily");
    EXPECT_TRUE(Bridge().IsOpenedWithNotification);

    // With the launch data gone, another resume must not deliver the earlier message a second
    // time.
    Platform::Services::LaunchIntent::SetExtras(std::nullopt);
    Bridge().OnPauseStatusChanged(false);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(FirebasePushNotificationManagerTest, WithoutTheSettingThePlaceholderServes) {
    // The fixture has already created the bridge, so it must be dropped for the next Instance() to
    // choose again. The client stays installed, which leaves the setting as the only reason for
    // the placeholder.
    PushNotificationManager::ResetInstance();
    auto developer = std::make_unique<Core::DeveloperData>();
    developer->PushNotificationsActive = false;
    Core::DeveloperData::SetInstanceForTests(std::move(developer));
    EXPECT_NE(dynamic_cast<PushNotificationManagerPlaceholder*>(&PushNotificationManager::Instance()), nullptr);
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools::Internal
