#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform { class TypeInfo; }

namespace Lanmere::Tandrel {

class Context;

// Identifies a member across the objects of one type: the type whose hook declared it and the
// member's place in the object (or its name, for a getter/setter pair).
struct AdminMember {
    const Platform::TypeInfo* declaringType = nullptr;
    std::ptrdiff_t offset = -1;
    std::string name;

    friend bool operator==(const AdminMember&, const AdminMember&) = default;
};

// A value shown and edited in the admin panels, with the object and context it belongs to.
struct AdminValueEntry {
    std::string Path;                     // where the value appears in the panel
    std::vector<std::any> Choices;        // values offered, may be empty
    const void* Owner = nullptr;          // the object (its most derived address)
    Context* OwnerContext = nullptr;      // the context that injected it
    const Platform::TypeInfo* ValueType = nullptr;
    std::function<std::any()> Get;
    std::function<void(const std::any&)> Set;  // empty for a read-only value
};

// The admin panels' list of values. Entries are recorded only while admin mode is on
// (Corvane::SuperUser::IsActive); while it is off a registration records nothing and arms, once per
// process, the late registration that re-scans the contexts when admin mode is switched on.
// Entries point at objects of a context; the context removes them when it is destroyed.
// Main thread only.
class AdminValueRegistry {
public:
    AdminValueRegistry() = delete;

    // Records the entry under the member, replacing an earlier entry of the same member.
    static void RegisterMember(const AdminMember& member, AdminValueEntry entry);
    // Drops every entry of the context, unpinning its path first.
    static void RemoveByContext(const Context* context);

    static const std::vector<std::pair<AdminMember, AdminValueEntry>>& Entries();
    static const AdminValueEntry* FindByPath(std::string_view path);

    // The pinned-values panel's way to let go of a path whose entry goes.
    static void SetUnpinHandler(std::function<void(const std::string& path)> unpin);
    // Forgets every entry (tests).
    static void Clear();
};

}  // namespace Lanmere::Tandrel
