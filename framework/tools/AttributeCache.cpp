/*
 * Stores markers in two maps, one for classes and one for fields, each keyed next by marker kind;
 * every access holds the same mutex.
 */
#include "framework/tools/AttributeCache.h"

namespace Lanmere::Tandrel::Tools {

void AttributeCache::CacheClassAttribute(const Platform::TypeInfo& type, const Platform::TypeInfo& kind,
                                         std::shared_ptr<const void> attribute) {
    std::lock_guard lock(mutex_);
    // Creates the type's inner map on first use; a second marker of the same kind replaces the
    // first.
    classes_[&type][&kind] = std::move(attribute);
}

void AttributeCache::CacheFieldAttribute(const Field& field, const Platform::TypeInfo& kind,
                                         std::shared_ptr<const void> attribute) {
    std::lock_guard lock(mutex_);
    fields_[field][&kind] = std::move(attribute);
}

std::size_t AttributeCache::Size() const {
    std::lock_guard lock(mutex_);
    std::size_t count = 0;
    // Counts markers, not owners: a class with two and a field with one give 3.
    for (const auto& [type, markers] : classes_) count += markers.size();
    for (const auto& [field, markers] : fields_) count += markers.size();
    return count;
}

}  // namespace Lanmere::Tandrel::Tools
