#pragma once

#include <string>
#include <string_view>

#include "platform/services/MessagingClient.h"
#include "sdk/device/PushNotificationManager.h"

namespace Lanmere::Corvane::Tools::Internal {

// The push-messaging bridge to the cloud platform's messaging service. Keeps the device's push token
// (the log shows only its first characters and its SHA-256, never the token), and hands the data of
// every received message to the facade's listeners on the main thread (the client delivers on its own
// thread; each delivery is posted to the main-thread queue). On a return to the foreground it hands
// on the launch data of a tapped notification, but only data that carries the messaging client's own
// marker of a notification it showed; other launch data is never taken for a message.
class FirebasePushNotificationManager final : public BasePushNotificationManager {
public:
    FirebasePushNotificationManager() = default;

    void Init() override;
    void Subscribe(std::string_view topic) override;
    void Unsubscribe(std::string_view topic) override;

    bool IsInitialized() const { return isInitialized_; }
    const std::string& Token() const { return token_; }

    // Main thread.
    void OnTokenReceived(std::string token);
    void OnMessageReceived(const Platform::Services::MessagingClient::Message& message);
    void OnPauseStatusChanged(bool paused);

    // "Token: " + the first 6 characters + "… (sha256 " + the digest + ")".
    static std::string TokenLogText(std::string_view token);

private:
    bool isInitialized_ = false;
    std::string token_;
};

}  // namespace Lanmere::Corvane::Tools::Internal
