#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/Listener.h"

namespace Lanmere::Corvane::Tools {

namespace Internal {

// The service object behind the push-messaging facade: the messaging bridge when the build has it,
// the platform's messaging client is present and the developer settings switch push on; else the
// placeholder, whose operations do nothing.
class BasePushNotificationManager {
public:
    using Message = std::map<std::string, std::string>;

    virtual ~BasePushNotificationManager() = default;

    virtual void Init() = 0;
    virtual void Subscribe(std::string_view topic) = 0;
    virtual void Unsubscribe(std::string_view topic) = 0;

    Platform::ListenerList<void(const Message&)> OnMessageReceiveEvent;
    bool IsOpenedWithNotification = false;
};

class PushNotificationManagerPlaceholder final : public BasePushNotificationManager {
public:
    void Init() override {}
    void Subscribe(std::string_view) override {}
    void Unsubscribe(std::string_view) override {}
};

}  // namespace Internal

// The SDK's push-messaging facade. Main thread.
class PushNotificationManager {
public:
    PushNotificationManager() = delete;

    using Listener = Platform::Listener<void(const Internal::BasePushNotificationManager::Message&)>;

    static constexpr std::string_view BridgeTypeName = "Lanmere.Corvane.Tools.Internal.FirebasePushNotificationManager";

    static Internal::BasePushNotificationManager& Instance();
    static void Init();
    static void AddNotificationListener(const Listener& listener);
    static void RemoveNotificationListener(const Listener& listener);
    static void SubscribeToTopic(std::string_view topic);
    static void UnsubscribeFromTopic(std::string_view topic);

    static void ResetInstance();
};

}  // namespace Lanmere::Corvane::Tools
