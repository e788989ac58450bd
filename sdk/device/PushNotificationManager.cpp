/*
 * Picks the push service at the first call that reaches Instance and forwards the facade's calls
 * to it. The choice is then kept, so a change of the developer settings has no effect on it until
 * ResetInstance. Listeners are stored in the service object itself.
 */
#include "sdk/device/PushNotificationManager.h"

#include "platform/runtime/TypeRegistry.h"
#include "platform/services/MessagingClient.h"
#include "sdk/core/config/DeveloperData.h"

namespace Lanmere::Corvane::Tools {
namespace {

std::unique_ptr<Internal::BasePushNotificationManager>& HeldPushNotificationManager() {
    static std::unique_ptr<Internal::BasePushNotificationManager> instance;
    return instance;
}

}  // namespace

Internal::BasePushNotificationManager& PushNotificationManager::Instance() {
    auto& instance = HeldPushNotificationManager();
    if (instance == nullptr) {
        const Core::DeveloperData* settings = Core::DeveloperData::Instance();
        if (Platform::Services::MessagingClient::IsPresent() && settings != nullptr && settings->PushNotificationsActive) {
            instance = Platform::TypeRegistry::Global().Create<Internal::BasePushNotificationManager>(BridgeTypeName);
        }
        // Covers both a bridge that was not wanted and a Create that gave null, so the dereference
        // below has an object in either case.
        if (instance == nullptr) instance = std::make_unique<Internal::PushNotificationManagerPlaceholder>();
    }
    return *instance;
}

void PushNotificationManager::Init() { Instance().Init(); }

void PushNotificationManager::AddNotificationListener(const Listener& listener) {
    Instance().OnMessageReceiveEvent += listener;
}

void PushNotificationManager::RemoveNotificationListener(const Listener& listener) {
    Instance().OnMessageReceiveEvent -= listener;
}

void PushNotificationManager::SubscribeToTopic(std::string_view topic) { Instance().Subscribe(topic); }

void PushNotificationManager::UnsubscribeFromTopic(std::string_view topic) { Instance().Unsubscribe(topic); }

// Drops the registered listeners along with the service; they must be added again to the next one.
void PushNotificationManager::ResetInstance() { HeldPushNotificationManager().reset(); }

}  // namespace Lanmere::Corvane::Tools
