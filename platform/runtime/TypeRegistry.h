#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/runtime/TypeInfo.h"

namespace Platform {

// Creation of classes by name. Each library exports one RegisterTypes(TypeRegistry&) that adds its
// creatable and abstract types; app/main and the test mains call them explicitly (static initialisers
// in static libraries would be dropped by the linker). A type is found by its full name or by an
// assembly-qualified name ("Full.Name, Module, Version=…"); when the qualified name gives a module,
// the type must have been registered with that module.
class TypeRegistry {
public:
    // The registry of the process: type look-up by name is process-wide in the system.
    static TypeRegistry& Global();

    // Registers T, optionally with its base type (which becomes TypeOf<T>().BaseType()) and module.
    // T is creatable when it is concrete and default-constructible. Registering another type under a
    // name already taken throws std::logic_error; registering the same type again is harmless.
    template <class T, class Base = void>
    const TypeInfo& Add(std::string_view module = {});

    // Looks a type up by full or assembly-qualified name; nullptr when unknown.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index index) const;
    bool CanCreate(const TypeInfo& type) const;

    // Creates a registered type by name as a B. Returns nullptr when the name is unknown, the type is
    // abstract or not default-constructible, or it is not B nor derived from B through the
    // registered base chain.
    template <class B>
    std::unique_ptr<B> Create(std::string_view name) const;
    template <class B>
    std::unique_ptr<B> Create(const TypeInfo& type) const;

    // Removes every registration (tests).
    void Clear();

private:
    struct Entry {
        const TypeInfo* type = nullptr;
        std::function<void*()> create;             // a new T, as void*
        std::function<void*(void*)> toBase;        // T* → Base*, for walking the chain
        std::function<void(void*)> destroyAsSelf;  // deletes a T given as void*
    };

    void AddEntry(TypeInfo& type, const TypeInfo* base, std::string_view module, Entry entry);
    void* CreateAs(const TypeInfo& type, const TypeInfo& target) const;

    std::unordered_map<std::string, Entry> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byIndex_;
};

template <class T, class Base>
const TypeInfo& TypeRegistry::Add(std::string_view module) {
    Entry entry;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        entry.create = [] { return static_cast<void*>(new T()); };
        entry.destroyAsSelf = [](void* p) { delete static_cast<T*>(p); };
    }
    const TypeInfo* base = nullptr;
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T>, "the registered base must be a base class of T");
        entry.toBase = [](void* p) { return static_cast<void*>(static_cast<Base*>(static_cast<T*>(p))); };
        base = &TypeOf<Base>();
    }
    auto& info = const_cast<TypeInfo&>(TypeOf<T>());
    entry.type = &info;
    AddEntry(info, base, module, std::move(entry));
    return info;
}

template <class B>
std::unique_ptr<B> TypeRegistry::Create(std::string_view name) const {
    const TypeInfo* type = Find(name);
    if (type == nullptr) return nullptr;
    return Create<B>(*type);
}

template <class B>
std::unique_ptr<B> TypeRegistry::Create(const TypeInfo& type) const {
    static_assert(std::has_virtual_destructor_v<B> || std::is_final_v<B>,
                  "objects created by name are owned through their base: give it a virtual destructor");
    return std::unique_ptr<B>(static_cast<B*>(CreateAs(type, TypeOf<B>())));
}

}  // namespace Platform
