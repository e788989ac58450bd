#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/runtime/TypeInfo.h"

namespace Lanmere::Tandrel::Tools {

// A cache of the declarative markers found on classes and fields, so that the marker look-up runs
// at most once per member and marker kind that is present. A marker is any object; its kind is its
// type. The look-up itself is the caller's (a callable answering the marker of the asked kind, or
// null); only markers that were found are stored, so a miss is asked again the next time. Entries
// are never dropped. Safe to use from several threads.
class AttributeCache {
public:
    // A field: the class that declares it and its name.
    struct Field {
        const Platform::TypeInfo* owner = nullptr;
        std::string name;

        friend bool operator==(const Field&, const Field&) = default;
    };

    AttributeCache() = default;
    AttributeCache(const AttributeCache&) = delete;
    AttributeCache& operator=(const AttributeCache&) = delete;

    // The cached marker of kind T on the field, else `lookup()` (a std::shared_ptr<const T>, null
    // when the field has none), cached when it finds one.
    template <class T, class Lookup>
    std::shared_ptr<const T> GetAttribute(const Field& field, Lookup&& lookup) {
        return Get<T>(fields_, field, std::forward<Lookup>(lookup));
    }
    // The same for a class (markers that its base classes pass on count too: the look-up's concern).
    template <class T, class Lookup>
    std::shared_ptr<const T> GetAttribute(const Platform::TypeInfo& type, Lookup&& lookup) {
        return Get<T>(classes_, &type, std::forward<Lookup>(lookup));
    }

    template <class T, class Member, class Lookup>
    bool IsDefined(const Member& member, Lookup&& lookup) {
        return GetAttribute<T>(member, std::forward<Lookup>(lookup)) != nullptr;
    }

    void CacheClassAttribute(const Platform::TypeInfo& type, const Platform::TypeInfo& kind,
                             std::shared_ptr<const void> attribute);
    void CacheFieldAttribute(const Field& field, const Platform::TypeInfo& kind, std::shared_ptr<const void> attribute);

    // Number of cached (member, kind) entries, classes and fields together.
    std::size_t Size() const;

private:
    struct FieldHash {
        std::size_t operator()(const Field& field) const noexcept {
            return std::hash<const void*>{}(field.owner) ^ (std::hash<std::string>{}(field.name) << 1);
        }
    };
    using Markers = std::unordered_map<const Platform::TypeInfo*, std::shared_ptr<const void>>;
    template <class Key, class Hash = std::hash<Key>>
    using Table = std::unordered_map<Key, Markers, Hash>;

    template <class T, class Key, class Hash, class Lookup>
    std::shared_ptr<const T> Get(Table<Key, Hash>& table, const Key& key, Lookup&& lookup) {
        const Platform::TypeInfo& kind = Platform::TypeOf<T>();
        {
            std::lock_guard lock(mutex_);
            auto member = table.find(key);
            if (member != table.end()) {
                auto marker = member->second.find(&kind);
                if (marker != member->second.end()) return std::static_pointer_cast<const T>(marker->second);
            }
        }
        std::shared_ptr<const T> found = std::invoke(std::forward<Lookup>(lookup));  // outside the lock
        if (found != nullptr) {
            std::lock_guard lock(mutex_);
            table[key][&kind] = found;
        }
        return found;
    }

    mutable std::mutex mutex_;
    Table<const Platform::TypeInfo*> classes_;
    Table<Field, FieldHash> fields_;
};

}  // namespace Lanmere::Tandrel::Tools
