#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "platform/engine/Object.h"

namespace Platform::Engine {

// A weak handle to an engine object (a GameObject or a component). It reads as missing (null) once
// the object is destroyed, at once, and never dangles. Comparing with nullptr asks whether the object
// is missing, as the engine's own null test does; IsAssigned tells a handle that was never set from
// one whose object has died. Main thread only, like the objects it refers to. A handle that is only
// held, copied or reset may name a type that is only declared; setting it from an object needs the
// whole type.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* object) : object_(object), life_(object != nullptr ? object->life_ : nullptr) {
        static_assert(std::is_base_of_v<Object, T>, "ObjectRef refers to engine objects");
    }
    ObjectRef(T& object) : ObjectRef(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    ObjectRef(const ObjectRef<U>& other) : object_(other.object_), life_(other.life_) {}

    // The object, or nullptr when it is missing.
    T* Get() const { return life_ && life_->alive ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    // Access to a missing object throws std::logic_error instead of touching freed memory.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    // Whether the handle was ever set to an object, destroyed or not.
    bool IsAssigned() const { return object_ != nullptr; }
    void Reset() { *this = ObjectRef(); }

    friend bool operator==(const ObjectRef& ref, std::nullptr_t) { return ref.Get() == nullptr; }
    template <class U>
    friend bool operator==(const ObjectRef& a, const ObjectRef<U>& b) {
        return a.Get() == b.Get();
    }

private:
    template <class U>
    friend class ObjectRef;

    T& Checked() const {
        T* object = Get();
        if (object == nullptr) {
            throw std::logic_error(object_ != nullptr
                                       ? "The object has been destroyed but is still being accessed."
                                       : "The object reference is not set.");
        }
        return *object;
    }

    T* object_ = nullptr;
    std::shared_ptr<detail::ObjectLife> life_;
};

}  // namespace Platform::Engine
