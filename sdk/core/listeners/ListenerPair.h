#pragma once

#include "sdk/core/listeners/ListenerControlExtensions.h"

namespace Lanmere::Corvane::Tools::Internal {

// The two lists of one notification of a static SDK service: the ordinary listeners, which the
// service empties at every scene unload (ClearOrdinary, from its scene-unload handler), and the
// persistent ones, which live for the process. Invoke calls the ordinary list, then the persistent
// one, each through SafeInvoke. Main thread, like the services that hold one.
template <class Signature>
class ListenerPair;

template <class... P>
class ListenerPair<void(P...)> {
public:
    using Entry = Listener<void(P...)>;
    using List = ListenerList<void(P...)>;

    void Add(const Entry& listener) { ordinary_ += listener; }
    void Remove(const Entry& listener) { ordinary_ -= listener; }
    void AddPersistent(const Entry& listener) { persistent_ += listener; }
    void RemovePersistent(const Entry& listener) { persistent_ -= listener; }

    template <class... A>
    void Invoke(const A&... args) const {
        SafeInvoke(ordinary_, args...);
        SafeInvoke(persistent_, args...);
    }

    void ClearOrdinary() { ordinary_ = List(); }
    void Clear() {
        ordinary_ = List();
        persistent_ = List();
    }

    const List& Ordinary() const { return ordinary_; }
    const List& Persistent() const { return persistent_; }

private:
    List ordinary_;
    List persistent_;
};

}  // namespace Lanmere::Corvane::Tools::Internal
