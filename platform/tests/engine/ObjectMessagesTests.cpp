/*
 * Sends messages to game objects by name and checks when and where they arrive. Send only queues a
 * message; the fixture's next Step finds the object and offers the message to its receiver, or
 * logs why it could not. Answerer writes down what it accepts, so the tests can compare the order
 * and number of deliveries.
 */
#include "platform/engine/ObjectMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tests/support/EngineFixture.h"

namespace Platform::Engine {
namespace {

// Answers "Ping" and "Pong" into a list shared with the test (it outlives the receiver).
class Answerer final : public Cloneable<Answerer>, public IMessageReceiver {
public:
    explicit Answerer(std::vector<std::string>* heard = nullptr) : heard_(heard) {}
    bool ReceiveMessage(std::string_view method, const std::string& message) override {
        // A false return marks the method as not handled, which is how "Unknown" ends in the
        // logged error.
        if (method != "Ping" && method != "Pong") return false;
        if (heard_ != nullptr) heard_->push_back(Name() + "." + std::string(method) + "(" + message + ")");
        return true;
    }

private:
    std::vector<std::string>* heard_;
};

using ObjectMessagesTest = Tests::EngineFixture;

TEST_F(ObjectMessagesTest, AMessageReachesTheActiveObjectOfThatNameAtTheNextFrame) {
    std::vector<std::string> heard;
    Step();
    // Shares its name with the active object below, so a lookup that ignored the active state
    // would show up in the list.
    GameObject& hidden = GameObject::Create("Receiver");
    hidden.AddComponent<Answerer>(&heard);
    hidden.SetActive(false);
    GameObject::Create("Receiver").AddComponent<Answerer>(&heard);
    GameObject::Create("Other").AddComponent<Answerer>(&heard);

    // From a plug-in's own thread, as a device's native side answers.
    std::thread sender([] { ObjectMessages::Send("Receiver", "Ping", "saved"); });
    // Joining first fixes the queue order: Ping is stored before Pong.
    sender.join();
    ObjectMessages::Send("Receiver", "Pong", "");
    EXPECT_TRUE(heard.empty()) << "nothing before the next frame";
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"Receiver.Ping(saved)", "Receiver.Pong()"})) << "once, to the active one, in order";
    Step();
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ObjectMessagesTest, AMissingObjectOrHandlerIsLoggedAndNothingElseHappens) {
    CaptureLog();
    Step();
    GameObject::Create("Receiver").AddComponent<Answerer>();
    ObjectMessages::Send("Nobody", "Ping", "");
    ObjectMessages::Send("Receiver", "Unknown", "");
    Step();
    EXPECT_TRUE(Logged(LogType::Warning, "SendMessage: no object named 'Nobody'"));
    EXPECT_TRUE(Logged(LogType::Error, "SendMessage: 'Unknown' has no receiver on 'Receiver'"));
    EXPECT_EQ(ObjectMessages::PendingCount(), 0u);
}

TEST_F(ObjectMessagesTest, WhatWaitsWhenTheApplicationEndsIsDropped) {
    // No Step follows, so the message is still waiting when Restart ends the application.
    ObjectMessages::Send("Receiver", "Ping", "");
    Restart();
    EXPECT_EQ(ObjectMessages::PendingCount(), 0u);
}

}  // namespace
}  // namespace Platform::Engine
