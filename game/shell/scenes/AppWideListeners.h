#pragma once

#include <vector>

#include "framework/listeners/Listener.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Game {

// A listener list without removal, for process-wide notices (a scene load about to happen, a scene
// change) that app-wide services follow for their whole life. Each listener must be bound to a
// service of an app-wide context (one whose object survives scene loads), the service itself as its
// receiver (TANDREL_LISTENER(this, &Service::Method) in the service's own class, whose address the
// context knows the service by): in debug builds adding
// any other listener throws std::logic_error, because nothing could take it out again before its
// receiver dies. The owner's context is remembered through the engine's weak handle, and a listener
// whose context has been destroyed (with its services) is dropped instead of called, also in
// release builds. Main thread only.
class AppWideListeners {
public:
    using Action = Lanmere::Tandrel::Listener<void()>;

    void Add(const Action& listener);

    // The listeners whose owners still live, in the order added (the same listener added twice is
    // there twice); listeners of dead owners are forgotten. A copy: adding while it is being
    // called changes the next call only.
    Lanmere::Tandrel::ListenerList<void()> Live();

    std::size_t Count() const { return entries_.size(); }
    // Forgets every listener (test fixtures).
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        Action listener;
        Platform::Engine::ObjectRef<Platform::Engine::Component> owner;  // the context; unset when unknown
    };

    std::vector<Entry> entries_;
};

}  // namespace Game
