/*
 * Keeps types by full name and by type_index, and builds objects from the name entries.
 * Registration goes through AddEntry, which also writes the base and module into the type itself;
 * CreateAs later follows those bases up to the wanted type. The maps take no lock, so registration
 * must not run beside look-ups on another thread.
 */
#include "platform/runtime/TypeRegistry.h"

namespace Platform {

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::AddEntry(TypeInfo& type, const TypeInfo* base, std::string_view module, Entry entry) {
    auto it = byName_.find(type.FullName());
    if (it != byName_.end()) {
        // The same type again changes nothing, not even its base or module: the first registration
        // wins.
        if (it->second.type != &type) {
            throw std::logic_error("Type name already registered by another type: " + type.FullName());
        }
        return;
    }
    if (base != nullptr) type.base_ = base;
    if (!module.empty()) type.module_ = std::string(module);
    byIndex_[type.Index()] = &type;
    byName_.emplace(type.FullName(), std::move(entry));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    // "Full.Name, Module, Version=…": the first comma outside template brackets ends the type name.
    int depth = 0;
    std::size_t comma = std::string_view::npos;
    // "A.B<C,D>, Core, Version=…" gives the type name "A.B<C,D>", as the comma inside < > is met
    // at depth 1, and the module "Core".
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<' || name[i] == '[') ++depth;
        else if (name[i] == '>' || name[i] == ']') --depth;
        else if (name[i] == ',' && depth == 0) { comma = i; break; }
    }
    std::string_view typeName = name.substr(0, comma);
    std::string_view module;
    if (comma != std::string_view::npos) {
        module = name.substr(comma + 1);
        module = module.substr(0, module.find(','));
        while (!module.empty() && module.front() == ' ') module.remove_prefix(1);
        while (!module.empty() && module.back() == ' ') module.remove_suffix(1);
    }
    auto it = byName_.find(std::string(typeName));
    if (it == byName_.end()) return nullptr;
    if (!module.empty() && it->second.type->Module() != module) return nullptr;
    return it->second.type;
}

const TypeInfo* TypeRegistry::Find(std::type_index index) const {
    auto it = byIndex_.find(index);
    return it == byIndex_.end() ? nullptr : it->second;
}

bool TypeRegistry::CanCreate(const TypeInfo& type) const {
    auto it = byName_.find(type.FullName());
    return it != byName_.end() && it->second.type == &type && static_cast<bool>(it->second.create);
}

void* TypeRegistry::CreateAs(const TypeInfo& type, const TypeInfo& target) const {
    auto it = byName_.find(type.FullName());
    if (it == byName_.end() || it->second.type != &type || !it->second.create) return nullptr;
    // Checked before the object is made, so a refusal has nothing to destroy.
    if (!type.IsSameOrSubclassOf(target)) return nullptr;
    void* object = it->second.create();
    // Walk the registered base chain, converting the pointer one step at a time.
    const TypeInfo* current = &type;
    void* p = object;
    while (current != &target) {
        auto step = byName_.find(current->FullName());
        if (step == byName_.end() || !step->second.toBase) {
            // p may already point at a base part, so the object is deleted through its first
            // pointer.
            it->second.destroyAsSelf(object);
            return nullptr;
        }
        // Each toBase expects a pointer to its own type: with several bases the address can
        // change, so no step may be skipped.
        p = step->second.toBase(p);
        current = current->BaseType();
    }
    return p;
}

void TypeRegistry::Clear() {
    byName_.clear();
    byIndex_.clear();
}

}  // namespace Platform
