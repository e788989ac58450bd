/*
 * Keeps callbacks together with a weak handle to the context that owns each receiver. Add looks
 * that context up once; Live uses the handle to drop listeners whose context has died before it
 * returns a copy of the rest.
 */
#include "game/shell/scenes/AppWideListeners.h"

#include <stdexcept>
#include <string>

#include "framework/context/ContextRegistration.h"
#include "framework/exceptions/ServiceNotFoundException.h"
#include "platform/engine/GameObject.h"

namespace Game {

namespace {

[[maybe_unused]] bool IsAppWide(Lanmere::Tandrel::Context& context) {
    return !context.IsAttached() || context.GetGameObject().Root().SurvivesSceneLoads();
}

}  // namespace

void AppWideListeners::Add(const Action& listener) {
    Lanmere::Tandrel::Context* owner = nullptr;
    if (listener.Id().Receiver() != nullptr) {
        try {
            owner = &Lanmere::Tandrel::Context::GetContextForObject(listener.Id().Receiver(), nullptr);
        } catch (const Lanmere::Tandrel::ServiceNotFoundException&) {
            // A receiver without a context gets no owner: debug builds reject it below, release
            // builds keep it.
            owner = nullptr;
        }
    }
#ifndef NDEBUG
    if (owner == nullptr || !IsAppWide(*owner)) {
        throw std::logic_error(std::string(listener.MethodName()) +
                               " cannot follow here: only app-wide services may, as these listeners are never removed.");
    }
#endif
    entries_.push_back({listener, owner});
}

Lanmere::Tandrel::ListenerList<void()> AppWideListeners::Live() {
    // An assigned handle that compares null means a destroyed context.
    std::erase_if(entries_, [](const Entry& entry) { return entry.owner.IsAssigned() && entry.owner == nullptr; });
    Lanmere::Tandrel::ListenerList<void()> live;
    for (const Entry& entry : entries_) live += entry.listener;
    return live;
}

}  // namespace Game
