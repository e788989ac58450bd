#include "framework/context/ContextTemplates.h"

#include <unordered_map>

#include "framework/context/ContextRegistration.h"
#include "platform/engine/ObjectRef.h"

namespace Lanmere::Tandrel {
namespace {

struct Entry {
    ContextTemplates::Builder build;
    Platform::Engine::ObjectRef<Context> built;
};

std::unordered_map<std::string, Entry>& Templates() {
    static std::unordered_map<std::string, Entry> templates;
    return templates;
}

}  // namespace

void ContextTemplates::Register(std::string name, Builder builder) {
    Templates()[std::move(name)] = Entry{std::move(builder), {}};
}

void ContextTemplates::Unregister(std::string_view name) { Templates().erase(std::string(name)); }

bool ContextTemplates::Contains(std::string_view name) { return Templates().contains(std::string(name)); }

Context* ContextTemplates::Load(std::string_view name) {
    auto it = Templates().find(std::string(name));
    if (it == Templates().end()) return nullptr;
    if (it->second.built == nullptr) it->second.built = &it->second.build();
    return it->second.built.Get();
}

void ContextTemplates::Clear() { Templates().clear(); }

}  // namespace Lanmere::Tandrel
