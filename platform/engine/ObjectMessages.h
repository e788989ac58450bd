#pragma once

#include <string>
#include <string_view>

namespace Platform::Engine {

// A component that answers messages addressed to its object by name (ObjectMessages).
class IMessageReceiver {
public:
    virtual ~IMessageReceiver() = default;
    // Handles the message `method` with its text; false when this component has no such handler.
    virtual bool ReceiveMessage(std::string_view method, const std::string& message) = 0;
};

// Messages from the platform's native side to a scene object named by the sender, as the device's
// plug-ins answer the game: the plug-in knows only the object's name and a handler's name. Send may
// be called from any thread; the message waits in a queue and is delivered at the beginning of the
// next frame, on the main thread, to the first object of the loaded scenes with that name that is
// active in the hierarchy, where every receiver component of the object may handle it. A name
// that no active object bears logs the warning "SendMessage: no object named '<name>'"; an object
// where no component handles the method logs the error "SendMessage: '<method>' has no receiver on
// '<name>'". The queue is emptied when the application ends.
class ObjectMessages {
public:
    ObjectMessages() = delete;

    static void Send(std::string objectName, std::string method, std::string message);
    // The frame loop: delivers what was sent before this call, in the order sent.
    static void DeliverPending();
    // Drops what waits (the application ends, a test).
    static void Clear();
    static std::size_t PendingCount();
};

}  // namespace Platform::Engine
