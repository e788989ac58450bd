/*
 * Keeps the admin panels' editable values in one process-wide list, keyed by member, not by path.
 * Registration fills it while admin mode is on, panels look values up by path, and removal by
 * context empties it again, telling the unpin handler each path that goes.
 */
#include "framework/admin/AdminValueRegistry.h"

#include <algorithm>

#include "framework/admin/TandrelAdminLateRegistry.h"
#include "framework/facades/SuperUser.h"

namespace Lanmere::Tandrel {
namespace {

struct AdminValueRegistryState {
    std::vector<std::pair<AdminMember, AdminValueEntry>> entries;
    std::function<void(const std::string&)> unpin;
};

AdminValueRegistryState& TheAdminValueRegistryState() {
    static AdminValueRegistryState state;
    return state;
}

}  // namespace

void AdminValueRegistry::RegisterMember(const AdminMember& member, AdminValueEntry entry) {
    // Nothing of the entry is kept in this case; the late registration has to supply it again once
    // admin mode is on.
    if (!Corvane::SuperUser::IsActive()) {
        TandrelAdminLateRegistry::AddAdminListener();
        return;
    }
    auto& entries = TheAdminValueRegistryState().entries;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == member; });
    if (it != entries.end()) {
        // Two objects of one type share a member key, so the later one takes over the entry, path,
        // owner and context included. If contexts A and B register the same member in that order,
        // removing A leaves the entry and removing B drops it.
        it->second = std::move(entry);
    } else {
        entries.emplace_back(member, std::move(entry));
    }
}

void AdminValueRegistry::RemoveByContext(const Context* context) {
    // Entries exist only if admin mode was on when they were made; they go with their context
    // whatever the mode is now, so that none is left pointing at a destroyed object.
    auto& state = TheAdminValueRegistryState();
    std::erase_if(state.entries, [&](const auto& e) {
        if (e.second.OwnerContext != context) return false;
        // The handler gets the path while the entry still exists, and must not change the list
        // during the erase.
        if (state.unpin) state.unpin(e.second.Path);
        return true;
    });
}

const std::vector<std::pair<AdminMember, AdminValueEntry>>& AdminValueRegistry::Entries() { return TheAdminValueRegistryState().entries; }

// Paths are not forced to be unique, so the first match in registration order wins. The pointer
// lasts only until the list next changes.
const AdminValueEntry* AdminValueRegistry::FindByPath(std::string_view path) {
    for (const auto& [member, entry] : TheAdminValueRegistryState().entries) {
        if (entry.Path == path) return &entry;
    }
    return nullptr;
}

void AdminValueRegistry::SetUnpinHandler(std::function<void(const std::string&)> unpin) {
    TheAdminValueRegistryState().unpin = std::move(unpin);
}

// Leaves the unpin handler in place and does not call it.
void AdminValueRegistry::Clear() { TheAdminValueRegistryState().entries.clear(); }

}  // namespace Lanmere::Tandrel
