/*
 * Deliveries go through one queue drained by a worker thread that Deliver starts on demand and
 * that ends once the queue is empty. Public methods write their record line and queue a closure;
 * the closure looks up the current receiver under the lock and calls it with the lock released.
 * One mutex guards the whole shared state, and no code here holds it while running a receiver,
 * touching a file or writing the record. Install restores the shown ids from disk before the
 * counter is set, so new ids don't collide with older ones. Uninstall first drains the queue, then
 * clears the state.
 */
#include "platform/services/MessagingClient.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "platform/engine/Files.h"

namespace Platform::Services {
namespace {

constexpr std::string_view kTokenFile = "messaging_token";
constexpr std::string_view kShownFile = "messaging_notifications";
constexpr std::string_view kIdPrefix = "notification-";

// Every field is read and written under the mutex. The worker is at most one thread: a new one is
// started just when delivering is false.
struct MessagingClientState {
    std::mutex mutex;
    std::optional<std::filesystem::path> folder;  // set while installed
    std::function<void(std::string)> tokenReceiver;
    std::function<void(MessagingClient::Message)> messageReceiver;
    std::set<std::string> shown;
    int nextId = 1;
    // The client's delivery thread: runs the deliveries one after another, then ends.
    std::deque<std::function<void()>> deliveries;
    // True from the moment a worker is started until it finds the queue empty, so also while a
    // receiver is running.
    bool delivering = false;
    std::condition_variable idle;
    std::jthread worker;
};

MessagingClientState& TheMessagingClientState() {
    static MessagingClientState state;
    return state;
}

// Body of the worker thread. It takes one delivery at a time, which keeps them in the order
// queued.
void RunDeliveries() {
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard lock(TheMessagingClientState().mutex);
            if (TheMessagingClientState().deliveries.empty()) {
                // Cleared under the same lock that saw the empty queue. Otherwise Deliver could
                // push work in between, see delivering still true and start no worker, leaving
                // that work in the queue.
                TheMessagingClientState().delivering = false;
                TheMessagingClientState().idle.notify_all();
                return;
            }
            work = std::move(TheMessagingClientState().deliveries.front());
            TheMessagingClientState().deliveries.pop_front();
        }
        // Runs unlocked, so a receiver may call back into the client, for example to deliver
        // another message.
        work();
    }
}

// Queues the work and starts a worker if none is draining the queue. Called from a receiver, it
// takes the early return because delivering is still true, so the worker never tries to join
// itself.
void Deliver(std::function<void()> work) {
    std::jthread finished;
    {
        std::lock_guard lock(TheMessagingClientState().mutex);
        TheMessagingClientState().deliveries.push_back(std::move(work));
        if (TheMessagingClientState().delivering) return;
        TheMessagingClientState().delivering = true;
        // The previous worker has left its loop but its thread object is still joinable. It is
        // moved out here so that the join happens after the lock is released.
        finished = std::move(TheMessagingClientState().worker);
        TheMessagingClientState().worker = std::jthread(&RunDeliveries);
    }
    if (finished.joinable()) finished.join();  // it had run out of work
}

std::string DataJson(const MessagingClient::TextMap& data) {
    std::string json = "{";
    for (const auto& [key, value] : data) {
        // A size above 1 means a member already follows the opening brace, so a comma is due.
        if (json.size() > 1) json += ',';
        json += JsonLine::Quote(key) + ":" + JsonLine::Quote(value);
    }
    return json + "}";
}

// The ids of the notifications shown on this install, one a line.
std::set<std::string> ReadShown(const std::filesystem::path& folder) {
    std::set<std::string> shown;
    const auto text = Engine::Files::ReadAllText(folder / kShownFile);
    if (!text) return shown;
    std::size_t start = 0;
    while (start < text->size()) {
        // With no further newline, find gives npos and min turns it into the text's end, so a last
        // line without a newline counts too. For "a\n\nb" the loop inserts "a" (0 to 1), skips the
        // empty line at 2, inserts "b" (3 to 4) and stops with start at 5.
        const std::size_t end = std::min(text->find('\n', start), text->size());
        if (end > start) shown.insert(text->substr(start, end - start));
        start = end + 1;
    }
    return shown;
}

// Takes the highest number, not the last id of the set, because the set sorts as text:
// "notification-10" comes before "notification-9", and the two together give 11. Ids without the
// prefix are ignored, and an empty set gives 1.
int NextIdAfter(const std::set<std::string>& shown) {
    int next = 1;
    for (const std::string& id : shown) {
        if (id.rfind(kIdPrefix, 0) != 0) continue;
        const int number = std::atoi(id.c_str() + kIdPrefix.size());
        next = std::max(next, number + 1);
    }
    return next;
}

}  // namespace

ServiceRecord& MessagingClient::Record() {
    static ServiceRecord record("messaging.jsonl");
    return record;
}

void MessagingClient::Install(const std::filesystem::path& dataFolder) {
    std::set<std::string> shown = ReadShown(dataFolder);
    {
        std::lock_guard lock(TheMessagingClientState().mutex);
        TheMessagingClientState().folder = dataFolder;
        // Has to come before the move on the next line, which empties the local set of its ids.
        TheMessagingClientState().nextId = NextIdAfter(shown);
        TheMessagingClientState().shown = std::move(shown);
    }
    Record().Open(dataFolder);
}

