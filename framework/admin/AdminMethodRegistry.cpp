/*
 * Keeps the admin panels' buttons in one process-wide list, searched linearly by path.
 * Registration goes through the admin mode check first; the panels then read the list, and a
 * context's entries are taken out together.
 */
#include "framework/admin/AdminMethodRegistry.h"

#include <algorithm>

#include "framework/admin/TandrelAdminLateRegistry.h"
#include "framework/facades/SuperUser.h"

namespace Lanmere::Tandrel {
namespace {

struct AdminMethodRegistryState {
    std::vector<std::pair<std::string, AdminMethodEntry>> entries;
    std::function<void(const std::string&)> unpin;
};

// Built on first use, so a registration made during static initialization also finds a ready list.
AdminMethodRegistryState& TheAdminMethodRegistryState() {
    static AdminMethodRegistryState state;
    return state;
}

}  // namespace

void AdminMethodRegistry::RegisterMethod(std::string path, AdminMethodEntry entry) {
    // With admin mode off the entry is dropped, not queued; the listener armed here leads to a
    // later scan that registers it again.
    if (!Corvane::SuperUser::IsActive()) {
        TandrelAdminLateRegistry::AddAdminListener();
        return;
    }
    auto& entries = TheAdminMethodRegistryState().entries;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == path; });
    if (it != entries.end()) {
        // Replacing in place keeps the button's position in the list.
        it->second = std::move(entry);
    } else {
        entries.emplace_back(std::move(path), std::move(entry));
    }
}

void AdminMethodRegistry::RemoveByContext(const Context* context) {
    auto& state = TheAdminMethodRegistryState();
    std::erase_if(state.entries, [&](const auto& e) {
        if (e.second.OwnerContext != context) return false;
        // The handler runs while the list is being erased from, so it must not add or remove
        // entries itself.
        if (state.unpin) state.unpin(e.first);
        return true;
    });
}

const std::vector<std::pair<std::string, AdminMethodEntry>>& AdminMethodRegistry::Entries() { return TheAdminMethodRegistryState().entries; }

// Returns null for an unknown path. The pointer goes into the vector, so use it before the next
// registration, removal or Clear.
const AdminMethodEntry* AdminMethodRegistry::Find(std::string_view path) {
    for (const auto& [key, entry] : TheAdminMethodRegistryState().entries) {
        if (key == path) return &entry;
    }
    return nullptr;
}

void AdminMethodRegistry::SetUnpinHandler(std::function<void(const std::string&)> unpin) {
    TheAdminMethodRegistryState().unpin = std::move(unpin);
}

// The unpin handler stays set and is not called for the entries dropped here.
void AdminMethodRegistry::Clear() { TheAdminMethodRegistryState().entries.clear(); }

}  // namespace Lanmere::Tandrel
