#include "sdk/analytics/FirebasePushNotificationManager.h"

#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"
#include "sdk/core/security/Hash.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/device/NativeData.h"

namespace Lanmere::Corvane::Tools::Internal {
namespace {

using Core::Log;
using Platform::Services::MessagingClient;
constexpr std::string_view kTag = "FCM";
constexpr std::size_t kShownTokenCharacters = 6;

// The bridge is created once and kept for the process by the facade; the client's callbacks reach it
// through the main-thread queue, where it is looked up again, so a reset facade is never touched.
FirebasePushNotificationManager* Current() {
    return dynamic_cast<FirebasePushNotificationManager*>(&PushNotificationManager::Instance());
}

}  // namespace

std::string FirebasePushNotificationManager::TokenLogText(std::string_view token) {
    return "Token: " + std::string(token.substr(0, kShownTokenCharacters)) + "… (sha256 " + Hash::GetSHA256Hash(token) + ")";
}

void FirebasePushNotificationManager::Init() {
    MessagingClient::SetTokenReceiver([](std::string token) {
        Misc::Internal::MainThreadDispatcher::Enqueue([token = std::move(token)]() mutable {
            if (auto* bridge = Current()) bridge->OnTokenReceived(std::move(token));
        });
    });
    MessagingClient::SetMessageReceiver([](MessagingClient::Message message) {
        Misc::Internal::MainThreadDispatcher::Enqueue([message = std::move(message)] {
            if (auto* bridge = Current()) bridge->OnMessageReceived(message);
        });
    });
    Core::AppPauseTracker::AddPersistentPauseStateChangedListener(
        Platform::Listener<void(bool)>::FromCallable([](bool paused) {
            if (auto* bridge = Current()) bridge->OnPauseStatusChanged(paused);
        }, "OnPauseStatusChanged"));
}

void FirebasePushNotificationManager::Subscribe(std::string_view topic) { MessagingClient::Subscribe(topic); }

void FirebasePushNotificationManager::Unsubscribe(std::string_view topic) { MessagingClient::Unsubscribe(topic); }

void FirebasePushNotificationManager::OnTokenReceived(std::string token) {
    token_ = std::move(token);
    isInitialized_ = true;
    Log::Info(kTag, [this] { return TokenLogText(token_); });
}

void FirebasePushNotificationManager::OnMessageReceived(const MessagingClient::Message& message) {
    Log::Info(kTag, [&message] {
        return std::string("Clicked: ") + (message.NotificationOpened ? "True" : "False") + "\nType: " + message.MessageType;
    });
    if (OnMessageReceiveEvent.IsNull()) return;
    SafeInvoke(OnMessageReceiveEvent, message.Data);
}

void FirebasePushNotificationManager::OnPauseStatusChanged(bool paused) {
    if (paused) return;
    const auto intent = NativeData::IntentData();
    if (!intent || OnMessageReceiveEvent.IsNull()) return;
    // Only the data of a tap on one of the client's own notifications is a message; any other launch
    // data (another app's intent, a deep link) is not handed on as one.
    if (!MessagingClient::IsNotificationOpen(*intent)) return;
    IsOpenedWithNotification = true;
    SafeInvoke(OnMessageReceiveEvent, *intent);
}

}  // namespace Lanmere::Corvane::Tools::Internal