void MessagingClient::Uninstall() {
    // Waits before the receivers are cleared, so deliveries already queued still reach them. For
    // the same reason Uninstall must not be called from a receiver: the wait would be for that
    // very receiver to return.
    WaitForDeliveries();
    {
        std::lock_guard lock(TheMessagingClientState().mutex);
        TheMessagingClientState().folder.reset();
        TheMessagingClientState().tokenReceiver = nullptr;
        TheMessagingClientState().messageReceiver = nullptr;
        // Clears the ids in memory; the file stays, and the next Install on the same folder reads
        // them back.
        TheMessagingClientState().shown.clear();
        TheMessagingClientState().nextId = 1;
    }
    Record().Open(std::nullopt);
}

bool MessagingClient::IsPresent() {
    std::lock_guard lock(TheMessagingClientState().mutex);
    return TheMessagingClientState().folder.has_value();
}

// An empty receiver just clears the old one. A token is delivered when a receiver is given and the
// client is installed.
void MessagingClient::SetTokenReceiver(std::function<void(std::string)> receiver) {
    std::optional<std::filesystem::path> folder;
    {
        std::lock_guard lock(TheMessagingClientState().mutex);
        TheMessagingClientState().tokenReceiver = std::move(receiver);
        if (TheMessagingClientState().tokenReceiver) folder = TheMessagingClientState().folder;
    }
    // Done after the lock is released, since queuing the token takes the same mutex, which is not
    // recursive.
    if (folder) DeliverToken(KeptIdentifier(*folder / kTokenFile));
}

void MessagingClient::SetMessageReceiver(std::function<void(Message)> receiver) {
    std::lock_guard lock(TheMessagingClientState().mutex);
    TheMessagingClientState().messageReceiver = std::move(receiver);
}

void MessagingClient::Subscribe(std::string_view topic) { Record().Write(JsonLine("subscribe").Text("topic", topic)); }

void MessagingClient::Unsubscribe(std::string_view topic) {
    Record().Write(JsonLine("unsubscribe").Text("topic", topic));
}

// The marker key alone is not enough: its value must be an id in the shown set, so data with an
// unknown id gives false.
bool MessagingClient::IsNotificationOpen(const TextMap& launchData) {
    const auto marker = launchData.find(std::string(OpenMarkerKey));
    if (marker == launchData.end()) return false;
    std::lock_guard lock(TheMessagingClientState().mutex);
    return TheMessagingClientState().shown.count(marker->second) > 0;
}

void MessagingClient::DeliverToken(std::string token) {
    Record().Write(JsonLine("token_delivered"));
    Deliver([token = std::move(token)] {
        std::function<void(std::string)> receiver;
        {
            std::lock_guard lock(TheMessagingClientState().mutex);
            // Looked up when the delivery runs, not when it is queued, so a receiver set or
            // replaced in the meantime gets the token. With none set by then, the token is
            // dropped.
            receiver = TheMessagingClientState().tokenReceiver;
        }
        if (receiver) receiver(token);
    });
}

void MessagingClient::DeliverMessage(Message message) {
    Record().Write(JsonLine("message_delivered")
                       .Raw("data", DataJson(message.Data))
                       .Boolean("opened", message.NotificationOpened)
                       .Text("type", message.MessageType));
    // The lambda is mutable so that the captured message can be moved into the receiver; each
    // queued delivery runs once.
    Deliver([message = std::move(message)]() mutable {
        std::function<void(Message)> receiver;
        {
            std::lock_guard lock(TheMessagingClientState().mutex);
            receiver = TheMessagingClientState().messageReceiver;
        }
        if (receiver) receiver(std::move(message));
    });
}

MessagingClient::TextMap MessagingClient::ShowNotification(TextMap data) {
    std::string id;
    std::string kept;
    std::optional<std::filesystem::path> folder;
    {
        std::lock_guard lock(TheMessagingClientState().mutex);
        id = std::string(kIdPrefix) + std::to_string(TheMessagingClientState().nextId++);
        TheMessagingClientState().shown.insert(id);
        folder = TheMessagingClientState().folder;
        // The file is rewritten whole from the set, one id a line, in the form ReadShown expects.
        for (const std::string& shown : TheMessagingClientState().shown) kept += shown + '\n';
    }
    if (folder) Engine::Files::WriteAllText(*folder / kShownFile, kept);
    Record().Write(JsonLine("notification_shown").Text("id", id).Raw("data", DataJson(data)));
    // Added after the record line is written, so the recorded data is what the caller passed. A
    // marker already in the data is overwritten.
    data[std::string(OpenMarkerKey)] = id;
    return data;
}

// Blocks until the queue is drained, then joins the finished thread. The thread object is taken
// under the lock, so a Deliver running at the same time can't join it as well.
void MessagingClient::WaitForDeliveries() {
    std::jthread finished;
    {
        std::unique_lock lock(TheMessagingClientState().mutex);
        TheMessagingClientState().idle.wait(lock, [] { return !TheMessagingClientState().delivering; });
        finished = std::move(TheMessagingClientState().worker);
    }
    if (finished.joinable()) finished.join();
}

}  // namespace Platform::Services
