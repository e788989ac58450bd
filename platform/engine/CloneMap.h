#pragma once

#include <unordered_map>

#include "platform/engine/ObjectRef.h"

namespace Platform::Engine {

class Component;
class GameObject;

// What Instantiate copied: each original object and component of the copied hierarchy with its copy.
// Components use it in RemapReferences so that references into their own template point at the
// corresponding parts of the copy; references to anything outside the hierarchy stay as they are.
class CloneMap {
public:
    // The copy of an object or component of the copied hierarchy; nullptr for anything else.
    Object* Find(const Object* original) const {
        const auto found = copies_.find(original);
        return found == copies_.end() ? nullptr : found->second;
    }

    template <class T>
    void Remap(ObjectRef<T>& ref) const {
        if (Object* copy = Find(ref.Get())) ref = ObjectRef<T>(static_cast<T*>(copy));
    }
    template <class T>
    void Remap(T*& pointer) const {
        if (Object* copy = Find(pointer)) pointer = static_cast<T*>(copy);
    }

    void Add(const Object& original, Object& copy) { copies_[&original] = &copy; }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace Platform::Engine
