#include "platform/services/MessagingClient.h"

#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace Platform::Services {
namespace {

struct State {
    std::mutex mutex;
    bool present = false;
    std::function<void(std::string)> tokenReceiver;
    std::function<void(MessagingClient::Message)> messageReceiver;
    std::set<std::string> shown;
    int nextId = 1;
    std::vector<std::thread> delivering;
};

State& S() {
    static State state;
    return state;
}

void Deliver(std::function<void()> work) {
    std::lock_guard lock(S().mutex);
    S().delivering.emplace_back(std::move(work));
}

std::string DataJson(const MessagingClient::TextMap& data) {
    std::string json = "{";
    for (const auto& [key, value] : data) {
        if (json.size() > 1) json += ',';
        json += JsonLine::Quote(key) + ":" + JsonLine::Quote(value);
    }
    return json + "}";
}

}  // namespace

ServiceRecord& MessagingClient::Record() {
    static ServiceRecord record("messaging.jsonl");
    return record;
}

void MessagingClient::Install(const std::filesystem::path& dataFolder) {
    {
        std::lock_guard lock(S().mutex);
        S().present = true;
    }
    Record().Open(dataFolder);
}

void MessagingClient::Uninstall() {
    WaitForDeliveries();
    {
        std::lock_guard lock(S().mutex);
        S().present = false;
        S().tokenReceiver = nullptr;
        S().messageReceiver = nullptr;
        S().shown.clear();
    }
    Record().Open(std::nullopt);
}

bool MessagingClient::IsPresent() {
    std::lock_guard lock(S().mutex);
    return S().present;
}

void MessagingClient::SetTokenReceiver(std::function<void(std::string)> receiver) {
    std::lock_guard lock(S().mutex);
    S().tokenReceiver = std::move(receiver);
}

void MessagingClient::SetMessageReceiver(std::function<void(Message)> receiver) {
    std::lock_guard lock(S().mutex);
    S().messageReceiver = std::move(receiver);
}

void MessagingClient::Subscribe(std::string_view topic) { Record().Write(JsonLine("subscribe").Text("topic", topic)); }

void MessagingClient::Unsubscribe(std::string_view topic) {
    Record().Write(JsonLine("unsubscribe").Text("topic", topic));
}

bool MessagingClient::IsNotificationOpen(const TextMap& launchData) {
    const auto marker = launchData.find(std::string(OpenMarkerKey));
    if (marker == launchData.end()) return false;
    std::lock_guard lock(S().mutex);
    return S().shown.count(marker->second) > 0;
}

void MessagingClient::DeliverToken(std::string token) {
    Record().Write(JsonLine("token_delivered"));
    Deliver([token = std::move(token)] {
        std::function<void(std::string)> receiver;
        {
            std::lock_guard lock(S().mutex);
            receiver = S().tokenReceiver;
        }
        if (receiver) receiver(token);
    });
}

void MessagingClient::DeliverMessage(Message message) {
    Record().Write(JsonLine("message_delivered")
                       .Raw("data", DataJson(message.Data))
                       .Boolean("opened", message.NotificationOpened)
                       .Text("type", message.MessageType));
    Deliver([message = std::move(message)]() mutable {
        std::function<void(Message)> receiver;
        {
            std::lock_guard lock(S().mutex);
            receiver = S().messageReceiver;
        }
        if (receiver) receiver(std::move(message));
    });
}

MessagingClient::TextMap MessagingClient::ShowNotification(TextMap data) {
    std::string id;
    {
        std::lock_guard lock(S().mutex);
        id = "notification-" + std::to_string(S().nextId++);
        S().shown.insert(id);
    }
    Record().Write(JsonLine("notification_shown").Text("id", id).Raw("data", DataJson(data)));
    data[std::string(OpenMarkerKey)] = id;
    return data;
}

void MessagingClient::WaitForDeliveries() {
    for (;;) {
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(S().mutex);
            threads.swap(S().delivering);
        }
        if (threads.empty()) return;
        for (auto& thread : threads) thread.join();
    }
}

}  // namespace Platform::Services
