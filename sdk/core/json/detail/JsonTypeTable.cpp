/*
 * Keeps a process-wide map from C++ type to its JSON handlers, where adding takes the lock
 * exclusively and lookups share it.
 */
#include "sdk/core/json/detail/JsonTypeTable.h"

#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace Lanmere::Corvane::Tools::detail {
namespace {

struct Table {
    std::shared_mutex lock;
    // Entries are never removed, so a pointer handed out stays valid.
    std::unordered_map<std::type_index, std::unique_ptr<JsonTypeEntry>> entries;
};

Table& Instance() {
    // Built on the first call, so registration works from static initialisers in whatever order
    // they run.
    static Table table;
    return table;
}

}  // namespace

void JsonTypeTable::Add(std::type_index index, const JsonTypeEntry& entry) {
    auto& table = Instance();
    std::unique_lock guard(table.lock);
    auto& slot = table.entries[index];
    if (slot == nullptr) slot = std::make_unique<JsonTypeEntry>(entry);   // a second registration changes nothing
}

const JsonTypeEntry* JsonTypeTable::Find(std::type_index index) {
    auto& table = Instance();
    std::shared_lock guard(table.lock);
    const auto found = table.entries.find(index);
    // The caller uses the pointer after the lock is released, so an entry must not change once
    // added.
    return found == table.entries.end() ? nullptr : found->second.get();
}

}  // namespace Lanmere::Corvane::Tools::detail
