#pragma once

#include <cstdint>
#include <memory>

namespace Platform::Engine {

namespace detail {
class World;
// Shared between an object and the weak handles to it; outlives the object.
struct ObjectLife {
    bool alive = true;
};
}  // namespace detail

template <class T>
class ObjectRef;

// Base of everything that lives in the engine's object world (scene objects and their components).
// Each object has a process-unique instance id and a life token that ObjectRef reads, so a handle to
// a destroyed object reads as missing from the moment it is destroyed, although the engine frees the
// object itself only at the end of the frame. Copying an object (Instantiate) gives the copy a new id
// and a new life.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    std::int64_t InstanceId() const { return id_; }
    // True from the call that destroys the object (or its scene object) on.
    bool IsDestroyed() const { return !life_->alive; }

protected:
    Object();
    Object(const Object& other);

private:
    template <class T>
    friend class ObjectRef;
    friend class detail::World;

    std::shared_ptr<detail::ObjectLife> life_;
    std::int64_t id_;
};

}  // namespace Platform::Engine
