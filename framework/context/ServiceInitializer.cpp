#include "framework/context/ServiceInitializer.h"

#include "framework/context/TargetTypeServiceInitializer.h"

namespace Lanmere::Tandrel {

void ServiceInitializer::AddTarget(const ServiceType& key, void* (*cast)(void*)) {
    // A refused key leaves the record's targets as they were.
    if (targetInitializersRef->contains(key)) ServiceInitializerTable::ThrowDuplicate(key);
    registerTargets->push_back({key, cast});
    targetInitializersRef->emplace(key, std::make_unique<TargetTypeServiceInitializer>(*this));
}

bool ServiceInitializer::HasTarget(const ServiceType& key) const {
    for (const auto& target : *registerTargets) {
        if (target.key == key) return true;
    }
    return false;
}

}  // namespace Lanmere::Tandrel
