/*
 * Carries messages from any thread to named scene objects on the main thread. Send appends under a
 * lock, and DeliverPending takes the whole queue at once and hands out each message in order. A
 * failing handler is logged and does not stop the other receivers or the messages behind it.
 */
#include "platform/engine/ObjectMessages.h"

#include <deque>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"

namespace Platform::Engine {
namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string text;
};

// Shared by the sender threads and the main thread, hence the lock; delivery takes the batch out
// first so that a handler may send again (delivered the frame after). Made on first use.
struct Queue {
    std::mutex mutex;
    std::deque<Message> messages;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

void Deliver(const Message& message) {
    GameObject* target = nullptr;
    for (IMessageReceiver* receiver : FindObjectsOfType<IMessageReceiver>()) {
        // The receiver interface is not itself a component, so the cast crosses over to the
        // object's component side to reach its name.
        auto* component = dynamic_cast<Component*>(receiver);
        if (component != nullptr && component->Name() == message.objectName) {
            target = &component->GetGameObject();
            break;
        }
    }
    if (target == nullptr) {
        LogConsole::Warning("SendMessage: no object named '" + message.objectName + "'");
        return;
    }
    bool handled = false;
    for (IMessageReceiver* receiver : target->GetComponents<IMessageReceiver>()) {
        try {
            // The call stands before `|| handled` on purpose: the other way round, the first
            // success would keep later receivers from being called.
            handled = receiver->ReceiveMessage(message.method, message.text) || handled;
        } catch (...) {
            // A handler that throws did exist, so the "has no receiver" error must not follow its
            // exception in the log.
            handled = true;
            LogConsole::Exception(std::current_exception());
        }
    }
    if (!handled) LogConsole::Error("SendMessage: '" + message.method + "' has no receiver on '" + message.objectName + "'");
}

}  // namespace

void ObjectMessages::Send(std::string objectName, std::string method, std::string message) {
    const std::lock_guard lock(TheQueue().mutex);
    TheQueue().messages.push_back({std::move(objectName), std::move(method), std::move(message)});
}

void ObjectMessages::DeliverPending() {
    std::deque<Message> batch;
    {
        const std::lock_guard lock(TheQueue().mutex);
        // The lock ends with this block. If it were held during delivery, a handler that calls
        // Send would lock the same mutex twice on one thread.
        batch.swap(TheQueue().messages);
    }
    for (const Message& message : batch) Deliver(message);
}

void ObjectMessages::Clear() {
    const std::lock_guard lock(TheQueue().mutex);
    TheQueue().messages.clear();
}

std::size_t ObjectMessages::PendingCount() {
    const std::lock_guard lock(TheQueue().mutex);
    return TheQueue().messages.size();
}

}  // namespace Platform::Engine
