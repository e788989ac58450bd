#pragma once

// Stand-in for the client of a cloud platform's push-messaging service. Nothing leaves the machine:
// topic requests and what the client delivers are written to "messaging.jsonl" in the data folder.
//
// Like the real client it delivers the device's push token and received messages on a thread of its
// own, one after another in the order given; receivers bring them to their own thread. The token is
// made once for the install and kept in "messaging_token" in the data folder; it is delivered as soon
// as a token receiver is set. A notification it shows carries its own marker in the data the app is
// opened with when the player taps it: the key OpenMarkerKey holding the id of a notification this
// client showed. The ids are kept in "messaging_notifications" in the data folder, so that a tap
// that starts the app again is still known. IsNotificationOpen tells such data from any other
// launch data.
//
// What tests can set: DeliverToken (a new token) and DeliverMessage (answered on the client's
// thread), ShowNotification (the client shows one and gives the launch data a tap on it would
// bring), Install/Uninstall, WaitForDeliveries. Record() gives the lines written.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/ServiceRecord.h"

namespace Platform::Services {

class MessagingClient {
public:
    MessagingClient() = delete;

    using TextMap = std::map<std::string, std::string>;

    struct Message {
        TextMap Data;
        bool NotificationOpened = false;
        std::string MessageType;
    };

    static constexpr std::string_view OpenMarkerKey = "messaging.opened_notification_id";

    static void Install(const std::filesystem::path& dataFolder);
    static void Uninstall();
    static bool IsPresent();

    // Sets the receiver and delivers the install's token to it.
    static void SetTokenReceiver(std::function<void(std::string)> receiver);
    static void SetMessageReceiver(std::function<void(Message)> receiver);
    static void Subscribe(std::string_view topic);
    static void Unsubscribe(std::string_view topic);
    // Whether launch data came from a tap on a notification this client showed.
    static bool IsNotificationOpen(const TextMap& launchData);

    // Tests.
    static void DeliverToken(std::string token);
    static void DeliverMessage(Message message);
    // Shows a notification with the data; returns the launch data of a tap on it.
    static TextMap ShowNotification(TextMap data);
    static void WaitForDeliveries();
    static ServiceRecord& Record();
};

}  // namespace Platform::Services
