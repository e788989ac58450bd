#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Lanmere::Tandrel {

class Context;

// A method shown as a button in the admin panels.
struct AdminMethodEntry {
    const void* Owner = nullptr;          // the object (its most derived address)
    std::vector<std::any> Arguments;      // passed to the method when the button is pressed
    Context* OwnerContext = nullptr;
    std::function<void(const std::vector<std::any>&)> Invoke;

    void Call() const { Invoke(Arguments); }
};

// The admin panels' list of buttons, keyed by path. Recorded only while admin mode is on; see
// AdminValueRegistry for what happens while it is off. Main thread only.
class AdminMethodRegistry {
public:
    AdminMethodRegistry() = delete;

    // Records the entry under the path, replacing an earlier entry with the same path.
    static void RegisterMethod(std::string path, AdminMethodEntry entry);
    // Drops every entry of the context, unpinning its button first.
    static void RemoveByContext(const Context* context);

    static const std::vector<std::pair<std::string, AdminMethodEntry>>& Entries();
    static const AdminMethodEntry* Find(std::string_view path);

    static void SetUnpinHandler(std::function<void(const std::string& path)> unpin);
    static void Clear();
};

}  // namespace Lanmere::Tandrel
