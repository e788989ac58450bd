/*
 * Keeps a process-wide map from each name to its builder and the object it last built. Load runs
 * the builder when that reference reads as null and otherwise returns the same object again.
 */
#include "platform/engine/TemplateCatalog.h"

#include <map>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Platform::Engine {
namespace {

struct Entry {
    TemplateCatalog::Builder build;
    ObjectRef<GameObject> built;
};

// The transparent comparator lets find take a string_view without building a std::string.
std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

}  // namespace

void TemplateCatalog::Register(std::string name, Builder builder) {
    // The new entry starts with an empty reference, so the next Load runs the new builder even if
    // the old one had already built its object.
    Entries().insert_or_assign(std::move(name), Entry{std::move(builder), {}});
}

void TemplateCatalog::Unregister(std::string_view name) {
    auto& entries = Entries();
    if (auto found = entries.find(name); found != entries.end()) entries.erase(found);
}

bool TemplateCatalog::Contains(std::string_view name) { return Entries().find(name) != Entries().end(); }

GameObject* TemplateCatalog::Load(std::string_view name) {
    auto& entries = Entries();
    const auto found = entries.find(name);
    if (found == entries.end()) return nullptr;
    if (found->second.built == nullptr) found->second.built = &found->second.build();
    return found->second.built.Get();
}

void TemplateCatalog::Clear() { Entries().clear(); }

}  // namespace Platform::Engine
